// What the text and HTML exports share: the captions of the options dialogs, the range
// correction, the progress figures and the way an export is written to its file.
// Plain C++; the export dialogs build on this header.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/fileio.h"
#include "core/settings.h"

namespace zeka {

// Captions of the 18 display-text / image-name entries TextP(0..17), by cell code, as the
// labels LabelP show them ("空白", "赤ぬぺ", ... "出ない").
extern const Array<std::string_view, kDisplayTexts> kCellCaptions;
// The entries 7, 11, 12 and 13 are kept in the settings but never shown in a dialog.
bool IsHiddenCellEntry(int index);

// Captions of the five frame entries TextFC(0..4) ("縦(画面内)", ... "右下").
extern const Array<std::string_view, kFrameTexts> kFrameCaptions;

// Layout rules that both exports share.
inline constexpr int kVisibleRowNumbers = 12;  // rows 1..12 are on screen
inline constexpr int kTopRowNumber = 15;       // rows 13..15 lie above the screen
// The number of the top row written: 12 plus the hidden rows that OptionInv (0..3) shows.
int TopShownRow(int optionInv);
// The next pairs listed: the first Limit pairs, at most 16, whatever NextLimit says.
int ListedPairs(const Problem& problem);
// The code drawn in column 1..6 of row number 1..15: rows 14 and 15 always show Blank.
CellCode ShownCell(const Problem& problem, int rowNumber, int column);
// The entry of TextP that names `code`; a code outside 0..17 (a damaged file) uses
// entry 0, the blank, so that the drawing keeps its shape.
int DisplayEntryIndex(int code);
const std::string& DisplayEntry(const Array<std::string, kDisplayTexts>& textP, int code);
// The "制限" value: Limit and "手", or "なし" when Limit is greater than 254.
std::string LimitText(const Problem& problem);

// The problem range of an export, after correction: first..last inclusive, 1..100.
struct ExportRange {
    int First = 1;
    int Last = 1;
    int Total() const { return Last - First + 1; }
    bool operator==(const ExportRange&) const = default;
};

// The range correction of both exports: the first number is brought into 1..100, then
// the last is raised to the first if below it and lowered to 100 if above 100.
ExportRange CorrectExportRange(int first, int last);

// Percentage of `written` out of `total` problems, rounded to the nearest whole number
// with halves going to the even neighbour (1 of 8 is 12, 3 of 8 is 38).
int ProgressPercent(int written, int total);

// The text of the progress window's count label: "5/ 10 ( 50%)".
std::string ProgressLabel(int written, int total);

// Called by an export with the number of problems written so far and the total: once
// with 0 before the output file is opened, then after each complete block.
using ExportProgress = std::function<void(int written, int total)>;

// Writes the chunks that `produce` hands to `sink` into `path` through a temporary file
// that is renamed into place only when everything was written. `produce` returns false
// to stop early (its sink reported a failure). On any failure no file is left under
// `path` (a previous file there stays as it was) and the error is returned.
using ExportSink = std::function<bool(std::string_view bytes)>;
std::optional<FileError> WriteExportFile(const std::string& path,
                                         const std::function<void(const ExportSink&)>& produce);

}  // namespace zeka

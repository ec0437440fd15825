// The HTML export: a range of problems as one Shift-JIS page whose drawings are made of
// image elements named by the options. Plain C++; the dialog "html出力" (Form9) fills its
// controls through ApplyHtmlExportLoadRules and the captions below, and runs the export
// with RunHtmlExport, feeding its progress window (Form12) from the progress callback.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fileio.h"
#include "core/model.h"
#include "core/settings.h"
#include "export/exportcommon.h"

namespace zeka {

// With CheckCrispImages on, the page has this head between "<HTML>" and "<BODY>": a style
// that makes browsers enlarge the cell pictures pixel by pixel, never smoothed. Off, the
// page starts "<HTML>", "<BODY>" as always.
inline constexpr char kCrispImagesHead[] =
    "<HEAD>\r\n<STYLE>img{image-rendering:pixelated}</STYLE>\r\n</HEAD>\r\n";

// Text kinds of the decorations, the index of ComboSize, ComboCol and the style flags.
inline constexpr int kKindProblemNumber = 0;  // "もんだい番号"
inline constexpr int kKindHeading = 1;        // "見出し"
inline constexpr int kKindText = 2;           // "テキスト"

// Items of the ComboSize lists, by index ("特大" ... "小"); index 3 is the default size.
inline constexpr int kFontSizes = 5;
inline constexpr int kDefaultFontSize = 3;
extern const std::array<std::string_view, kFontSizes> kFontSizeItems;

// Items of the ComboCol lists: "無指定" (no colour) and twenty colour names.
inline constexpr std::string_view kNoColour = "無指定";
extern const std::array<std::string_view, 21> kColourItems;

// The help text of LabelGuide: three lines joined by carriage returns.
extern const std::string_view kImageNameHelp;

// The load rules of the HTML export dialog: each stored value outside its range is
// replaced in place (OptionLG -> 0, OptionCG -> 1, OptionF -> 0, OptionInv -> 3, each
// CheckLG flag -> 0, each ComboSize -> 3, CheckSep -> 1), and trailing blanks are removed
// from TextFileName, TextLGImg, TextCGImg and the ComboCol texts, as the dialog shows
// them. The dialog applies this when it opens, so the replacements are also stored back.
void ApplyHtmlExportLoadRules(HtmlExportSettings& settings);
// Only the replacements of out-of-range numbers and flags, without the trimming: the
// writers apply this to the options they are given, which are otherwise exported as
// the dialog's controls hold them.
void BringHtmlOptionsIntoRange(HtmlExportSettings& settings);

// The opening and closing decoration of one text kind (empty for the default size, no
// colour and no style). Only the ComboCol text "無指定" means no colour; an empty text
// gives "COLOR=" with nothing after it.
struct HtmlDecoration {
    std::string Open;
    std::string Close;
};
HtmlDecoration MakeDecoration(const HtmlExportSettings& settings, int kind);

// Image names of the row numbers (row 1..15, from TextLGImg: "??" -> "01".."15", else
// "?" -> "1".."15", else unchanged) and of the column guide (column 1..6, from TextCGImg:
// the first "?" -> "a".."f", else unchanged).
std::string RowNumberImageName(std::string_view pattern, int rowNumber);
std::string ColumnGuideImageName(std::string_view pattern, int column);

// One place of the options that the page takes an image name from: a cell entry
// TextP(0..17), a frame entry TextFC(0..4), a row number 1..15 (named from TextLGImg) or
// a column 1..6 (named from TextCGImg).
enum class ImageKind { Cell, Frame, RowNumber, ColumnGuide };
struct ImageEntry {
    ImageKind Kind = ImageKind::Cell;
    int Index = 0;
    auto operator<=>(const ImageEntry&) const = default;
};

// The name that the page writes for `entry` with these options.
std::string ImageEntryName(const HtmlExportSettings& settings, const ImageEntry& entry);

// The entries whose images the page of the corrected range names, each once, in the
// order the page first names them. The options are used as BuildHtmlExport uses them.
std::vector<ImageEntry> PageImageEntries(const ProblemSet& set, const RuleSet& rules,
                                         const HtmlExportSettings& settings);

// The Shift-JIS bytes of the block of problem `number`, separator included, with the
// options as they stand (callers normally pass them after ApplyHtmlExportLoadRules).
std::string HtmlExportBlock(const ProblemSet& set, int number, const RuleSet& rules,
                            const HtmlExportSettings& settings);

// The whole page for the corrected range TextQ(0)..TextQ(1), with the options after
// BringHtmlOptionsIntoRange (on a copy); names and colour texts are used as they stand. `progress`,
// if given, is called as RunHtmlExport calls it.
std::string BuildHtmlExport(const ProblemSet& set, const RuleSet& rules,
                            const HtmlExportSettings& settings,
                            const ExportProgress& progress = {});

// Writes the page into settings.TextFileName (temporary file renamed into place).
// `progress`, if given, is called with (0, total) before the file is opened and with
// (written, total) after each complete block; ProgressPercent and ProgressLabel give the
// figures of the progress window. Returns the failure (the file cannot be created, or
// writing failed); in that case no file is left under that name and a previous file
// there is unchanged.
std::optional<FileError> RunHtmlExport(const ProblemSet& set, const RuleSet& rules,
                                       const HtmlExportSettings& settings,
                                       const ExportProgress& progress = {});

}  // namespace zeka

/*
 * Helpers shared by the text and HTML exports: entry captions, hidden entries, shown rows and
 * pairs, cell and display-text lookup, limit wording, range clamping, progress figures, and
 * writing the output file through an AtomicFileWriter that commits only when every write
 * succeeded.
 */
#include "export/exportcommon.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace zeka {

const Array<std::string_view, kDisplayTexts> kCellCaptions = {
    "空白",     "赤ぬぺ", "青ぬぺ",     "黄ぬぺ",     "緑ぬぺ", "紫ぬぺ",
    "？マーク", "7",      "おじゃま",   "かたぬぺ",   "鉄ぬぺ", "11",
    "12.消え",  "13.1発", "壁(画面外)", "壁(画面内)", "出る",   "出ない",
};

const Array<std::string_view, kFrameTexts> kFrameCaptions = {
    "縦(画面内)", "縦(画面外)", "横", "左下", "右下",
};

bool IsHiddenCellEntry(int index) {
    return index == 7 || index == 11 || index == Cell::Erasing || index == Cell::HardHit;
}

// Clamps optionInv to 0 through kTopRowNumber − kVisibleRowNumbers and adds it to
// kVisibleRowNumbers: a negative option gives kVisibleRowNumbers, one too large gives
// kTopRowNumber.
int TopShownRow(int optionInv) {
    if (optionInv < 0)
        optionInv = 0;
    if (optionInv > kTopRowNumber - kVisibleRowNumbers)
        optionInv = kTopRowNumber - kVisibleRowNumbers;
    return kVisibleRowNumbers + optionInv;
}

int ListedPairs(const Problem& problem) {
    if (problem.Limit < 0)
        return 0;
    return problem.Limit > kNextPairs ? kNextPairs : problem.Limit;
}

// Rows from 14 up are blank whatever the field holds; lower rows count up from kFloorRow.
CellCode ShownCell(const Problem& problem, int rowNumber, int column) {
    constexpr int kAlwaysBlankFrom = 14;
    if (rowNumber >= kAlwaysBlankFrom)
        return Cell::Blank;
    return problem.Field[static_cast<std::size_t>(FieldIndex(kFloorRow - rowNumber, column))];
}

// Codes outside the table fall back to the Blank entry.
int DisplayEntryIndex(int code) {
    return code < 0 || code >= kDisplayTexts ? Cell::Blank : code;
}

const std::string& DisplayEntry(const Array<std::string, kDisplayTexts>& textP, int code) {
    return textP[static_cast<std::size_t>(DisplayEntryIndex(code))];
}

// Limits above 254 read なし; otherwise 20 reads 20手.
std::string LimitText(const Problem& problem) {
    constexpr int kNoLimitAbove = 254;
    if (problem.Limit > kNoLimitAbove)
        return "なし";
    return std::to_string(problem.Limit) + "手";
}

ExportRange CorrectExportRange(int first, int last) {
    ExportRange range;
    range.First = first < kFirstProblem  ? kFirstProblem
                  : first > kLastProblem ? kLastProblem
                                         : first;
    // Last is raised to First when smaller, so the range never runs backwards.
    range.Last = last < range.First ? range.First : last > kLastProblem ? kLastProblem : last;
    return range;
}

// Rounds written × 100 / total to the nearest whole number, ties to even: 3 of 8 is 37.5 and gives
// 38, while 1 of 8 is 12.5 and stays 12. The product is taken as long long so it cannot overflow.
int ProgressPercent(int written, int total) {
    if (total <= 0)
        return 0;
    const long long scaled = static_cast<long long>(written) * 100;
    long long percent = scaled / total;
    const long long twiceRest = 2 * (scaled % total);
    if (twiceRest > total || (twiceRest == total && percent % 2 != 0))
        ++percent;
    return static_cast<int>(percent);
}

std::string ProgressLabel(int written, int total) {
    return std::to_string(written) + "/ " + std::to_string(total) + " ( " +
           std::to_string(ProgressPercent(written, total)) + "%)";
}

std::optional<FileError> WriteExportFile(const std::string& path,
                                         const std::function<void(const ExportSink&)>& produce) {
    // Refuse what can never become the output file before anything is written.
    if (path.empty())
        return FileError{ENOENT, kEmptyFileNameDescription};
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        return FileError{EISDIR, std::strerror(EISDIR)};
    }
    AtomicFileWriter writer(path);
    if (auto error = writer.Open())
        return error;
    std::optional<FileError> failure;
    // The sink keeps the first failed write and returns false from then on, so nothing more is
    // written; the writer is then aborted rather than committed.
    produce([&](std::string_view bytes) {
        if (!failure)
            failure = writer.Write(bytes);
        return !failure;
    });
    if (failure) {
        writer.Abort();
        return failure;
    }
    return writer.Commit();
}

}  // namespace zeka

#include "export/exportcommon.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>

namespace zeka {

const std::array<std::string_view, kDisplayTexts> kCellCaptions = {
    "空白",     "赤ぬぺ", "青ぬぺ",     "黄ぬぺ",     "緑ぬぺ", "紫ぬぺ",
    "？マーク", "7",      "おじゃま",   "かたぬぺ",   "鉄ぬぺ", "11",
    "12.消え",  "13.1発", "壁(画面外)", "壁(画面内)", "出る",   "出ない",
};

const std::array<std::string_view, kFrameTexts> kFrameCaptions = {
    "縦(画面内)", "縦(画面外)", "横", "左下", "右下",
};

bool IsHiddenCellEntry(int index) {
    return index == 7 || index == 11 || index == Cell::Erasing || index == Cell::HardHit;
}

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

CellCode ShownCell(const Problem& problem, int rowNumber, int column) {
    constexpr int kAlwaysBlankFrom = 14;
    if (rowNumber >= kAlwaysBlankFrom)
        return Cell::Blank;
    return problem.Field[static_cast<std::size_t>(FieldIndex(kFloorRow - rowNumber, column))];
}

const std::string& DisplayEntry(const std::array<std::string, kDisplayTexts>& textP, int code) {
    if (code < 0 || code >= kDisplayTexts)
        code = Cell::Blank;
    return textP[static_cast<std::size_t>(code)];
}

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
    range.Last = last < range.First ? range.First : last > kLastProblem ? kLastProblem : last;
    return range;
}

int ParseRangeText(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    long long value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        if (value <= static_cast<long long>(INT_MAX) + 1)
            value = value * 10 + (text[at] - '0');
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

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

/*
 * Turns a solve result into one row of the check table and renders rows as column texts and as
 * CSV. MakeCheckRow copies the result's fields into a row once, and CheckFields then builds every
 * column's text from that row alone. The status, the marks and the sweep text each come from a
 * helper here. CheckTableCsv puts the header first, then one line per row, each passed through
 * CsvLine, which quotes fields one by one.
 */
#include "solver/checktable.h"

#include "core/conditions.h"

namespace zeka {

namespace {

// Solved and Unsolvable each have a fixed text; any other status picks one of two texts by whether
// the stop was a cancel.
std::string StatusText(const CheckRow& row) {
    switch (row.Status) {
        case SolveStatus::Solved:
            return "あり";
        case SolveStatus::Unsolvable:
            return "なし";
        default:
            return row.Stopped == SolveStop::Cancelled ? "中止" : "打ち切り";
    }
}

// Empty when there is no sweep; otherwise seeds tried and seeds with a solution, with the stopped
// count added only when it is above zero.
std::string SweepText(const CheckRow& row) {
    if (!row.Sweep)
        return "";
    std::string text =
        std::to_string(row.Sweep->Seeds) + "通り中 " + std::to_string(row.Sweep->Solvable) + "通り";
    if (row.Sweep->Unknown > 0)
        text += "（" + std::to_string(row.Sweep->Unknown) + "通り打ち切り）";
    return text;
}

std::string MarkText(const CheckRow& row) {
    std::vector<std::string> marks;
    // A stopped row is checked first, so it never also gets the no-solution mark.
    if (CheckRowStopped(row)) {
        marks.push_back(std::string(row.Stopped == SolveStop::Cancelled ? "中止" : "打ち切り") +
                        "（" + std::to_string(row.Depth) + "手まで探索）");
    } else if (row.Status == SolveStatus::Unsolvable) {
        marks.push_back("解なし");
    }
    if (row.AnotherShortest)
        marks.push_back("別解あり");
    // Solvable plus unknown short of the seeds means some seed was searched through and had no
    // solution: 10 seeds, 7 solvable and 2 unknown leave 1.
    if (row.Sweep && row.Sweep->Solvable + row.Sweep->Unknown < row.Sweep->Seeds)
        marks.push_back("乱数により解なし");
    // The separator goes only between marks; no marks gives an empty text, which CheckRowMarked
    // reads as unmarked.
    std::string text;
    for (const std::string& mark : marks)
        text += (text.empty() ? "" : "・") + mark;
    return text;
}

// Text with no comma, quote, CR or LF is returned unchanged; otherwise it is wrapped in quotes
// with each quote doubled, so a"b becomes "a""b".
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string CsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        line += CsvField(fields[i]);
    }
    return line + "\r\n";
}

}  // namespace

// Relies on the shortest-first listing: false when fewer than two solutions are listed or the
// second is longer than Shortest.
bool HasAnotherShortest(const SolveResult& result) {
    return result.Shortest.has_value() && result.Solutions.size() >= 2 &&
           static_cast<int>(result.Solutions[1].Moves.size()) == *result.Shortest;
}

CheckRow MakeCheckRow(int number, const Problem& problem, const SolveResult& result,
                      std::uint64_t seed) {
    CheckRow row;
    row.Number = number;
    row.Condition = DescribeQuest(problem);
    row.Limit = problem.Limit;
    row.Status = result.Status;
    row.Stopped = result.Stopped;
    row.Shortest = result.Shortest;
    row.Count = result.Count;
    row.AnotherShortest = HasAnotherShortest(result);
    row.ElapsedMs = result.ElapsedMs;
    row.Depth = result.Depth;
    row.Seed = seed;
    // The keys are taken only when a shortest length is known and a solution is listed; otherwise
    // they stay empty.
    if (result.Shortest && !result.Solutions.empty())
        row.ShortestKeys = result.Solutions.front().Keys;
    return row;
}

bool CheckRowStopped(const CheckRow& row) {
    return row.Status == SolveStatus::Incomplete;
}

std::vector<std::string> CheckHeader() {
    return {"番号",     "条件", "制限",     "解",           "最短",      "解の数",
            "時間(ms)", "注意", "乱数の種", "乱数を変えて", "最短の手順"};
}

std::vector<std::string> CheckFields(const CheckRow& row) {
    return {std::to_string(row.Number),
            row.Condition,
            std::to_string(row.Limit),
            StatusText(row),
            row.Shortest ? std::to_string(*row.Shortest) : std::string(),
            std::to_string(row.Count),
            std::to_string(row.ElapsedMs),
            MarkText(row),
            std::to_string(row.Seed),
            SweepText(row),
            row.ShortestKeys};
}

bool CheckRowMarked(const CheckRow& row) {
    return !MarkText(row).empty();
}

std::string CheckTableCsv(const std::vector<CheckRow>& rows) {
    std::string csv = "\xEF\xBB\xBF" + CsvLine(CheckHeader());
    for (const CheckRow& row : rows)
        csv += CsvLine(CheckFields(row));
    return csv;
}

}  // namespace zeka

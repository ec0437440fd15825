/*
 * Builds the sample data shared by the export tests, plus helpers that turn Shift-JIS output back
 * into checkable UTF-8 lines. SampleSet starts from the start-up set and fills problem 2 through
 * SetNext, SetHint and PaintField. Lines splits a writer's bytes on CR LF and fails the running
 * test on a malformed line end.
 */
#include "exportfixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/sjis.h"

namespace zeka::test {
ProblemSet StartUpSet() {
    ProblemSet set;
    InitProblemSet(set);
    return set;
}

ProblemSet SampleSet() {
    ProblemSet set = StartUpSet();
    // The HTML tests export problem 2 and compare it line by line, so changing any value here
    // changes their expected blocks.
    Problem& problem = set[2];
    problem.QuestType = QuestKind::Chains;
    problem.QuestNum = 5;
    problem.Best = 3;
    problem.Limit = 3;
    SetHint(problem, "赤を先に");
    SetNext(problem, "RYGBBBBBBBBBBBBB", "BY?RRRRRRRRRRRRR");
    problem.RandomCol = {true, true, false, false, false};
    // PaintField takes the rows top first, from row 15 down to row 1.
    PaintField(problem, {
                            "RRRRRR",  // row 15: never drawn
                            "RRRRRR",  // row 14: never drawn
                            "..G...",  // row 13
                            "......", "......", "......", "......", "......",  // rows 12..8
                            "......", "......", "......", "......", "......",  // rows 7..3
                            "..R...",                                          // row 2
                            "RRBBY.",                                          // row 1
                        });
    return set;
}

void SetNext(Problem& problem, std::string_view upper, std::string_view lower) {
    for (std::size_t pair = 0; pair < upper.size(); ++pair) {
        problem.Next[pair] = PictureCode(upper[pair]);
        // Upper blobs fill the first kNextPairs slots and lower blobs the next ones at the same
        // pair index; only as many pairs as upper holds are written, and lower must be at least as
        // long.
        problem.Next[pair + kNextPairs] = PictureCode(lower[pair]);
    }
}

void SetHint(Problem& problem, std::string_view text) {
    const std::string bytes = ToShiftJis(text);
    // Clearing first leaves zero bytes after a shorter hint; a longer text is cut at the hint's
    // size.
    problem.Hint.fill(0);
    std::copy_n(bytes.begin(), std::min(bytes.size(), problem.Hint.size()), problem.Hint.begin());
}

std::string Sjis(std::string_view utf8) {
    return ToShiftJis(utf8);
}

std::vector<std::string> Lines(const std::string& sjisBytes) {
    const std::string text = FromShiftJis(sjisBytes);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "last line without CR LF: " << text.substr(start);
            break;
        }
        std::string line = text.substr(start, end - start);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "stray line break: " << line;
        lines.push_back(std::move(line));
        // This skips the two bytes of CR LF, and because the loop stops once start reaches the
        // end, a final CR LF adds no empty trailing line.
        start = end + 2;
    }
    return lines;
}

std::string Repeat(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

}  // namespace zeka::test

// The sample set under docs/: every problem is solved by the solution SAMPLE.md gives for
// it, and none of them but the first by dropping the first pair where it enters.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "clirunner.h"

namespace zeka::test {
namespace {

struct Solution {
    int Problem = 0;
    std::string Keys;
};

// Rows of SAMPLE.md's table: "| N | condition | `KEYS` | ...".
std::vector<Solution> DocumentedSolutions() {
    std::ifstream file(ZEKA_DOCS_DIR "/SAMPLE.md");
    std::vector<Solution> solutions;
    const std::regex row(R"(^\| *(\d+) *\|[^|]*\| *`([^`]+)` *\|)");
    std::string line;
    std::smatch match;
    while (std::getline(file, line)) {
        if (std::regex_search(line, match, row))
            solutions.push_back({std::stoi(match[1]), match[2]});
    }
    return solutions;
}

// Problems of the set that are not blank: a blank problem has the limit 255.
int ProblemsInSample() {
    const std::string bytes = ReadAll(ZEKA_DOCS_DIR "/SAMPLE.ZEQ");
    int count = 0;
    for (std::size_t offset = 16 + 5; offset < bytes.size(); offset += 128) {
        if (static_cast<unsigned char>(bytes[offset]) != 255)
            ++count;
    }
    return count;
}

std::string LastLine(const std::string& text) {
    const std::size_t end = text.find_last_not_of('\n');
    const std::size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - start);
}

TEST(SampleSet, EveryProblemIsSolvedByItsDocumentedSolution) {
    ASSERT_EQ(ReadAll(ZEKA_DOCS_DIR "/SAMPLE.ZEQ").size(), 12816u);
    const std::vector<Solution> solutions = DocumentedSolutions();
    ASSERT_EQ(static_cast<int>(solutions.size()), ProblemsInSample());
    for (const Solution& solution : solutions) {
        const std::string number = std::to_string(solution.Problem);
        const CliResult solved =
            RunCli({"play", ZEKA_DOCS_DIR "/SAMPLE.ZEQ", number, "--keys", solution.Keys});
        EXPECT_EQ(solved.ExitCode, 0) << solved.Err;
        EXPECT_NE(LastLine(solved.Out).find(R"("outcome":"success")"), std::string::npos)
            << "problem " << number << " with " << solution.Keys << ":\n"
            << solved.Out;

        const CliResult dropped =
            RunCli({"play", ZEKA_DOCS_DIR "/SAMPLE.ZEQ", number, "--keys", "!"});
        EXPECT_EQ(dropped.Out.find(R"("outcome":"success")") == std::string::npos,
                  solution.Problem != 1)
            << "problem " << number << " dropped where it enters:\n"
            << dropped.Out;
    }
}

}  // namespace
}  // namespace zeka::test

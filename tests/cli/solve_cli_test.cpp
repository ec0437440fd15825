// zeka-cli solve end to end: problem files built here; every script it prints is played
// again through `zeka-cli play`.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clirunner.h"
#include "core/model.h"
#include "core/problemfile.h"
#include "fieldpicture.h"

namespace zeka::test {
namespace {

class SolveCliTest : public testing::Test {
  protected:
    SolveCliTest() {
        InitProblemSet(set_);
        DefaultRules(rules_);
    }
    std::string Write() {
        const std::string path = dir_.File("SOLVE.ZEQ");
        WriteAll(path, EncodeProblemFile(rules_, set_));
        return path;
    }
    // A pair in a shaft between iron columns over three reds: only a quick turn erases
    // four. It also lifts the pair far enough to leave its blue blob on an iron column.
    void Shaft(Problem& problem) {
        PaintField(problem, {".I.I..", ".I.I..", ".I.I..", ".I.I..", ".I.I..", ".I.I..", ".I.I..",
                             ".I.I..", ".I.I..", ".IRI..", ".IRI..", ".IRI.."});
        SetNextPairs(problem, {"RB"});
        problem.QuestType = QuestKind::EraseCount;
        problem.QuestNum = 4;
        problem.Limit = 1;
    }

    TempDir dir_;
    ProblemSet set_;
    RuleSet rules_;
};

// The scripts of a printed line, in order.
std::vector<std::string> Scripts(const std::string& line) {
    std::vector<std::string> scripts;
    const std::string marker = "\"keys\":\"";
    for (std::size_t at = line.find(marker); at != std::string::npos;
         at = line.find(marker, at + 1)) {
        const std::size_t begin = at + marker.size();
        scripts.push_back(line.substr(begin, line.find('"', begin) - begin));
    }
    return scripts;
}

// The line without the two members that depend on the machine.
std::string WithoutCounts(const std::string& line) {
    std::string text = line;
    for (const std::string member : {"\"searched\":", "\"elapsedMs\":"}) {
        const std::size_t at = text.find(member);
        if (at == std::string::npos)
            return text;
        const std::size_t end = text.find(',', at);
        text.erase(at, end + 1 - at);
    }
    return text;
}

void ExpectEveryScriptSucceeds(const std::string& path, const std::string& problem,
                               const std::string& line) {
    for (const std::string& keys : Scripts(line)) {
        const CliResult play = RunCli({"play", path, problem, "--keys", keys});
        ASSERT_EQ(play.ExitCode, 0) << play.Err;
        const std::size_t lastLine = play.Out.rfind('\n', play.Out.size() - 2);
        const std::string last = play.Out.substr(lastLine == std::string::npos ? 0 : lastLine);
        EXPECT_NE(last.find("\"outcome\":\"success\""), std::string::npos) << keys;
        EXPECT_EQ(play.Out.find("\"outcome\":\"failure\""), std::string::npos) << keys;
    }
}

TEST_F(SolveCliTest, PrintsEverySolutionInPlacementOrder) {
    Shaft(set_[3]);
    const std::string path = Write();
    const CliResult result = RunCli({"solve", path, "3"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(WithoutCounts(result.Out),
              "{\"problem\":3,\"status\":\"solved\",\"shortest\":1,\"count\":3,\"solutions\":["
              "{\"moves\":1,\"keys\":\"XXZL!\"},{\"moves\":1,\"keys\":\"XX!\"},"
              "{\"moves\":1,\"keys\":\"XXXR!\"}]}\n");
    EXPECT_NE(result.Out.find("\"searched\":"), std::string::npos);
    EXPECT_NE(result.Out.find("\"elapsedMs\":"), std::string::npos);
    ExpectEveryScriptSucceeds(path, "3", result.Out);
    EXPECT_TRUE(result.Err.empty()) << "progress only goes to a terminal";
}

TEST_F(SolveCliTest, ScriptsOfLongerSolutionsPlayThrough) {
    // Five reds must go at once: two pairs on one red, the second after a landing whose
    // first key the test run captures.
    PaintField(set_[1], {"R....."});
    SetNextPairs(set_[1], {"RR", "RR"});
    set_[1].QuestType = QuestKind::EraseAtOnce;
    set_[1].QuestNum = 5;
    set_[1].Limit = 2;
    const std::string path = Write();
    const CliResult result = RunCli({"solve", path, "1", "--max-solutions", "1000"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_NE(result.Out.find("\"status\":\"solved\",\"shortest\":2,"), std::string::npos)
        << result.Out;
    EXPECT_FALSE(Scripts(result.Out).empty());
    ExpectEveryScriptSucceeds(path, "1", result.Out);

    const CliResult first = RunCli({"solve", path, "1", "--first"});
    EXPECT_EQ(WithoutCounts(first.Out),
              "{\"problem\":1,\"status\":\"solved\",\"shortest\":2,\"count\":1,\"solutions\":[{"
              "\"moves\":2,\"keys\":\"" +
                  Scripts(result.Out).front() + "\"}]}\n");
}

TEST_F(SolveCliTest, UnsolvableAndAllSkipBlankProblems) {
    Shaft(set_[2]);
    Shaft(set_[5]);
    set_[5].QuestNum = 5;  // five never go at once here
    const CliResult result = RunCli({"solve", Write(), "all", "--threads", "1"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    const std::size_t split = result.Out.find('\n');
    ASSERT_NE(split, std::string::npos);
    EXPECT_EQ(WithoutCounts(result.Out.substr(0, split)),
              "{\"problem\":2,\"status\":\"solved\",\"shortest\":1,\"count\":3,\"solutions\":["
              "{\"moves\":1,\"keys\":\"XXZL!\"},{\"moves\":1,\"keys\":\"XX!\"},"
              "{\"moves\":1,\"keys\":\"XXXR!\"}]}");
    EXPECT_EQ(WithoutCounts(result.Out.substr(split + 1)),
              "{\"problem\":5,\"status\":\"unsolvable\",\"shortest\":null,\"count\":0,"
              "\"solutions\":[]}\n");
}

TEST_F(SolveCliTest, BadInputIsRefused) {
    const std::string path = Write();
    struct Bad {
        std::vector<std::string> Args;
        int Exit;
    };
    const std::vector<Bad> cases = {
        {{"solve", path}, 1},
        {{"solve", path, "0"}, 1},
        {{"solve", path, "101"}, 1},
        {{"solve", path, "x"}, 1},
        {{"solve", path, "1", "--max-moves", "0"}, 1},
        {{"solve", path, "1", "--max-moves", "17"}, 1},
        {{"solve", path, "1", "--time-limit", "soon"}, 1},
        {{"solve", path, "1", "--threads", "0"}, 1},
        {{"solve", path, "1", "--seed"}, 1},
        {{"solve", path, "1", "--fast"}, 1},
        {{"solve", dir_.File("MISSING.ZEQ"), "1"}, 2},
    };
    for (const Bad& bad : cases) {
        const CliResult result = RunCli(bad.Args);
        EXPECT_EQ(result.ExitCode, bad.Exit) << bad.Args.back();
        EXPECT_TRUE(result.Out.empty()) << bad.Args.back();
        EXPECT_FALSE(result.Err.empty()) << bad.Args.back();
    }
    const std::string wrong = dir_.File("WRONG.ZEQ");
    WriteAll(wrong, std::string(12816, 'x'));
    EXPECT_EQ(RunCli({"solve", wrong, "1"}).ExitCode, 2);

    const CliResult help = RunCli({"solve", "--help"});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_NE(help.Out.find("\"solutions\""), std::string::npos);
}

TEST_F(SolveCliTest, TimeLimitReportsIncomplete) {
    // Eight moves over a field of four colours where no two alike touch: the material
    // would do for nine chains, so nothing cuts the search short, and it is far more than
    // a moment's work.
    PaintField(set_[1], {"RBYGRB", "YGRBYG", "RBYGRB", "YGRBYG", "RBYGRB", "YGRBYG"});
    SetNextPairs(set_[1], {"RB", "YG", "PR", "BY", "GP", "RY", "BG", "YP"});
    set_[1].QuestType = QuestKind::Chains;
    set_[1].QuestNum = 9;
    set_[1].Limit = 8;
    const CliResult result = RunCli({"solve", Write(), "1", "--time-limit", "0.2"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(WithoutCounts(result.Out),
              "{\"problem\":1,\"status\":\"incomplete\",\"shortest\":null,\"count\":0,"
              "\"solutions\":[]}\n");
}

}  // namespace
}  // namespace zeka::test

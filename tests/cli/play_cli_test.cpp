// zeka-cli play end to end: problem files built here, JSON lines worked out by hand.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clirunner.h"
#include "core/model.h"
#include "core/problemfile.h"

namespace zeka::test {
namespace {

// Rows 3..12 of a blank field, as printed.
std::string EmptyRows3To12() {
    std::string rows;
    for (int row = 3; row <= 12; ++row)
        rows += "\"f000000f\",";
    return rows;
}

class PlayCliTest : public testing::Test {
  protected:
    PlayCliTest() {
        InitProblemSet(set_);
        DefaultRules(rules_);
    }
    std::string Write() {
        const std::string path = dir_.File("PLAY.ZEQ");
        WriteAll(path, EncodeProblemFile(rules_, set_));
        return path;
    }
    Problem& P() { return set_[2]; }  // problem 2 is played; 1 stays blank

    TempDir dir_;
    ProblemSet set_;
    RuleSet rules_;
};

TEST_F(PlayCliTest, FallenHiddenBlobIsCountedAfterTheFirstLanding) {
    rules_.InvCount = kFalse;
    P().Field[FieldIndex(2, 1)] = Cell::Red;
    P().QuestType = 1;
    P().QuestCol = 1;  // red only
    P().Next[0] = Cell::Blue;
    P().Next[16] = Cell::Blue;
    const CliResult result = RunCli({"play", Write(), "2", "--keys", "RRR!"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Out,
              "{\"move\":1,\"steps\":[],\"chain\":0,\"erased\":[0,0,0,0,0,0,0],"
              "\"remaining\":[3,1,2,0,0,0,0],\"judgement\":0,\"outcome\":\"continue\","
              "\"field\":[\"e000000e\",\"e000000e\",\"e000000e\"," +
                  EmptyRows3To12() + "\"f000002f\",\"f100002f\",\"ffffffff\"]}\n");
}

TEST_F(PlayCliTest, SuccessEndsTheRunAfterItsLine) {
    for (int column = 1; column <= 3; ++column)
        P().Field[FieldIndex(14, column)] = Cell::Blue;
    P().QuestType = 4;
    P().QuestNum = 4;
    P().Next[0] = Cell::Red;
    P().Next[16] = Cell::Blue;
    const CliResult result = RunCli({"play", Write(), "2", "--keys", "L L ! RRR!"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Out,
              "{\"move\":1,\"steps\":[{\"erased\":[4,0,4,0,0,0,0],\"colours\":1,\"places\":1,"
              "\"maxGroup\":4,\"judgement\":0}],\"chain\":1,\"erased\":[4,0,4,0,0,0,0],"
              "\"remaining\":[1,1,0,0,0,0,0],\"judgement\":1,\"outcome\":\"success\","
              "\"field\":[\"e000000e\",\"e000000e\",\"e000000e\"," +
                  EmptyRows3To12() + "\"f000000f\",\"f100000f\",\"ffffffff\"]}\n");
}

TEST_F(PlayCliTest, FailureAtTheMoveLimit) {
    P().Limit = 1;
    P().QuestType = 3;
    P().QuestNum = 1;
    P().Next[0] = Cell::Green;
    P().Next[16] = Cell::Yellow;
    const CliResult result = RunCli({"play", Write(), "2", "--keys", "X!!"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    // Lying pair: yellow pivot at column 3, green second at column 4, both on the floor.
    EXPECT_EQ(result.Out,
              "{\"move\":1,\"steps\":[],\"chain\":0,\"erased\":[0,0,0,0,0,0,0],"
              "\"remaining\":[2,0,0,1,1,0,0],\"judgement\":0,\"outcome\":\"failure\","
              "\"field\":[\"e000000e\",\"e000000e\",\"e000000e\"," +
                  EmptyRows3To12() + "\"f000000f\",\"f003400f\",\"ffffffff\"]}\n");
}

TEST_F(PlayCliTest, EscapeGivesUp) {
    const CliResult result = RunCli({"play", Write(), "2", "--keys", "D.E!"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Out, "{\"giveUp\":true,\"move\":1}\n");
}

TEST_F(PlayCliTest, SameSeedSameColours) {
    const std::string path = Write();  // every next blob random
    const CliResult a = RunCli({"play", path, "2", "--keys", "!!!", "--seed", "42"});
    const CliResult b = RunCli({"play", path, "2", "--keys", "!!!", "--seed", "42"});
    EXPECT_EQ(a.ExitCode, 0);
    EXPECT_EQ(a.Out, b.Out);
    EXPECT_EQ(std::count(a.Out.begin(), a.Out.end(), '\n'), 3);
}

TEST_F(PlayCliTest, UsageAndFileErrors) {
    const std::string path = Write();
    const std::string wrongMagic = dir_.File("WRONG.ZEQ");
    WriteAll(wrongMagic, std::string(12816, 'x'));
    struct Case {
        std::vector<std::string> Args;
        int ExitCode;
    };
    const Case cases[] = {
        {{"play", "--help"}, 0},
        {{"play", path, "2", "--keys", "LQ"}, 1},
        {{"play", path, "2"}, 1},
        {{"play", path, "0", "--keys", "L"}, 1},
        {{"play", path, "101", "--keys", "L"}, 1},
        {{"play", path, "2", "--keys", "L", "--seed", "x"}, 1},
        {{"play", dir_.File("MISSING.ZEQ"), "2", "--keys", "L"}, 2},
        {{"play", wrongMagic, "2", "--keys", "L"}, 2},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(c.Args);
        EXPECT_EQ(result.ExitCode, c.ExitCode) << c.Args.back();
        if (c.ExitCode != 0) {
            EXPECT_TRUE(result.Out.empty()) << c.Args.back();
        }
    }
}

}  // namespace
}  // namespace zeka::test

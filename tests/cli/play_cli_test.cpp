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

// The printed "field" member: hidden rows 0..2 of a blank field, then `visible` (rows 3..14,
// top first, written out in full by the test), then the floor.
std::string FieldJson(const std::vector<std::string>& visible) {
    std::string text = "\"field\":[\"e000000e\",\"e000000e\",\"e000000e\"";
    for (const std::string& row : visible)
        text += ",\"" + row + "\"";
    return text + ",\"ffffffff\"]";
}

// `rows` (six cells each, columns 1..6) painted so that the last one is row 14.
//   .  blank   R B Y G P  colours   o  garbage   H  hard   I  iron
void Paint(Problem& problem, const std::vector<std::string>& rows) {
    const std::string symbols = ".RBYGP??oHI";
    const int firstRow = kLastVisibleRow + 1 - static_cast<int>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (int c = 0; c < 6; ++c) {
            const auto code =
                static_cast<CellCode>(symbols.find(rows[i][static_cast<std::size_t>(c)]));
            problem.Field[FieldIndex(firstRow + static_cast<int>(i), kFirstPlayColumn + c)] = code;
        }
    }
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
    void SetPair(int k, CellCode upper, CellCode lower) {
        P().Next[k] = upper;
        P().Next[k + kNextPairs] = lower;
    }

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

// A two-link chain on the second landing: the first link takes garbage along, the second
// hits a hard blob once, which stays as garbage. The first pair only lands aside.
TEST_F(PlayCliTest, ChainWithGarbageAndHardBlobOverTwoLandings) {
    Paint(P(), {"G.....",    // row 11
                "G.....",    // row 12
                "R.o...",    // row 13
                "RRGH.."});  // row 14
    P().QuestType = 3;       // chain of two
    P().QuestNum = 2;
    SetPair(0, Cell::Yellow, Cell::Yellow);
    SetPair(1, Cell::Green, Cell::Red);
    const CliResult result = RunCli({"play", Write(), "2", "--keys", "RRR! L!"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    const std::string empty = "f000000f";
    EXPECT_EQ(result.Out,
              "{\"move\":1,\"steps\":[],\"chain\":0,\"erased\":[0,0,0,0,0,0,0],"
              "\"remaining\":[10,3,0,2,3,0,2],\"judgement\":0,\"outcome\":\"continue\"," +
                  FieldJson({empty, empty, empty, empty, empty, empty, empty, empty, "f400000f",
                             "f400000f", "f108003f", "f114903f"}) +
                  "}\n"
                  "{\"move\":2,\"steps\":["
                  "{\"erased\":[4,4,0,0,0,0,1],\"colours\":1,\"places\":1,\"maxGroup\":4,"
                  "\"judgement\":0},"
                  "{\"erased\":[4,0,0,0,4,0,0],\"colours\":1,\"places\":1,\"maxGroup\":4,"
                  "\"judgement\":0}],"
                  "\"chain\":2,\"erased\":[8,4,0,0,4,0,1],\"remaining\":[3,0,0,2,0,0,1],"
                  "\"judgement\":1,\"outcome\":\"success\"," +
                  FieldJson({empty, empty, empty, empty, empty, empty, empty, empty, empty, empty,
                             "f000003f", "f000803f"}) +
                  "}\n");
}

// The first key pressed after a landing is captured; a Down captured so does nothing.
// Twelve Downs land the first pair (eleven rows, then the refused move); the second pair
// needs nine rows and the refused move, plus the swallowed first press.
TEST_F(PlayCliTest, FirstDownAfterALandingIsSwallowed) {
    SetPair(0, Cell::Red, Cell::Blue);
    SetPair(1, Cell::Yellow, Cell::Green);
    const std::string path = Write();
    const std::string first = "DDDDDDDDDDDD";
    const std::string landing1 =
        "{\"move\":1,\"steps\":[],\"chain\":0,\"erased\":[0,0,0,0,0,0,0],"
        "\"remaining\":[2,1,1,0,0,0,0],\"judgement\":0,\"outcome\":\"continue\"," +
        FieldJson({"f000000f", "f000000f", "f000000f", "f000000f", "f000000f", "f000000f",
                   "f000000f", "f000000f", "f000000f", "f000000f", "f001000f", "f002000f"}) +
        "}\n";
    const CliResult tenMore = RunCli({"play", path, "2", "--keys", first + "DDDDDDDDDD"});
    EXPECT_EQ(tenMore.Out, landing1);
    const CliResult elevenMore = RunCli({"play", path, "2", "--keys", first + "DDDDDDDDDDD"});
    EXPECT_EQ(
        elevenMore.Out,
        landing1 +
            "{\"move\":2,\"steps\":[],\"chain\":0,\"erased\":[0,0,0,0,0,0,0],"
            "\"remaining\":[4,1,1,1,1,0,0],\"judgement\":0,\"outcome\":\"continue\"," +
            FieldJson({"f000000f", "f000000f", "f000000f", "f000000f", "f000000f", "f000000f",
                       "f000000f", "f000000f", "f003000f", "f004000f", "f001000f", "f002000f"}) +
            "}\n");
}

// Iron in columns 2 and 4 from row 2 down leaves a one-column shaft. A failed turn of the
// first pair leaves the quick turn pending across its landing; the second pair's failed
// turn then swaps its colours (with QTurn on only).
TEST_F(PlayCliTest, QuickTurnPendingSurvivesALanding) {
    Paint(P(), std::vector<std::string>(13, ".I.I.."));
    SetPair(0, Cell::Red, Cell::Blue);
    SetPair(1, Cell::Yellow, Cell::Green);
    for (bool qTurn : {true, false}) {
        rules_.QTurn = ToFlag(qTurn);
        const CliResult result = RunCli({"play", Write(), "2", "--keys", "X! X!"});
        const std::string shaft = "f0a0a00f";
        // With the quick turn the green pivot rests above the yellow blob.
        const std::string row11 = qTurn ? "f0a4a00f" : "f0a3a00f";
        const std::string row12 = qTurn ? "f0a3a00f" : "f0a4a00f";
        std::string hidden = "\"field\":[\"e000000e\",\"e000000e\",\"e0a0a00e\"";
        std::string expected =
            "{\"move\":1,\"steps\":[],\"chain\":0,\"erased\":[0,0,0,0,0,0,0],"
            "\"remaining\":[2,1,1,0,0,0,0],\"judgement\":0,\"outcome\":\"continue\"," +
            hidden;
        for (int row = 3; row <= 12; ++row)
            expected += ",\"" + shaft + "\"";
        expected +=
            ",\"f0a1a00f\",\"f0a2a00f\",\"ffffffff\"]}\n"
            "{\"move\":2,\"steps\":[],\"chain\":0,\"erased\":[0,0,0,0,0,0,0],"
            "\"remaining\":[4,1,1,1,1,0,0],\"judgement\":0,\"outcome\":\"continue\"," +
            hidden;
        for (int row = 3; row <= 10; ++row)
            expected += ",\"" + shaft + "\"";
        expected +=
            ",\"" + row11 + "\",\"" + row12 + "\",\"f0a1a00f\",\"f0a2a00f\",\"ffffffff\"]}\n";
        EXPECT_EQ(result.Out, expected) << "QTurn " << qTurn;
    }
}

// Past the limit, with NextLimit off, pairs of two blanks enter: they land invisibly,
// leave the field as it was, and count as two dropped blobs each.
TEST_F(PlayCliTest, BlankPairsPastTheLimitCountAsDropped) {
    rules_.NextLimit = kFalse;
    P().Limit = 1;
    P().QuestType = 0;
    P().QuestNum = 6;
    SetPair(0, Cell::Blue, Cell::Red);
    const CliResult result = RunCli({"play", Write(), "2", "--keys", "!!!!"});
    const std::string field =
        FieldJson({"f000000f", "f000000f", "f000000f", "f000000f", "f000000f", "f000000f",
                   "f000000f", "f000000f", "f000000f", "f000000f", "f002000f", "f001000f"});
    std::string expected;
    for (int move = 1; move <= 3; ++move) {
        expected += "{\"move\":" + std::to_string(move) +
                    ",\"steps\":[],\"chain\":0,\"erased\":[0,0,0,0,0,0,0],"
                    "\"remaining\":[2,1,1,0,0,0,0],\"judgement\":" +
                    (move == 3 ? "1,\"outcome\":\"success\"," : "0,\"outcome\":\"continue\",") +
                    field + "}\n";
    }
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Out, expected);
}

// Column 3 is filled up to row 3 by the landing: a met condition succeeds unless BatanQ is
// on; an unmet one fails either way.
TEST_F(PlayCliTest, BlockedSpawnDecidesWithBatanQ) {
    Paint(P(), {"..R...", "..B...", "..R...", "..B...", "..R...", "..B...", "..R...", "..B...",
                "..R...", "..B..."});  // rows 5..14
    SetPair(0, Cell::Yellow, Cell::Green);
    struct Case {
        int Kind;
        bool BatanQ;
        const char* Tail;  // judgement and outcome
    };
    const Case cases[] = {
        {0, false, "\"judgement\":1,\"outcome\":\"success\","},
        {0, true, "\"judgement\":1,\"outcome\":\"failure\","},
        {6, false, "\"judgement\":0,\"outcome\":\"failure\","},
    };
    for (const Case& c : cases) {
        P().QuestType = static_cast<std::int16_t>(c.Kind);
        P().QuestNum = 2;  // kind 0: two blobs dropped
        rules_.BatanQ = ToFlag(c.BatanQ);
        const CliResult result = RunCli({"play", Write(), "2", "--keys", "!L!"});
        EXPECT_EQ(result.Out,
                  "{\"move\":1,\"steps\":[],\"chain\":0,\"erased\":[0,0,0,0,0,0,0],"
                  "\"remaining\":[12,5,5,1,1,0,0]," +
                      std::string(c.Tail) +
                      FieldJson({"f003000f", "f004000f", "f001000f", "f002000f", "f001000f",
                                 "f002000f", "f001000f", "f002000f", "f001000f", "f002000f",
                                 "f001000f", "f002000f"}) +
                      "}\n")
            << "kind " << c.Kind << " BatanQ " << c.BatanQ;
    }
}

// Three reds hang in row 12; the first pair's red second blob completes the row in the
// air. With Float on the row is erased before anything falls; with it off the reds fall
// first and come apart.
TEST_F(PlayCliTest, FloatDecidesTheFirstLanding) {
    Paint(P(), {"RRR...", "......", "BB.G.."});  // rows 12..14
    SetPair(0, Cell::Red, Cell::Yellow);
    const std::string empty = "f000000f";
    const std::vector<std::string> upper(9, empty);  // rows 3..11
    struct Case {
        bool Float;
        std::string Line;
    };
    std::vector<std::string> floatOn = upper;
    floatOn.insert(floatOn.end(), {empty, "f000300f", "f220400f"});
    std::vector<std::string> floatOff = upper;
    floatOff.insert(floatOff.end(), {"f000100f", "f110300f", "f221400f"});
    const Case cases[] = {
        {true,
         "{\"move\":1,\"steps\":[{\"erased\":[4,4,0,0,0,0,0],\"colours\":1,\"places\":1,"
         "\"maxGroup\":4,\"judgement\":0}],\"chain\":1,\"erased\":[4,4,0,0,0,0,0],"
         "\"remaining\":[4,0,2,1,1,0,0],\"judgement\":0,\"outcome\":\"continue\"," +
             FieldJson(floatOn) + "}\n"},
        {false,
         "{\"move\":1,\"steps\":[],\"chain\":0,\"erased\":[0,0,0,0,0,0,0],"
         "\"remaining\":[8,4,2,1,1,0,0],\"judgement\":0,\"outcome\":\"continue\"," +
             FieldJson(floatOff) + "}\n"},
    };
    for (const Case& c : cases) {
        rules_.Float = ToFlag(c.Float);
        const CliResult result = RunCli({"play", Write(), "2", "--keys", "R!"});
        EXPECT_EQ(result.Out, c.Line) << "Float " << c.Float;
    }
}

// Iron fills column 3 from row 4 and column 4 from row 3. Four counter-clockwise turns
// lift the pair (pivot row 2, second row 1) and a move right puts it on column 4, where
// it lands with its second blob in row 1.
TEST_F(PlayCliTest, Line14DecidesTheSecondBlobInRow1) {
    std::vector<std::string> rows(12, "..II..");  // rows 3..14
    rows[0] = "...I..";
    Paint(P(), rows);
    SetPair(0, Cell::Red, Cell::Blue);
    struct Case {
        int Line14;
        const char* Row1;
        const char* Remaining;
    };
    const Case cases[] = {
        {1, "e000000e", "[1,0,1,0,0,0,0]"},
        {2, "e000100e", "[2,1,1,0,0,0,0]"},
        {0, "e000100e", "[2,1,1,0,0,0,0]"},
    };
    for (const Case& c : cases) {
        rules_.Line14 = static_cast<std::int16_t>(c.Line14);
        const CliResult result = RunCli({"play", Write(), "2", "--keys", "ZZZZR!"});
        std::string expected =
            "{\"move\":1,\"steps\":[],\"chain\":0,\"erased\":[0,0,0,0,0,0,0],\"remaining\":" +
            std::string(c.Remaining) +
            ",\"judgement\":0,\"outcome\":\"continue\",\"field\":[\"e000000e\",\"" + c.Row1 +
            "\",\"e000200e\",\"f000a00f\"";
        for (int row = 4; row <= 14; ++row)
            expected += ",\"f00aa00f\"";
        expected += ",\"ffffffff\"]}\n";
        EXPECT_EQ(result.Out, expected) << "Line14 " << c.Line14;
    }
}

TEST_F(PlayCliTest, GiveUpAfterALandingNamesTheMoveInPlay) {
    SetPair(0, Cell::Red, Cell::Blue);
    const CliResult result = RunCli({"play", Write(), "2", "--keys", "!E!"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(
        result.Out,
        "{\"move\":1,\"steps\":[],\"chain\":0,\"erased\":[0,0,0,0,0,0,0],"
        "\"remaining\":[2,1,1,0,0,0,0],\"judgement\":0,\"outcome\":\"continue\"," +
            FieldJson({"f000000f", "f000000f", "f000000f", "f000000f", "f000000f", "f000000f",
                       "f000000f", "f000000f", "f000000f", "f000000f", "f001000f", "f002000f"}) +
            "}\n{\"giveUp\":true,\"move\":2}\n");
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

// zeka-cli play end to end: problem files built here, JSON lines worked out by hand.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clirunner.h"
#include "core/model.h"
#include "core/problemfile.h"
#include "fieldpicture.h"

namespace zeka::test {
namespace {

// The printed "field" member: hidden rows 0..2 of a blank field, then rows 3..14 as empty
// rows above `bottom` (written out by the test, its last row being row 14), then the floor.
std::string FieldJson(const std::vector<std::string>& bottom) {
    std::string text = "\"field\":[\"e000000e\",\"e000000e\",\"e000000e\"";
    for (std::size_t row = kFirstVisibleRow + bottom.size(); row <= kLastVisibleRow; ++row)
        text += ",\"f000000f\"";
    for (const std::string& row : bottom)
        text += ",\"" + row + "\"";
    return text + ",\"ffffffff\"]";
}

// The opening of the line of a landing without erase steps.
std::string PlainLandingHead(int move) {
    return "{\"move\":" + std::to_string(move) +
           ",\"steps\":[],\"chain\":0,\"erased\":[0,0,0,0,0,0,0],";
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
    rules_.InvCount = false;
    P().Field[FieldIndex(2, 1)] = Cell::Red;
    P().QuestType = QuestKind::EraseColours;
    P().QuestCol = 1;  // red only
    SetNextPairs(P(), {"BB"});
    const CliResult result = RunCli({"play", Write(), "2", "--keys", "RRR!"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Out, PlainLandingHead(1) +
                              "\"remaining\":[3,1,2,0,0,0,0],\"judgement\":0,"
                              "\"outcome\":\"continue\"," +
                              FieldJson({"f000002f", "f100002f"}) + "}\n");
}

TEST_F(PlayCliTest, SuccessEndsTheRunAfterItsLine) {
    for (int column = 1; column <= 3; ++column)
        P().Field[FieldIndex(14, column)] = Cell::Blue;
    P().QuestType = QuestKind::EraseCount;
    P().QuestNum = 4;
    SetNextPairs(P(), {"RB"});
    const CliResult result = RunCli({"play", Write(), "2", "--keys", "L L ! RRR!"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Out,
              "{\"move\":1,\"steps\":[{\"erased\":[4,0,4,0,0,0,0],\"colours\":1,\"places\":1,"
              "\"maxGroup\":4,\"judgement\":0}],\"chain\":1,\"erased\":[4,0,4,0,0,0,0],"
              "\"remaining\":[1,1,0,0,0,0,0],\"judgement\":1,\"outcome\":\"success\"," +
                  FieldJson({"f100000f"}) + "}\n");
}

TEST_F(PlayCliTest, FailureAtTheMoveLimit) {
    P().Limit = 1;
    P().QuestType = QuestKind::Chains;
    P().QuestNum = 1;
    SetNextPairs(P(), {"GY"});
    const CliResult result = RunCli({"play", Write(), "2", "--keys", "X!!"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    // Lying pair: yellow pivot at column 3, green second at column 4, both on the floor.
    EXPECT_EQ(result.Out, PlainLandingHead(1) +
                              "\"remaining\":[2,0,0,1,1,0,0],\"judgement\":0,"
                              "\"outcome\":\"failure\"," +
                              FieldJson({"f003400f"}) + "}\n");
}

TEST_F(PlayCliTest, EscapeGivesUp) {
    const CliResult result = RunCli({"play", Write(), "2", "--keys", "D.E!"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Out, "{\"giveUp\":true,\"move\":1}\n");
}

// The seed alone decides the random colours: the same seed repeats a run, in either
// option form, and another seed gives other colours.
TEST_F(PlayCliTest, SeedDecidesTheRandomColours) {
    const std::string path = Write();  // every next blob random
    const CliResult a = RunCli({"play", path, "2", "--keys", "!!!", "--seed", "42"});
    const CliResult b = RunCli({"play", path, "2", "--keys=!!!", "--seed=42"});
    const CliResult other = RunCli({"play", path, "2", "--keys", "!!!", "--seed", "43"});
    EXPECT_EQ(a.ExitCode, 0);
    EXPECT_EQ(other.ExitCode, 0);
    EXPECT_EQ(a.Out, b.Out);
    EXPECT_EQ(std::count(a.Out.begin(), a.Out.end(), '\n'), 3);
    EXPECT_EQ(std::count(other.Out.begin(), other.Out.end(), '\n'), 3);
    EXPECT_NE(a.Out, other.Out);
}

// A two-link chain on the second landing: the first link takes garbage along, the second
// hits a hard blob once, which stays as garbage. The first pair only lands aside.
TEST_F(PlayCliTest, ChainWithGarbageAndHardBlobOverTwoLandings) {
    PaintField(P(), {"G.....",          // row 11
                     "G.....",          // row 12
                     "R.o...",          // row 13
                     "RRGH.."});        // row 14
    P().QuestType = QuestKind::Chains;  // chain of two
    P().QuestNum = 2;
    SetNextPairs(P(), {"YY", "GR"});
    const CliResult result = RunCli({"play", Write(), "2", "--keys", "RRR! L!"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Out,
              PlainLandingHead(1) +
                  "\"remaining\":[10,3,0,2,3,0,2],\"judgement\":0,\"outcome\":\"continue\"," +
                  FieldJson({"f400000f", "f400000f", "f108003f", "f114903f"}) +
                  "}\n"
                  "{\"move\":2,\"steps\":["
                  "{\"erased\":[4,4,0,0,0,0,1],\"colours\":1,\"places\":1,\"maxGroup\":4,"
                  "\"judgement\":0},"
                  "{\"erased\":[4,0,0,0,4,0,0],\"colours\":1,\"places\":1,\"maxGroup\":4,"
                  "\"judgement\":0}],"
                  "\"chain\":2,\"erased\":[8,4,0,0,4,0,1],\"remaining\":[3,0,0,2,0,0,1],"
                  "\"judgement\":1,\"outcome\":\"success\"," +
                  FieldJson({"f000003f", "f000803f"}) + "}\n");
}

// The first key pressed after a landing is captured; a Down captured so does nothing.
// Twelve Downs land the first pair (eleven rows, then the refused move); the second pair
// needs nine rows and the refused move, plus the swallowed first press.
TEST_F(PlayCliTest, FirstDownAfterALandingIsSwallowed) {
    SetNextPairs(P(), {"RB", "YG"});
    const std::string path = Write();
    const std::string first = "DDDDDDDDDDDD";
    const std::string landing1 =
        PlainLandingHead(1) +
        "\"remaining\":[2,1,1,0,0,0,0],\"judgement\":0,\"outcome\":\"continue\"," +
        FieldJson({"f001000f", "f002000f"}) + "}\n";
    const CliResult tenMore = RunCli({"play", path, "2", "--keys", first + "DDDDDDDDDD"});
    EXPECT_EQ(tenMore.Out, landing1);
    const CliResult elevenMore = RunCli({"play", path, "2", "--keys", first + "DDDDDDDDDDD"});
    EXPECT_EQ(elevenMore.Out,
              landing1 + PlainLandingHead(2) +
                  "\"remaining\":[4,1,1,1,1,0,0],\"judgement\":0,\"outcome\":\"continue\"," +
                  FieldJson({"f003000f", "f004000f", "f001000f", "f002000f"}) + "}\n");
}

// Iron in columns 2 and 4 from row 2 down leaves a one-column shaft. A failed turn of the
// first pair leaves the quick turn pending across its landing; the second pair's failed
// turn then swaps its colours (with QTurn on only).
TEST_F(PlayCliTest, QuickTurnPendingSurvivesALanding) {
    PaintField(P(), Picture(13, ".I.I.."));
    SetNextPairs(P(), {"RB", "YG"});
    for (bool qTurn : {true, false}) {
        rules_.QTurn = qTurn;
        const CliResult result = RunCli({"play", Write(), "2", "--keys", "X! X!"});
        const std::string shaft = "f0a0a00f";
        // With the quick turn the green pivot rests above the yellow blob.
        const std::string row11 = qTurn ? "f0a4a00f" : "f0a3a00f";
        const std::string row12 = qTurn ? "f0a3a00f" : "f0a4a00f";
        std::string hidden = "\"field\":[\"e000000e\",\"e000000e\",\"e0a0a00e\"";
        std::string expected =
            PlainLandingHead(1) +
            "\"remaining\":[2,1,1,0,0,0,0],\"judgement\":0,\"outcome\":\"continue\"," + hidden;
        for (int row = 3; row <= 12; ++row)
            expected += ",\"" + shaft + "\"";
        expected += ",\"f0a1a00f\",\"f0a2a00f\",\"ffffffff\"]}\n" + PlainLandingHead(2) +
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
    rules_.NextLimit = false;
    P().Limit = 1;
    P().QuestType = QuestKind::DropCount;
    P().QuestNum = 6;
    SetNextPairs(P(), {"BR"});
    const CliResult result = RunCli({"play", Write(), "2", "--keys", "!!!!"});
    const std::string field = FieldJson({"f002000f", "f001000f"});
    std::string expected;
    for (int move = 1; move <= 3; ++move) {
        expected += PlainLandingHead(move) + "\"remaining\":[2,1,1,0,0,0,0],\"judgement\":" +
                    (move == 3 ? "1,\"outcome\":\"success\"," : "0,\"outcome\":\"continue\",") +
                    field + "}\n";
    }
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Out, expected);
}

// Column 3 is filled up to row 3 by the landing: a met condition succeeds unless BatanQ is
// on; an unmet one fails either way.
TEST_F(PlayCliTest, BlockedSpawnDecidesWithBatanQ) {
    PaintField(P(), {"..R...", "..B...", "..R...", "..B...", "..R...", "..B...", "..R...", "..B...",
                     "..R...", "..B..."});  // rows 5..14
    SetNextPairs(P(), {"YG"});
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
        P().QuestType = KindFromCode(c.Kind);
        P().QuestNum = 2;  // kind 0: two blobs dropped
        rules_.BatanQ = c.BatanQ;
        const CliResult result = RunCli({"play", Write(), "2", "--keys", "!L!"});
        EXPECT_EQ(result.Out, PlainLandingHead(1) + "\"remaining\":[12,5,5,1,1,0,0]," +
                                  std::string(c.Tail) +
                                  FieldJson({"f003000f", "f004000f", "f001000f", "f002000f",
                                             "f001000f", "f002000f", "f001000f", "f002000f",
                                             "f001000f", "f002000f", "f001000f", "f002000f"}) +
                                  "}\n")
            << "kind " << c.Kind << " BatanQ " << c.BatanQ;
    }
}

// Three reds hang in row 12; the first pair's red second blob completes the row in the
// air. With Float on the row is erased before anything falls; with it off the reds fall
// first and come apart.
TEST_F(PlayCliTest, FloatDecidesTheFirstLanding) {
    PaintField(P(), {"RRR...", "......", "BB.G.."});  // rows 12..14
    SetNextPairs(P(), {"RY"});
    struct Case {
        bool Float;
        std::string Line;
    };
    const Case cases[] = {
        {true,
         "{\"move\":1,\"steps\":[{\"erased\":[4,4,0,0,0,0,0],\"colours\":1,\"places\":1,"
         "\"maxGroup\":4,\"judgement\":0}],\"chain\":1,\"erased\":[4,4,0,0,0,0,0],"
         "\"remaining\":[4,0,2,1,1,0,0],\"judgement\":0,\"outcome\":\"continue\"," +
             FieldJson({"f000300f", "f220400f"}) + "}\n"},
        {false, PlainLandingHead(1) +
                    "\"remaining\":[8,4,2,1,1,0,0],\"judgement\":0,\"outcome\":\"continue\"," +
                    FieldJson({"f000100f", "f110300f", "f221400f"}) + "}\n"},
    };
    for (const Case& c : cases) {
        rules_.Float = c.Float;
        const CliResult result = RunCli({"play", Write(), "2", "--keys", "R!"});
        EXPECT_EQ(result.Out, c.Line) << "Float " << c.Float;
    }
}

// Iron fills column 3 from row 4 and column 4 from row 3. Four counter-clockwise turns
// lift the pair (pivot row 2, second row 1) and a move right puts it on column 4, where
// it lands with its second blob in row 1.
TEST_F(PlayCliTest, Line14DecidesTheSecondBlobInRow1) {
    Picture rows(12, "..II..");  // rows 3..14
    rows[0] = "...I..";
    PaintField(P(), rows);
    SetNextPairs(P(), {"RB"});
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
        rules_.Line14 = static_cast<Line14Rule>(c.Line14);
        const CliResult result = RunCli({"play", Write(), "2", "--keys", "ZZZZR!"});
        std::string expected =
            PlainLandingHead(1) + "\"remaining\":" + c.Remaining +
            ",\"judgement\":0,\"outcome\":\"continue\",\"field\":[\"e000000e\",\"" + c.Row1 +
            "\",\"e000200e\",\"f000a00f\"";
        for (int row = 4; row <= 14; ++row)
            expected += ",\"f00aa00f\"";
        expected += ",\"ffffffff\"]}\n";
        EXPECT_EQ(result.Out, expected) << "Line14 " << c.Line14;
    }
}

TEST_F(PlayCliTest, GiveUpAfterALandingNamesTheMoveInPlay) {
    SetNextPairs(P(), {"RB"});
    const CliResult result = RunCli({"play", Write(), "2", "--keys", "!E!"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Out,
              PlainLandingHead(1) +
                  "\"remaining\":[2,1,1,0,0,0,0],\"judgement\":0,\"outcome\":\"continue\"," +
                  FieldJson({"f001000f", "f002000f"}) + "}\n{\"giveUp\":true,\"move\":2}\n");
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

// Gravity, group scan, erase steps and chains on small drawn fields.
#include <gtest/gtest.h>

#include "rig.h"

namespace zeka::test {
namespace {

struct SettleCase {
    const char* Name;
    bool InvErase;
    Picture Before;  // bottom row is row 14
    Picture After;   // same rows
    CountRow Erased;
    int Chain;
};

class SettleTest : public testing::TestWithParam<SettleCase> {};

TEST_P(SettleTest, ChainLeavesFieldAndCounts) {
    const SettleCase& c = GetParam();
    Rig rig(c.Before);
    rig.Rules.InvErase = c.InvErase;
    PlayState& state = rig.Load();
    rules::ResolvePlacement(state, *rig.Setup, rig.Field, false);
    EXPECT_EQ(FieldPicture(state.PlayField, kLastVisibleRow + 1 - static_cast<int>(c.After.size())),
              c.After);
    EXPECT_EQ(state.Counters.Erased, c.Erased);
    EXPECT_EQ(state.Counters.ChainCount, c.Chain);
}

// Rows 2..14: `top` from row 2 down, blank rows, then `bottom` down to row 14.
Picture FromRow2(const Picture& top, const Picture& bottom) {
    Picture rows = top;
    rows.resize(kLastVisibleRow - kFirstEditableRow + 1 - bottom.size(), "......");
    rows.insert(rows.end(), bottom.begin(), bottom.end());
    return rows;
}

// Erased: total (colours only), R, B, Y, G, P, garbage.
const SettleCase kSettleCases[] = {
    {"LShapeIsErased",
     false,
     {"R.....", "R.....", "RR...."},
     {"......", "......", "......"},
     {4, 4, 0, 0, 0, 0, 0},
     1},
    {"ThreeStay", false, {"R.....", "RR...."}, {"R.....", "RR...."}, {0, 0, 0, 0, 0, 0, 0}, 0},
    {"CornersDoNotConnect",
     false,
     {".RR...", "R.....", "R....."},
     {".RR...", "R.....", "R....."},
     {0, 0, 0, 0, 0, 0, 0},
     0},
    {"TopOfLineInRow2IsNotCountedWithInvEraseOff",
     false,
     // the red line is rows 2..5 with garbage beside row 2 and row 3
     FromRow2({"oR....", "oR....", ".R....", ".R...."}, {"BBBG.."}),
     FromRow2({"oR....", "oR....", ".R....", ".R...."}, {"BBBG.."}),
     {0, 0, 0, 0, 0, 0, 0},
     0},
    {"HiddenGarbageBesideAnErasedBlobStaysAndFalls",
     false,
     FromRow2({".o....", ".R....", ".R....", ".R....", ".R...."}, {"BBBG.."}),
     FromRow2({}, {".o....", "BBBG.."}),
     {4, 4, 0, 0, 0, 0, 0},
     1},
    {"InvEraseTakesTheHiddenRowIntoTheGroup",
     true,
     FromRow2({"oR....", "oR....", ".R....", ".R...."}, {"BBBG.."}),
     FromRow2({}, {"BBBG.."}),
     {4, 4, 0, 0, 0, 0, 2},
     1},
    {"GarbageTouchingTwoGroupsIsErasedOnce",
     false,
     {"RRoBB.", "RRoBB."},
     {"......", "......"},
     {8, 4, 4, 0, 0, 0, 2},
     1},
    {"HardHitOnceBecomesGarbage",
     false,
     {"H.....", "RRRR.."},
     {"......", "o....."},
     {4, 4, 0, 0, 0, 0, 0},
     1},
    {"HardHitTwiceIsErasedAndCountedOnce",
     false,
     {"R.....", "RH....", "RR...."},
     {"......", "......", "......"},
     {4, 4, 0, 0, 0, 0, 1},
     1},
    {"IronStaysFallsAndIsNotCounted",
     false,
     {"I.....", "R.....", "RRR..."},
     {"......", "......", "I....."},
     {4, 4, 0, 0, 0, 0, 0},
     1},
    {"WallTileHoldsWhatStandsOnIt",
     false,
     {".Y.G..", ".#.G..", "....G.", "RRRRG."},
     {".Y....", ".#....", "......", "......"},
     {8, 4, 0, 0, 4, 0, 0},
     2},
    {"ChainOfThreeCountsColoursAndGarbageApart",
     false,
     {"YY....", "BBY...", "RRB...", "BRRYo."},
     {"......", "......", "......", "......"},
     {12, 4, 4, 4, 0, 0, 1},
     3},
};

INSTANTIATE_TEST_SUITE_P(Fields, SettleTest, testing::ValuesIn(kSettleCases),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST(MechanicsTest, PlacesAndColoursAtOnce) {
    struct Case {
        Picture Field;
        int Places;
        int Colours;
    };
    const Case cases[] = {
        {{"RR..RR", "RR..RR"}, 2, 1},
        {{"RR..BB", "RR..BB"}, 2, 2},
    };
    for (const Case& c : cases) {
        Rig rig(c.Field);
        PlayState& state = rig.Load();
        rules::ResolvePlacement(state, *rig.Setup, rig.Field, false);
        ASSERT_EQ(rig.Field.Steps.size(), 1u);
        EXPECT_EQ(rig.Field.Steps[0].Counters.PlacesAtOnce, c.Places);
        EXPECT_EQ(rig.Field.Steps[0].Counters.ColoursAtOnce, c.Colours);
        // The step reset follows the judgement.
        EXPECT_EQ(state.Counters.PlacesAtOnce, 0);
        EXPECT_EQ(state.Counters.ColoursAtOnce, 0);
    }
}

// Codes that a file may bring into a field besides the editor's: 6, 7, 11 and 12 group by
// their own code but have no colour to count under; a hit-hard mark (13) counts as garbage,
// never groups, and leaves the first erase step as garbage even when nothing hit it.
TEST(MechanicsTest, ForeignCodesGroupWithoutColourCounts) {
    for (char symbol : {'?', '7', 'k', 'x'}) {
        Rig rig({"h.....", "......", std::string(4, symbol) + "o."});
        PlayState& state = rig.Load();
        EXPECT_EQ(state.Counters.Remaining, (CountRow{2, 0, 0, 0, 0, 0, 2})) << symbol;
        rules::ResolvePlacement(state, *rig.Setup, rig.Field, false);
        ASSERT_EQ(rig.Field.Steps.size(), 1u) << symbol;
        const PlayCounters& step = rig.Field.Steps[0].Counters;
        EXPECT_EQ(step.PlacesAtOnce, 1) << symbol;
        EXPECT_EQ(step.ColoursAtOnce, 0) << symbol;
        EXPECT_EQ(step.MaxGroup, 4) << symbol;
        EXPECT_EQ(step.StepErased, (CountRow{0, 0, 0, 0, 0, 0, 1})) << symbol;
        EXPECT_EQ(FieldPicture(state.PlayField, 12), (Picture{"......", "......", "o....."}))
            << symbol;
    }
    Rig marks({"hhhh.."});
    PlayState& state = marks.Load();
    rules::ResolvePlacement(state, *marks.Setup, marks.Field, false);
    EXPECT_TRUE(marks.Field.Steps.empty());
    EXPECT_EQ(state.Counters.Remaining, (CountRow{4, 0, 0, 0, 0, 0, 4}));
}

TEST(MechanicsTest, MaxGroupPersistsUntilAnEraseStepCompletes) {
    Rig rig({"......", "BBB..."});
    PlayState& state = rig.Load();
    const auto resolve = [&] { rules::ResolvePlacement(state, *rig.Setup, rig.Field, false); };
    resolve();
    EXPECT_EQ(state.Counters.MaxGroup, 3);
    state.PlayField[13][6] = Cell::Red;  // a landing with a single blob
    resolve();
    EXPECT_EQ(state.Counters.MaxGroup, 3);
    state.PlayField[13][1] = Cell::Blue;  // completes four: scanned, erased, then reset
    resolve();
    ASSERT_EQ(rig.Field.Steps.size(), 1u);
    EXPECT_EQ(rig.Field.Steps[0].Counters.MaxGroup, 4);
    EXPECT_EQ(state.Counters.MaxGroup, 1);  // the closing scan saw the lone red
}

TEST(MechanicsTest, ConnectHitForKind11IsSetBySmallGroupsAndKeptUntilStepEnd) {
    Rig rig({"GG....", "RRRR.."});
    rig.Problem.QuestType = QuestKind::Connect;
    rig.Problem.QuestNum = 2;
    PlayState& state = rig.Load();
    rules::ResolvePlacement(state, *rig.Setup, rig.Field, false);
    ASSERT_EQ(rig.Field.Steps.size(), 1u);
    EXPECT_EQ(rig.Field.Steps[0].Verdict, Judgement::Met);
}

TEST(MechanicsTest, GravityMovesAStackOneRowPerPass) {
    Rig rig({"R.....", "B.....", "Y.....", "......", "......", "......"});
    PlayState& state = rig.Load();
    rules::ApplyGravity(state, rig.Field);
    EXPECT_EQ(FieldPicture(state.PlayField, 9),
              (Picture{"......", "......", "......", "R.....", "B.....", "Y....."}));
    // Three moving passes and the final empty pass, each followed by a 30 ms pause.
    EXPECT_EQ(rig.Field.Pauses[30], 4);
    EXPECT_EQ(rig.Field.Pauses[180], 1);
}

TEST(MechanicsTest, RemainingCountsHiddenRowsOnlyWithInvCount) {
    for (bool invCount : {false, true}) {
        Rig rig;
        rig.Problem.Field[FieldIndex(1, 4)] = Cell::Red;
        rig.Problem.Field[FieldIndex(14, 2)] = Cell::Hard;
        rig.Problem.Field[FieldIndex(14, 3)] = Cell::Iron;
        rig.Rules.InvCount = invCount;
        TestRun& run = rig.Make();
        const std::int16_t red = invCount ? 1 : 0;
        EXPECT_EQ(run.Play().Counters.Remaining,
                  (CountRow{static_cast<std::int16_t>(red + 1), red, 0, 0, 0, 0, 1}));
    }
}

TEST(MechanicsTest, FloatErasesAGroupInTheAirBeforeTheFirstFall) {
    // Three reds hang in row 12; the first pair's red completes the row. Falling, the
    // reds would land at uneven heights and break apart.
    for (bool floatOn : {false, true}) {
        Rig rig({"RRR...", "......", "BB.G.."});
        rig.Rules.Float = floatOn;
        PlayState& state = rig.Load();
        state.PlayField[12][4] = Cell::Red;
        rules::ResolvePlacement(state, *rig.Setup, rig.Field, true);
        const Picture expected =
            floatOn ? Picture{"......", "......", "BB.G.."} : Picture{"......", "RR.R..", "BBRG.."};
        EXPECT_EQ(FieldPicture(state.PlayField, 12), expected) << "Float " << floatOn;
        EXPECT_EQ(state.Counters.Erased[0], floatOn ? 4 : 0);
    }
}

}  // namespace
}  // namespace zeka::test

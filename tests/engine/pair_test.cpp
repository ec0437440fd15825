// The falling pair: spawn, moves, turns, quick turn, placement and the keys.
#include <gtest/gtest.h>

#include "rig.h"

namespace zeka::test {
namespace {

// Next pair "RB" is upper red, lower blue. The lower blue becomes the pivot at column 3, row 3,
// and DY -1 puts the red second one row above it. Go has already taken the first move and started
// the fall timer.
TEST(PairTest, SpawnPutsTheLowerBlobAsPivotInRow3) {
    Rig rig;
    rig.SetNext({"RB"});
    TestRun& run = rig.Make();
    run.Go();
    EXPECT_EQ(run.Play().MoveCount, 1);
    EXPECT_EQ(run.Play().Pair.X, 3);
    EXPECT_EQ(run.Play().Pair.Y, 3);
    EXPECT_EQ(run.Play().Pair.DX, 0);
    EXPECT_EQ(run.Play().Pair.DY, -1);
    EXPECT_EQ(run.Play().Pair.PivotColour, Cell::Blue);
    EXPECT_EQ(run.Play().Pair.SecondColour, Cell::Red);
    EXPECT_TRUE(rig.Timer.Running);
}

// Five presses from column 3 stop at column 6, the last play column. Turning there would put the
// second in the wall, so the turn moves the pivot one column left and leaves the second lying on
// its right.
TEST(PairTest, TurnAgainstTheRightWallPushesThePairLeft) {
    Rig rig;
    TestRun& run = rig.Make();
    run.Go();
    Press(run, PlayKey::Right, 5);  // stops at column 6
    ASSERT_EQ(run.Play().Pair.X, 6);
    Press(run, PlayKey::X);
    EXPECT_EQ(run.Play().Pair.X, 5);
    EXPECT_EQ(run.Play().Pair.DX, 1);
    EXPECT_EQ(run.Play().Pair.DY, 0);
}

// Eleven falls take the lying pair from row 3 to row 14 without a landing. Turning there would put
// the second in row 15, so the pair is raised one row and the second ends at row 14, under the
// pivot.
TEST(PairTest, TurnIntoTheGroundLiftsALyingPairUpright) {
    Rig rig;
    TestRun& run = rig.Make();
    run.Go();
    Press(run, PlayKey::X);  // lying, second to the right
    for (int i = 0; i < 11; ++i)
        run.AutoFall();
    ASSERT_EQ(run.Play().Pair.Y, 14);
    ASSERT_TRUE(rig.Trace.Landings.empty());
    Press(run, PlayKey::X);
    EXPECT_EQ(run.Play().Pair.Y, 13);
    EXPECT_EQ(run.Play().Pair.DX, 0);
    EXPECT_EQ(run.Play().Pair.DY, 1);
}

TEST(PairTest, QuickTurnInAShaftSwapsColoursOnlyWithQTurn) {
    // Iron walls at columns 2 and 4 from row 2 down make a one-column shaft at column 3.
    Picture shaft(13, ".I.I..");
    for (bool qTurn : {false, true}) {
        Rig rig(shaft);
        rig.SetNext({"RB"});
        rig.Rules.QTurn = qTurn;
        TestRun& run = rig.Make();
        run.Go();
        Press(run, PlayKey::Right);  // column 3 is the shaft: the pair cannot leave it
        // The first turn inside the shaft is refused, so colours and the upright position stay as
        // spawned.
        Press(run, PlayKey::X);
        EXPECT_EQ(run.Play().Pair.PivotColour, Cell::Blue);
        EXPECT_EQ(run.Play().Pair.DY, -1);
        Press(run, PlayKey::Down);  // a move in between keeps the pending quick turn
        // This second turn completes the quick turn only when QTurn is set. Otherwise nothing
        // changes and the pair keeps row 4 from the Down.
        Press(run, PlayKey::Z);
        EXPECT_EQ(run.Play().Pair.X, 3);
        if (qTurn) {
            // Pivot (blue) now above, second (red) below, in the same two cells.
            EXPECT_EQ(run.Play().Pair.Y, 3);
            EXPECT_EQ(run.Play().Pair.DY, 1);
        } else {
            EXPECT_EQ(run.Play().Pair.Y, 4);
            EXPECT_EQ(run.Play().Pair.DY, -1);
        }
    }
}

// The blue pivot lands on the floor at column 3 while the red second stops on the green at row 13,
// so the pair splits. The split is paused 40 ms once.
TEST(PairTest, LyingPairSplitsOverUnevenGround) {
    Rig rig({"...G.."});
    rig.SetNext({"RB"});
    TestRun& run = rig.Make();
    run.Go();
    Press(run, PlayKey::X);  // second (red) at column 4
    rig.FallUntilLanded();
    EXPECT_EQ(FieldPicture(rig.Trace.Landings[0].Field, 13), (Picture{"...R..", "..BG.."}));
    EXPECT_EQ(rig.View.Pauses[40], 1);
}

TEST(PairTest, Line14DecidesWhetherTheSecondBlobVanishes) {
    struct Case {
        int Line14;
        int SecondRow;
        bool Vanishes;
    };
    // Each case is {Line14, second's row, vanishes}. With rule 1 the second vanishes in rows 0 and
    // 1, with rule 2 only in row 0, and rules 0 and 3 keep it in the rows tried.
    const Case cases[] = {{0, 0, false}, {0, 1, false}, {1, 0, true},  {1, 1, true},
                          {1, 2, false}, {2, 0, true},  {2, 1, false}, {3, 0, false}};
    for (const Case& c : cases) {
        Rig rig;
        rig.Rules.Line14 = static_cast<Line14Rule>(c.Line14);
        PlayState& state = rig.Load();
        const int pivotRow = c.SecondRow + 1;
        // Iron fills column 3 below the pivot, so the pair rests where it is put and PlacePair
        // returns the second's row.
        for (int row = pivotRow + 1; row <= kLastVisibleRow; ++row)
            state.PlayField[row][3] = Cell::Iron;
        state.Pair =
            ActivePair{3, static_cast<std::int16_t>(pivotRow), 0, -1, Cell::Blue, Cell::Red};
        EXPECT_EQ(rules::PlacePair(state, *rig.Setup, rig.Field), c.SecondRow);
        EXPECT_EQ(state.PlayField[c.SecondRow][3], c.Vanishes ? Cell::Blank : Cell::Red)
            << "Line14 " << c.Line14 << " row " << c.SecondRow;
        EXPECT_EQ(state.PlayField[pivotRow][3], Cell::Blue);
    }
}

TEST(PairTest, ARestingPairLandsOnlyWhenADownwardMoveIsRefused) {
    Rig rig;
    TestRun& run = rig.Make();
    run.Go();
    for (int i = 0; i < 11; ++i)
        run.AutoFall();
    ASSERT_EQ(run.Play().Pair.Y, 14);
    // A pair resting on the floor can still move sideways without landing.
    Press(run, PlayKey::Left);
    EXPECT_EQ(run.Play().Pair.X, 2);
    EXPECT_TRUE(rig.Trace.Landings.empty());
    Press(run, PlayKey::Down);
    // Only the refused Down lands it, and the next pair then enters as move 2.
    ASSERT_EQ(rig.Trace.Landings.size(), 1u);
    EXPECT_EQ(run.Play().PlayField[14][2], rig.Trace.Landings[0].Field[14][2]);
    EXPECT_EQ(run.Play().MoveCount, 2);
}

TEST(PairTest, DownHeldAcrossALandingDoesNotPushTheNewPair) {
    Rig rig;
    TestRun& run = rig.Make();
    run.Go();
    for (int i = 0; i < 11; ++i)
        run.AutoFall();
    run.KeyDown(PlayKey::Down);  // lands the pair; the key stays down
    ASSERT_EQ(rig.Trace.Landings.size(), 1u);
    run.KeyDown(PlayKey::Down);  // auto-repeat
    run.KeyDown(PlayKey::Down);
    EXPECT_EQ(run.Play().Pair.Y, 3);
    run.KeyUp(PlayKey::Down);
    run.KeyDown(PlayKey::Down);
    EXPECT_EQ(run.Play().Pair.Y, 4);
}

TEST(PairTest, FirstKeyAfterALandingIsCapturedButStillActs) {
    Rig rig;
    TestRun& run = rig.Make();
    run.Go();
    // Eleven falls reach row 14, and the twelfth is refused and lands the pair.
    for (int i = 0; i < 12; ++i)
        run.AutoFall();
    ASSERT_EQ(rig.Trace.Landings.size(), 1u);
    run.KeyDown(PlayKey::Left);
    EXPECT_EQ(run.Play().Pair.X, 2);
    run.KeyDown(PlayKey::Down);  // Left is still held: Down is not the captured key
    EXPECT_EQ(run.Play().Pair.Y, 4);
}

TEST(PairTest, FallTimerMovesThePairEveryFallSpeedTicks) {
    struct Case {
        int Speed;
        int TicksPerRow;
    };
    // Speeds 1 and 0 both give one tick per row, while speed 10 gives ten.
    for (const Case c : {Case{10, 10}, Case{1, 1}, Case{0, 1}}) {
        Rig rig;
        TestRun& run = rig.Make(c.Speed);
        run.Go();
        for (int i = 1; i < c.TicksPerRow; ++i)
            run.TimerTick();
        EXPECT_EQ(run.Play().Pair.Y, 3) << "speed " << c.Speed;
        run.TimerTick();
        EXPECT_EQ(run.Play().Pair.Y, 4) << "speed " << c.Speed;
        // The tick count starts again after each row moved.
        EXPECT_EQ(run.Play().FallTick, 0);
    }
}

}  // namespace
}  // namespace zeka::test

// The next queue: stored pairs, the limit, revealing random blobs, the labels.
#include <algorithm>

#include <gtest/gtest.h>

#include "rig.h"

namespace zeka::test {
namespace {

TEST(QueueTest, PairsFromTheLimitOnAreBlankThenRandomAfterTheSixteenth) {
    Rig rig;
    rig.SetNext({"RB", "GY", "PR", "BB"});
    rig.Problem.Limit = 3;
    // With limit 3 and NextLimit off, the first three stored pairs are queued as written (upper,
    // lower), every later position is blank, and the stored fourth pair never appears.
    rig.Rules.NextLimit = false;
    PlayState& state = rig.Load();
    EXPECT_EQ(state.Queue[0], (QueuePair{Cell::Red, Cell::Blue}));
    EXPECT_EQ(state.Queue[2], (QueuePair{Cell::Purple, Cell::Red}));
    for (int p = 3; p < kQueuePositions; ++p)
        EXPECT_EQ(state.Queue[p], QueuePair{});
    // After sixteen takes, move 16 is still blank, and the seventeenth take is the first to draw a
    // random pair.
    for (int move = 1; move <= 16; ++move)
        rules::TakeNextPair(state, *rig.Setup, rig.Random);
    EXPECT_EQ(state.Pair.PivotColour, Cell::Blank);  // move 16
    rules::TakeNextPair(state, *rig.Setup, rig.Random);
    EXPECT_GE(state.Pair.PivotColour, Cell::Red);  // move 17: random, revealed
    EXPECT_LE(state.Pair.PivotColour, Cell::Purple);
}

TEST(QueueTest, NextViewDecidesHowFarAheadRandomBlobsAreRevealed) {
    struct Case {
        int NextView;
        int RevealedAtStart;
    };
    // NextView sets how many queue positions start revealed, and 255 is clipped to the sixteen
    // positions.
    for (const Case c : {Case{1, 1}, Case{16, 16}, Case{255, 16}, Case{0, 0}}) {
        Rig rig;  // every stored blob is random
        rig.Rules.NextView = static_cast<std::int16_t>(c.NextView);
        PlayState& state = rig.Load();
        for (int p = 0; p < kQueuePositions; ++p) {
            EXPECT_EQ(state.Queue[p].Upper != Cell::Random, p < c.RevealedAtStart)
                << "NextView " << c.NextView << " position " << p;
        }
        rules::TakeNextPair(state, *rig.Setup, rig.Random);
        // The pair in play always has colours, with NextView 0 revealed as it enters.
        EXPECT_NE(state.Pair.PivotColour, Cell::Random) << "NextView " << c.NextView;
        EXPECT_NE(state.Pair.SecondColour, Cell::Random);
        // After one take the queue has shifted, so the last revealed position, NextView - 1 capped
        // by the queue length, must have been revealed anew. For NextView 0 there is no such
        // position to check.
        const int frontier = std::min(c.NextView, kQueuePositions) - 1;
        if (frontier >= 0) {
            EXPECT_NE(state.Queue[frontier].Lower, Cell::Random);
        }
        if (c.NextView == 1) {
            EXPECT_EQ(state.Queue[1].Lower, Cell::Random);
        }
    }
}

TEST(QueueTest, RandomBlobsTakeOnlyAllowedColours) {
    Rig rig;
    // Only the fourth flag is set, and every queued blob comes out green.
    rig.Problem.RandomCol = {false, false, false, true, false};
    TestRun& run = rig.Make();
    for (const QueuePair& pair : run.Play().Queue) {
        EXPECT_EQ(pair.Upper, Cell::Green);
        EXPECT_EQ(pair.Lower, Cell::Green);
    }
}

TEST(QueueTest, NoAllowedColourDrawsFromAllFive) {
    Rig rig;
    // With no colour allowed, the draw uses red to purple. Seeing at least two colours shows it is
    // not stuck on one.
    rig.Problem.RandomCol = {};
    TestRun& run = rig.Make();
    std::array<int, 6> seen{};
    for (const QueuePair& pair : run.Play().Queue) {
        ASSERT_GE(pair.Upper, Cell::Red);
        ASSERT_LE(pair.Upper, Cell::Purple);
        ++seen[static_cast<std::size_t>(pair.Upper)];
    }
    EXPECT_GT(std::count_if(seen.begin(), seen.end(), [](int n) { return n > 0; }), 1);
}

TEST(QueueTest, ShownPairsAndMoveNumbersFollowTheLimit) {
    Rig rig;
    rig.Problem.Limit = 12;
    TestRun& run = rig.Make();
    run.Go();
    // At move 1 with limit 12, the labels list moves 2 to 12 in eight three-character slots per
    // 24-character label.
    EXPECT_EQ(run.MoveNumberLabel(0), " 2  3  4  5  6  7  8  9 ");
    EXPECT_EQ(run.MoveNumberLabel(1), "10 11 12                ");
    EXPECT_EQ(run.QueueShownPairs(), 12);
    PlayState state = run.Play();
    state.MoveCount = 12;
    // At the limit only one pair is shown and the label is blank. Past the limit, all 16 positions
    // are shown again.
    EXPECT_EQ(rules::QueueShownPairs(state, run.Setup()), 1);
    EXPECT_EQ(rules::MoveNumberLabel(state, run.Setup(), 0), std::string(24, ' '));
    state.MoveCount = 13;
    EXPECT_EQ(rules::QueueShownPairs(state, run.Setup()), 16);
}

}  // namespace
}  // namespace zeka::test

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
    rig.Rules.NextLimit = false;
    TestRun& run = rig.Make();
    EXPECT_EQ(run.Queue[0], (QueuePair{Cell::Red, Cell::Blue}));
    EXPECT_EQ(run.Queue[2], (QueuePair{Cell::Purple, Cell::Red}));
    for (int p = 3; p < kQueuePositions; ++p)
        EXPECT_EQ(run.Queue[p], QueuePair{});
    for (int move = 1; move <= 16; ++move)
        run.TakeNextPair();
    EXPECT_EQ(run.Pair.PivotColour, Cell::Blank);  // move 16
    run.TakeNextPair();
    EXPECT_GE(run.Pair.PivotColour, Cell::Red);  // move 17: random, revealed
    EXPECT_LE(run.Pair.PivotColour, Cell::Purple);
}

TEST(QueueTest, NextViewDecidesHowFarAheadRandomBlobsAreRevealed) {
    struct Case {
        int NextView;
        int RevealedAtStart;
    };
    for (const Case c : {Case{1, 1}, Case{16, 16}, Case{255, 16}, Case{0, 0}}) {
        Rig rig;  // every stored blob is random
        rig.Rules.NextView = static_cast<std::int16_t>(c.NextView);
        TestRun& run = rig.Make();
        for (int p = 0; p < kQueuePositions; ++p) {
            EXPECT_EQ(run.Queue[p].Upper != Cell::Random, p < c.RevealedAtStart)
                << "NextView " << c.NextView << " position " << p;
        }
        run.TakeNextPair();
        // The pair in play always has colours, with NextView 0 revealed as it enters.
        EXPECT_NE(run.Pair.PivotColour, Cell::Random) << "NextView " << c.NextView;
        EXPECT_NE(run.Pair.SecondColour, Cell::Random);
        const int frontier = std::min(c.NextView, kQueuePositions) - 1;
        if (frontier >= 0) {
            EXPECT_NE(run.Queue[frontier].Lower, Cell::Random);
        }
        if (c.NextView == 1) {
            EXPECT_EQ(run.Queue[1].Lower, Cell::Random);
        }
    }
}

TEST(QueueTest, RandomBlobsTakeOnlyAllowedColours) {
    Rig rig;
    rig.Problem.RandomCol = {false, false, false, true, false};
    TestRun& run = rig.Make();
    for (const QueuePair& pair : run.Queue) {
        EXPECT_EQ(pair.Upper, Cell::Green);
        EXPECT_EQ(pair.Lower, Cell::Green);
    }
}

TEST(QueueTest, NoAllowedColourDrawsFromAllFive) {
    Rig rig;
    rig.Problem.RandomCol = {};
    TestRun& run = rig.Make();
    std::array<int, 6> seen{};
    for (const QueuePair& pair : run.Queue) {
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
    EXPECT_EQ(run.MoveNumberLabel(0), " 2  3  4  5  6  7  8  9 ");
    EXPECT_EQ(run.MoveNumberLabel(1), "10 11 12                ");
    EXPECT_EQ(run.QueueShownPairs(), 12);
    run.MoveCount = 12;
    EXPECT_EQ(run.QueueShownPairs(), 1);
    EXPECT_EQ(run.MoveNumberLabel(0), std::string(24, ' '));
    run.MoveCount = 13;
    EXPECT_EQ(run.QueueShownPairs(), 16);
}

}  // namespace
}  // namespace zeka::test

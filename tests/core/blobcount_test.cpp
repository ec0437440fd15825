#include "core/blobcount.h"

#include <gtest/gtest.h>

#include "fieldpicture.h"

namespace zeka {
namespace {

using test::PaintField;
using test::SetNextPairs;

using Row = std::array<int, kCountColumns>;  // red blue yellow green purple garbage

struct CountCase {
    const char* Name;
    bool InvCount;
    std::int16_t Limit;
    Row Field;
    Row Next;
    int NextBlank;
};

// Rows 0..14 of columns 1..6: a red blob in hidden row 1 and one in row 2; below them
// every kind of cell that is or is not counted. Next pairs: red/blue, yellow/blank,
// green/random, purple/purple, then blank pairs.
Problem Sample() {
    Problem problem;
    PaintField(problem, {
                            "......",  // 0
                            "R.....",  // 1
                            "R.....",  // 2
                            "RB....",  // 3
                            "YGP...",  // 4
                            "oHh...",  // 5: garbage, hard, hit hard
                            "I?....",  // 6: iron and random are not counted
                            "......", "......", "......", "......", "......", "......", "......",
                            "RRRRRR",  // 14
                        });
    SetNextPairs(problem, {"RB", "Y.", "G?", "PP"});
    return problem;
}

TEST(BlobCount, CountsFieldAndNextPairsAsTheTableShows) {
    const CountCase cases[] = {
        {"hidden rows counted", true, 4, {9, 1, 1, 1, 1, 3}, {1, 1, 1, 1, 2, 0}, 1},
        {"visible rows only", false, 4, {7, 1, 1, 1, 1, 3}, {1, 1, 1, 1, 2, 0}, 1},
        {"limit reaches two pairs", false, 2, {7, 1, 1, 1, 1, 3}, {1, 1, 1, 0, 0, 0}, 1},
        {"limit beyond the queue", false, 200, {7, 1, 1, 1, 1, 3}, {1, 1, 1, 1, 2, 0}, 25},
        {"negative limit", false, -3, {7, 1, 1, 1, 1, 3}, {0, 0, 0, 0, 0, 0}, 0},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Problem problem = Sample();
        problem.Limit = c.Limit;
        RuleSet rules;
        rules.InvCount = c.InvCount;
        const BlobCount count = CountBlobs(problem, rules);
        EXPECT_EQ(count.Field, c.Field);
        EXPECT_EQ(count.Next, c.Next);
        EXPECT_EQ(count.NextBlank, c.NextBlank);
    }
}

TEST(BlobCount, TotalsCountBlankNextBlobsOnlyInTheNextRow) {
    BlobCount count;
    count.Field = {1, 2, 0, 0, 0, 4};
    count.Next = {3, 0, 1, 0, 0, 0};
    count.NextBlank = 5;
    EXPECT_EQ(count.FieldTotal(), 7);
    EXPECT_EQ(count.NextTotal(), 9);
    EXPECT_EQ(count.Sum(0), 4);
    EXPECT_EQ(count.Sum(5), 4);
    EXPECT_EQ(count.SumTotal(), 11);
}

TEST(BlobCount, NextCodesOutsideColoursAndBlankAreNotCounted) {
    Problem problem;
    problem.Limit = 1;
    problem.Next[0] = 8;  // garbage, only from a file
    problem.Next[16] = 99;
    const BlobCount count = CountBlobs(problem, RuleSet{});
    EXPECT_EQ(count.NextTotal(), 0);
}

}  // namespace
}  // namespace zeka

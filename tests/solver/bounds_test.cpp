// The cuts by the clear condition never change an answer: the same search with and
// without them on random problems of every kind and rule, on sparse fields where the
// material of a colour is often just short of or just past four, so that cuts happen.
// Also the table and the threads: a tiny table, one thread or two, and positions that
// differ only in the counters a later judgement reads give the same answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/model.h"
#include "engine/judgement.h"
#include "randomproblems.h"
#include "solver/bounds.h"
#include "solver/fastfield.h"
#include "solver/solver.h"
#include "solver/table.h"

#ifndef ZEKA_SOLVER_BOUNDS_PROBLEMS
#define ZEKA_SOLVER_BOUNDS_PROBLEMS 1300
#endif
#ifndef ZEKA_SOLVER_TABLE_PROBLEMS
#define ZEKA_SOLVER_TABLE_PROBLEMS 150
#endif

namespace zeka::solver {
namespace {

// Low columns of two to four colours with some garbage and hard blobs, pairs of the same
// colours: a colour's blobs number around four.
Problem SparseProblem(Chance& chance, QuestKind kind) {
    ProblemSet set;
    InitProblemSet(set);
    Problem problem = set[kFirstProblem];
    const int colours = 2 + chance.Upto(2);
    const auto colour = [&] { return static_cast<CellCode>(Cell::Red + chance.Upto(colours - 1)); };
    for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
        const int height = chance.Upto(chance.OneIn(4) ? 12 : 3);
        for (int row = kLastVisibleRow; row > kLastVisibleRow - height; --row) {
            const int roll = chance.Upto(9);
            const CellCode code = roll < 7 ? colour() : roll == 7 ? Cell::Garbage : Cell::Hard;
            problem.Field[static_cast<std::size_t>(FieldIndex(row, column))] = code;
        }
    }
    for (std::size_t pair = 0; pair < 4; ++pair) {
        problem.Next[pair] = colour();
        problem.Next[pair + kNextPairs] = colour();
    }
    problem.QuestType = kind;
    problem.QuestNum =
        static_cast<std::int16_t>(chance.OneIn(3) ? chance.Upto(16) : chance.Upto(4));
    problem.QuestCol =
        static_cast<std::int16_t>(chance.OneIn(2) ? chance.Upto(7) : chance.Upto(63));
    problem.Limit = static_cast<std::int16_t>(1 + chance.Upto(2));
    return problem;
}

void ExpectSameAnswers(const SolveResult& a, const SolveResult& b, const std::string& where) {
    ASSERT_EQ(a.Status, b.Status) << where;
    ASSERT_EQ(a.Count, b.Count) << where;
    ASSERT_EQ(a.Shortest, b.Shortest) << where;
    ASSERT_EQ(a.Depth, b.Depth) << where;
    ASSERT_EQ(a.Complete, b.Complete) << where;
    ASSERT_EQ(a.Rejected, 0) << where;
    ASSERT_EQ(b.Rejected, 0) << where;
    ASSERT_EQ(a.Solutions.size(), b.Solutions.size()) << where;
    for (std::size_t s = 0; s < a.Solutions.size(); ++s)
        ASSERT_EQ(a.Solutions[s].Keys, b.Solutions[s].Keys) << where;
}

TEST(ConditionBounds, CutsNeverChangeAnAnswer) {
    Chance chance(2612);
    int cut = 0;
    int solved = 0;
    std::set<int> kindsCut;
    for (int i = 0; i < ZEKA_SOLVER_BOUNDS_PROBLEMS; ++i) {
        // Every kind and one beyond them, in turn; every fourth problem a dense field.
        const QuestKind kind = KindFromCode(i % (kQuestKinds + 1));
        Problem problem = i % 4 == 3 ? RandomProblem(chance) : SparseProblem(chance, kind);
        problem.QuestType = kind;
        const RuleSet rules = RandomRules(chance);
        SolveOptions options;
        options.MaxMoves = 3;
        options.Seed = static_cast<std::uint64_t>(i);
        options.MaxSolutions = 20;
        const SolveResult pruned = Solve(problem, rules, options);
        options.Bounds = false;
        const SolveResult full = Solve(problem, rules, options);
        ExpectSameAnswers(pruned, full, "problem " + std::to_string(i));
        if (pruned.Searched < full.Searched) {
            ++cut;
            kindsCut.insert(static_cast<int>(kind));
        }
        solved += pruned.Status == SolveStatus::Solved ? 1 : 0;
    }
    // The comparison means something only where cuts were made and solutions exist.
    EXPECT_GT(cut, ZEKA_SOLVER_BOUNDS_PROBLEMS / 4);
    EXPECT_GT(solved, ZEKA_SOLVER_BOUNDS_PROBLEMS / 10);
    EXPECT_EQ(kindsCut.size(), static_cast<std::size_t>(kQuestKinds + 1));
}

// Chain problems whose colours hold exactly the groups the chain needs: every erasure
// before the chain is fatal, and the search passes over placements that surely erase.
// Four moves, so that those placements come up below positions that went on.
TEST(ConditionBounds, ChainsWithNoGroupToSpare) {
    Chance chance(1312);
    int solved = 0;
    int cut = 0;
    constexpr int kProblems = ZEKA_SOLVER_TABLE_PROBLEMS;
    for (int i = 0; i < kProblems; ++i) {
        Problem problem = SparseProblem(chance, QuestKind::Chains);
        problem.Limit = 4;
        std::array<int, Cell::Purple + 1> material{};
        for (int row = 0; row <= kLastVisibleRow; ++row) {
            for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
                const CellCode code =
                    problem.Field[static_cast<std::size_t>(FieldIndex(row, column))];
                if (code >= Cell::Red && code <= Cell::Purple)
                    ++material[static_cast<std::size_t>(code)];
            }
        }
        for (std::size_t pair = 0; pair < 4; ++pair) {
            ++material[static_cast<std::size_t>(problem.Next[pair])];
            ++material[static_cast<std::size_t>(problem.Next[pair + kNextPairs])];
        }
        int groups = 0;
        for (int count : material)
            groups += count / 4;
        problem.QuestNum = static_cast<std::int16_t>(std::max(1, groups));
        RuleSet rules = RandomRules(chance);
        rules.NextLimit = chance.Flag();
        SolveOptions options;
        options.Seed = static_cast<std::uint64_t>(i);
        options.MaxSolutions = 20;
        const SolveResult pruned = Solve(problem, rules, options);
        options.Bounds = false;
        const SolveResult full = Solve(problem, rules, options);
        ExpectSameAnswers(pruned, full, "problem " + std::to_string(i));
        solved += pruned.Status == SolveStatus::Solved ? 1 : 0;
        cut += pruned.Searched < full.Searched ? 1 : 0;
    }
    EXPECT_GT(solved, kProblems / 10);
    EXPECT_GT(cut, kProblems / 2);
}

// Red blobs stacked from the floor ((column, how many) each), `redPairs` pairs of two reds
// still to come, the condition of `kind` with `number` (and red as its colour): the field
// and the cuts of its search.
struct RedField {
    FastField Field;
    ConditionBounds Bounds;
};
RedField MakeRedField(const std::vector<std::pair<int, int>>& reds, int redPairs, QuestKind kind,
                      int number) {
    ProblemSet set;
    InitProblemSet(set);
    Problem problem = set[kFirstProblem];
    for (const auto& [column, count] : reds) {
        for (int k = 0; k < count; ++k)
            problem.Field[static_cast<std::size_t>(FieldIndex(kLastVisibleRow - k, column))] =
                Cell::Red;
    }
    problem.QuestType = kind;
    problem.QuestNum = static_cast<std::int16_t>(number);
    problem.QuestCol = 1;  // red: bit 0 of the colours to erase, colour 1 of those to leave
    RuleSet rules;
    DefaultRules(rules);
    const FastField field = ToFastField(GridOf(problem));
    const std::vector<std::pair<CellCode, CellCode>> pairs(static_cast<std::size_t>(redPairs),
                                                           {Cell::Red, Cell::Red});
    return RedField{field, ConditionBounds(MakeJudgeRules(problem, rules), field, pairs, true)};
}

// The columns that hold a colour: its groups lie in runs of neighbouring such columns, a
// run of b blobs holds b / 4 of them, and each blob of it still to come adds one at most.
TEST(ConditionBounds, GroupsLieInRunsOfColumnsHoldingTheirColour) {
    struct Case {
        const char* Name;
        std::vector<std::pair<int, int>> Reds;
        int RedPairs;  // pairs of two reds still to come
        QuestKind Kind;
        int Number;
        bool Allows;
    };
    const Case cases[] = {
        {"two runs of three", {{1, 3}, {3, 3}}, 0, QuestKind::Chains, 1, false},
        {"the same, side by side", {{1, 3}, {2, 3}}, 0, QuestKind::Chains, 1, true},
        {"a pair to come bridges them", {{1, 3}, {3, 3}}, 1, QuestKind::Chains, 2, true},
        {"but not into three groups", {{1, 3}, {3, 3}}, 1, QuestKind::Chains, 3, false},
        {"runs at both walls", {{1, 4}, {6, 4}}, 0, QuestKind::Chains, 2, true},
        {"a run at the right wall", {{1, 3}, {5, 1}, {6, 3}}, 0, QuestKind::Chains, 1, true},
        {"places at once", {{1, 3}, {3, 3}}, 0, QuestKind::PlacesAtOnce, 1, false},
        {"erase all is not this cut's", {{1, 3}, {3, 3}}, 0, QuestKind::EraseAll, 0, true},
    };
    for (const Case& c : cases) {
        const RedField red = MakeRedField(c.Reds, c.RedPairs, c.Kind, c.Number);
        EXPECT_EQ(red.Bounds.FieldAllows(red.Field, CarriedCounters{}, 0, c.RedPairs), c.Allows)
            << c.Name;
    }
}

// After a landing that erased nothing, FieldAllowsAfterQuiet counts the pair's colours
// again and takes the others from the position before: the same answer as FieldAllows
// counting every colour afresh. Sparse fields, the pair's two blobs set in blank cells,
// every number of chains from 1 to 8.
TEST(ConditionBounds, AQuietLandingCountsAsAFreshPosition) {
    Chance chance(4711);
    int changed = 0;
    for (int i = 0; i < 400; ++i) {
        Problem problem = SparseProblem(chance, QuestKind::Chains);
        std::vector<std::pair<CellCode, CellCode>> pairs;
        for (std::size_t pair = 0; pair < 4; ++pair)
            pairs.emplace_back(problem.Next[pair + kNextPairs], problem.Next[pair]);
        const int done = chance.Upto(2);
        const auto [pivot, second] = pairs[static_cast<std::size_t>(done)];
        const FastField before = ToFastField(GridOf(problem));
        FastField after = before;
        for (CellCode code : {pivot, second}) {
            for (;;) {
                const int row = chance.Upto(kLastVisibleRow);
                const int column = kFirstPlayColumn + chance.Upto(kLastPlayColumn - 1);
                if ((after.Occupied() & CellBit(row, column)) == 0) {
                    after.Set(row, column, code);
                    break;
                }
            }
        }
        RuleSet rules;
        DefaultRules(rules);
        for (int number = 1; number <= 8; ++number) {
            problem.QuestNum = static_cast<std::int16_t>(number);
            const ConditionBounds bounds(MakeJudgeRules(problem, rules), before, pairs, true);
            ConditionBounds::ColumnBudget budget;
            const bool wasAllowed = bounds.FieldAllows(before, {}, done, 4, &budget);
            const bool allowed = bounds.FieldAllows(after, {}, done + 1, 4);
            EXPECT_EQ(bounds.FieldAllowsAfterQuiet(budget, after, {}, done + 1, 4, pivot, second),
                      allowed)
                << "problem " << i << ", " << number << " chains";
            changed += allowed != wasAllowed ? 1 : 0;
        }
    }
    EXPECT_GT(changed, 20);  // landings that change the answer, so that a stale count shows
}

// The same runs for the kinds that count what is left: blobs in runs of fewer than four,
// with no blob of their colour to come, stay where they are counted.
TEST(ConditionBounds, BlobsInShortRunsStay) {
    struct Case {
        const char* Name;
        std::vector<std::pair<int, int>> Reds;
        int RedPairs;
        QuestKind Kind;
        int Number;
        bool MayClear;
    };
    const Case cases[] = {
        {"erase all, two runs of three", {{1, 3}, {3, 3}}, 0, QuestKind::EraseAll, 0, false},
        {"erase all, a pair to come", {{1, 3}, {3, 3}}, 1, QuestKind::EraseAll, 0, true},
        {"erase all, one run of six", {{1, 3}, {2, 3}}, 0, QuestKind::EraseAll, 0, true},
        {"erase the reds", {{2, 2}, {4, 2}, {6, 2}}, 0, QuestKind::EraseColours, 1, false},
        {"leave five: six stay", {{1, 3}, {3, 3}}, 0, QuestKind::LeaveCount, 5, false},
        {"leave six", {{1, 3}, {3, 3}}, 0, QuestKind::LeaveCount, 6, true},
        {"leave two reds, one run", {{1, 3}, {2, 3}}, 0, QuestKind::LeaveColourCount, 2, true},
        {"leave two reds, two runs", {{1, 3}, {3, 3}}, 0, QuestKind::LeaveColourCount, 2, false},
    };
    for (const Case& c : cases) {
        const RedField red = MakeRedField(c.Reds, c.RedPairs, c.Kind, c.Number);
        EXPECT_EQ(red.Bounds.MayStillSucceed(red.Field, CarriedCounters{}, 0, c.RedPairs),
                  c.MayClear)
            << c.Name;
    }
}

// A whole search: reds in two runs of three, the pairs of colours that never reach four. The
// material allows one chain; the columns allow none, which the search proves at once.
TEST(ConditionBounds, ColumnsApartProveAChainImpossibleAtOnce) {
    ProblemSet set;
    InitProblemSet(set);
    Problem problem = set[kFirstProblem];
    for (int k = 0; k < 3; ++k) {
        problem.Field[static_cast<std::size_t>(FieldIndex(kLastVisibleRow - k, 1))] = Cell::Red;
        problem.Field[static_cast<std::size_t>(FieldIndex(kLastVisibleRow - k, 6))] = Cell::Red;
    }
    for (std::size_t pair = 0; pair < 3; ++pair) {
        problem.Next[pair] = Cell::Green;
        problem.Next[pair + kNextPairs] = static_cast<CellCode>(Cell::Blue + (pair % 2));
    }
    problem.QuestType = QuestKind::Chains;
    problem.QuestNum = 1;
    problem.Limit = 3;
    RuleSet rules;
    DefaultRules(rules);
    SolveOptions options;
    const SolveResult pruned = Solve(problem, rules, options);
    options.Bounds = false;
    const SolveResult full = Solve(problem, rules, options);
    ExpectSameAnswers(pruned, full, "two runs of three");
    EXPECT_EQ(pruned.Status, SolveStatus::Unsolvable);
    EXPECT_EQ(pruned.Searched, 0);
    EXPECT_GT(full.Searched, 1000);
}

// Kinds judged on totals carried from landing to landing (4 and 7) and the connect kind
// (11): two ways to the same field may differ in those counters, and the table must tell
// them apart. The search with the table is compared with the search through the engine,
// which keeps no table.
TEST(SearchTable, TellsApartPositionsThatDifferOnlyInJudgedCounters) {
    Chance chance(4711);
    const QuestKind kinds[] = {QuestKind::EraseCount, QuestKind::EraseColourCount,
                               QuestKind::Connect};
    int solved = 0;
    for (int i = 0; i < ZEKA_SOLVER_TABLE_PROBLEMS; ++i) {
        Problem problem = SparseProblem(chance, kinds[i % 3]);
        problem.QuestNum = static_cast<std::int16_t>(4 + chance.Upto(8));
        problem.QuestCol = static_cast<std::int16_t>(1 + chance.Upto(2));
        problem.Limit = 3;
        RuleSet rules = RandomRules(chance);
        rules.NextLimit = true;
        SolveOptions options;
        options.Seed = static_cast<std::uint64_t>(i);
        options.MaxSolutions = 50;
        const SolveResult fast = Solve(problem, rules, options);
        options.ThroughEngine = true;
        const SolveResult exact = Solve(problem, rules, options);
        ExpectSameAnswers(fast, exact, "problem " + std::to_string(i));
        solved += fast.Status == SolveStatus::Solved ? 1 : 0;
    }
    EXPECT_GT(solved, ZEKA_SOLVER_TABLE_PROBLEMS / 10);
}

// The same answers from a tiny table (one that forgets nearly everything) as from the
// default one, and from one thread as from two.
TEST(SearchTable, TinyTableAndThreadsGiveTheSameAnswers) {
    Chance chance(99);
    for (int i = 0; i < ZEKA_SOLVER_TABLE_PROBLEMS / 2; ++i) {
        Problem problem = SparseProblem(chance, KindFromCode(i % kQuestKinds));
        problem.Limit = 4;
        const RuleSet rules = RandomRules(chance);
        SolveOptions options;
        options.Seed = static_cast<std::uint64_t>(i);
        options.Bounds = i % 2 == 0;
        options.Threads = 2;
        const SolveResult reference = Solve(problem, rules, options);
        const std::string where = "problem " + std::to_string(i);
        SolveOptions tiny = options;
        tiny.TableBytes = 1;
        ExpectSameAnswers(Solve(problem, rules, tiny), reference, where + " tiny table");
        SolveOptions one = options;
        one.Threads = 1;
        ExpectSameAnswers(Solve(problem, rules, one), reference, where + " one thread");
    }
}

// The bucket of a key comes from bits the slot's check does not use, and every bucket
// of the table gets used, even and odd alike.
TEST(SearchTable, KeysSpreadOverEveryBucket) {
    TranspositionTable table(std::size_t{64} << 10);  // 1,024 buckets
    const std::size_t buckets = table.Bytes() / 64;
    ASSERT_EQ(buckets, 1024u);
    std::vector<int> used(buckets, 0);
    for (std::uint64_t word = 0; word < 16 * buckets; ++word) {
        const TableKey key = HashWords(&word, 1, 0);
        ++used[table.BucketIndex(key)];
    }
    int even = 0;
    int odd = 0;
    for (std::size_t b = 0; b < buckets; ++b) {
        EXPECT_GT(used[b], 0) << "bucket " << b;
        (b % 2 == 0 ? even : odd) += used[b];
    }
    EXPECT_NEAR(static_cast<double>(even) / (even + odd), 0.5, 0.05);

    // What is stored is found again, and a key that differs only in its check word is not.
    for (std::uint64_t word = 0; word < 64; ++word) {
        const TableKey key = HashWords(&word, 1, 7);
        table.Store(key, SubtreeTally{word * 3 + 1, static_cast<std::uint32_t>(word % 5)}, 2);
    }
    for (std::uint64_t word = 0; word < 64; ++word) {
        TableKey key = HashWords(&word, 1, 7);
        SubtreeTally tally;
        ASSERT_TRUE(table.Find(key, tally)) << word;
        EXPECT_EQ(tally.Count, word * 3 + 1);
        EXPECT_EQ(tally.Lengths, word % 5);
        key.B ^= 1;
        EXPECT_FALSE(table.Find(key, tally)) << word;
    }
}

}  // namespace
}  // namespace zeka::solver

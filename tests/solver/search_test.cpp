// The search on the bit-board model against the same search with every placement played
// through a TestRun, on random problems of every kind (odd codes and holes in the walls
// included): the same solutions, in the same order, with the same scripts.
#include <gtest/gtest.h>

#include <string>

#include "core/model.h"
#include "randomproblems.h"
#include "solver/solver.h"

#ifndef ZEKA_SOLVER_SEARCH_PROBLEMS
#define ZEKA_SOLVER_SEARCH_PROBLEMS 300
#endif

namespace zeka::solver {
namespace {

TEST(SearchDifferential, FastSearchFindsWhatTheEngineFinds) {
    Chance chance(1213);
    int solved = 0;
    for (int i = 0; i < ZEKA_SOLVER_SEARCH_PROBLEMS; ++i) {
        Problem problem = RandomProblem(chance);
        if (i % 3 == 0) {
            // Drop two or four blobs: met at the first or second landing that goes on, so
            // that many sequences count and the listing order is compared too.
            problem.QuestType = QuestKind::DropCount;
            problem.QuestNum = static_cast<std::int16_t>(chance.OneIn(2) ? 2 : 4);
            problem.Limit = 2;
        }
        const RuleSet rules = RandomRules(chance);
        SolveOptions options;
        options.MaxMoves = 2;
        options.Seed = static_cast<std::uint64_t>(i);
        const SolveResult fast = Solve(problem, rules, options);
        options.ThroughEngine = true;
        const SolveResult exact = Solve(problem, rules, options);
        const std::string where = "problem " + std::to_string(i);
        ASSERT_EQ(fast.Status, exact.Status) << where;
        ASSERT_EQ(fast.Count, exact.Count) << where;
        ASSERT_EQ(fast.Shortest, exact.Shortest) << where;
        ASSERT_EQ(fast.Rejected, 0) << where;
        ASSERT_EQ(exact.Rejected, 0) << where;
        ASSERT_EQ(fast.Solutions.size(), exact.Solutions.size()) << where;
        for (std::size_t s = 0; s < fast.Solutions.size(); ++s)
            ASSERT_EQ(fast.Solutions[s].Keys, exact.Solutions[s].Keys) << where;
        solved += fast.Status == SolveStatus::Solved ? 1 : 0;
    }
    // Enough of them must have solutions for the comparison to mean something.
    EXPECT_GT(solved, ZEKA_SOLVER_SEARCH_PROBLEMS / 5);
}

}  // namespace
}  // namespace zeka::solver

// The pair explorer on random fields: the landings do not depend on a pending quick turn,
// and every route's script, played through a TestRun, puts the pair where it says.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/model.h"
#include "randomproblems.h"
#include "solver/engineresolver.h"
#include "solver/pairexplorer.h"
#include "solver/solver.h"

namespace zeka::solver {
namespace {

constexpr int kFields = 300;

PlayGrid GridOf(const Problem& problem) {
    PlayGrid grid{};
    for (std::size_t cell = 0; cell < problem.Field.size(); ++cell)
        grid[cell / kFieldColumns][cell % kFieldColumns] = problem.Field[cell];
    return grid;
}

using RestingCells = std::tuple<int, int, int, int, bool>;

std::set<RestingCells> CellsOf(const std::vector<PairRoute>& routes) {
    std::set<RestingCells> cells;
    for (const PairRoute& route : routes) {
        const PairLanding& l = route.Landing;
        cells.insert({l.PivotRow, l.PivotColumn, l.SecondRow, l.SecondColumn, l.SecondVanished});
    }
    return cells;
}

TEST(PairExplorer, APendingQuickTurnChangesTheKeysButNotWhereAPairCanRest) {
    Chance chance(77);
    for (int i = 0; i < kFields; ++i) {
        const Problem problem = RandomProblem(chance);
        RuleSet rules = RandomRules(chance);
        rules.QTurn = true;
        PairExplorer explorer(problem, rules);
        std::vector<PairRoute> clear;
        std::vector<PairRoute> pending;
        explorer.Routes(GridOf(problem), false, clear);
        explorer.Routes(GridOf(problem), true, pending);
        EXPECT_EQ(CellsOf(clear), CellsOf(pending)) << "field " << i;
    }
}

TEST(PairExplorer, EveryRouteLandsThePairWhereItSays) {
    Chance chance(78);
    for (int i = 0; i < kFields / 3; ++i) {
        Problem problem = RandomProblem(chance);
        problem.Next[0] = Cell::Red;                    // upper: the second blob
        problem.Next[kNextPairs] = Cell::Yellow;        // lower: the pivot
        problem.QuestType = KindFromCode(kQuestKinds);  // never met: the run goes on
        problem.Limit = 2;
        const RuleSet rules = RandomRules(chance);
        PairExplorer explorer(problem, rules);
        EngineResolver placer(problem, rules);
        std::vector<PairRoute> routes;
        explorer.Routes(GridOf(problem), false, routes);
        for (const PairRoute& route : routes) {
            PlayGrid expected = GridOf(problem);
            placer.Place(expected, route.Landing, Cell::Yellow, Cell::Red);
            CarriedCounters counters;
            const LandingResult result = placer.Resolve(expected, counters, true, 1);
            const std::vector<ScriptLanding> landings =
                PlayScript(problem, rules, kDefaultSolveSeed, route.Keys);
            ASSERT_EQ(landings.size(), 1u) << "field " << i << " keys " << route.Keys;
            EXPECT_EQ(landings.front().Field, expected) << "field " << i << " keys " << route.Keys;
            EXPECT_EQ(landings.front().Outcome, result.Outcome);
            EXPECT_EQ(static_cast<int>(route.Keys.size()), route.Landing.KeyCount);
        }
    }
}

}  // namespace
}  // namespace zeka::solver

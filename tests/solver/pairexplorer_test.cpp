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

bool SameLandings(const std::vector<PairLanding>& a, const std::vector<PairLanding>& b) {
    const auto tie = [](const PairLanding& l) {
        return std::make_tuple(l.X, l.Y, l.DX, l.DY, l.PivotRow, l.PivotColumn, l.SecondRow,
                               l.SecondColumn, l.SecondVanished, l.KeyCount);
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](const PairLanding& x, const PairLanding& y) { return tie(x) == tie(y); });
}

// Whether the wall columns of a problem's field are whole (the random problems sometimes
// leave a hole in one).
bool WallsWhole(const Problem& problem) {
    for (int row = 0; row <= kLastVisibleRow; ++row) {
        for (int column : {kLeftWallColumn, kRightWallColumn}) {
            if (problem.Field[static_cast<std::size_t>(FieldIndex(row, column))] == Cell::Blank)
                return false;
        }
    }
    return true;
}

// The landings of fields where nothing hangs over a hole are read off the column tops when
// the rows where the pair enters are empty: every such field is read so, and the list is
// the one exploring finds, in the same order, whatever the rules. Columns reach every
// height (the rows where the pair enters included), and some fields keep the holes and
// odd walls of the random problems.
TEST(PairExplorer, LandingsReadOffAnOpenFieldAreThoseExploringFinds) {
    Chance chance(79);
    int read = 0;
    for (int i = 0; i < kFields * 3; ++i) {
        Problem problem = RandomProblem(chance);
        bool low = false;
        if (!chance.OneIn(4)) {
            low = WallsWhole(problem);
            // Settle every column: its blobs stacked on the floor, at most to a random height.
            for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
                std::vector<CellCode> blobs;
                for (int row = kLastVisibleRow; row >= 0; --row) {
                    CellCode& cell =
                        problem.Field[static_cast<std::size_t>(FieldIndex(row, column))];
                    if (cell != Cell::Blank)
                        blobs.push_back(cell);
                    cell = Cell::Blank;
                }
                blobs.resize(std::min(blobs.size(), static_cast<std::size_t>(chance.Upto(14))));
                for (std::size_t k = 0; k < blobs.size(); ++k)
                    problem.Field[static_cast<std::size_t>(
                        FieldIndex(kLastVisibleRow - static_cast<int>(k), column))] = blobs[k];
                low = low && blobs.size() + kPairSpawnRow + 2 <= kLastVisibleRow;
            }
        }
        const RuleSet rules = RandomRules(chance);
        PairExplorer explorer(problem, rules);
        std::vector<PairLanding> quick;
        std::vector<PairLanding> explored;
        const bool open = explorer.OpenFieldLandings(GridOf(problem), quick);
        EXPECT_TRUE(open || !low) << "field " << i << ": low, yet explored";
        explorer.ExploredLandings(GridOf(problem), explored);
        if (open) {
            EXPECT_TRUE(SameLandings(quick, explored)) << "field " << i;
        }
        read += open ? 1 : 0;
    }
    EXPECT_GT(read, kFields / 2);
}

}  // namespace
}  // namespace zeka::solver

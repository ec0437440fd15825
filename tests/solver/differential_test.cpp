// The bit-board model against the engine: random fields with every cell code, random rules
// and conditions, random placements; after every landing both must hold the same field,
// counters and judgement. On a field a landing has left, a placement the search passes
// over as making no group must indeed erase nothing, and judging it without a scan must
// give the engine's judgement and counters.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/model.h"
#include "randomproblems.h"
#include "solver/engineresolver.h"
#include "solver/fastfield.h"
#include "solver/pairexplorer.h"

#ifndef ZEKA_SOLVER_DIFF_POSITIONS
#define ZEKA_SOLVER_DIFF_POSITIONS 100000
#endif

namespace zeka::solver {
namespace {

constexpr int kPositions = ZEKA_SOLVER_DIFF_POSITIONS;
constexpr int kLandingsPerPosition = 4;

std::string Describe(const PlayGrid& grid) {
    std::string text;
    for (const auto& row : grid) {
        for (CellCode code : row)
            text += "0123456789abcdef"[code & 0xF];
        text += '\n';
    }
    return text;
}

TEST(FastFieldDifferential, MatchesTheEngineAfterEveryLandingOnRandomPositions) {
    Chance chance(20261213);
    std::vector<PairLanding> landings;
    int compared = 0;
    int chains = 0;
    int passedOver = 0;
    int judgedQuietly = 0;
    for (int position = 0; position < kPositions; ++position) {
        const Problem problem = RandomProblem(chance);
        const RuleSet rules = RandomRules(chance);
        JudgeRules judge = MakeJudgeRules(problem, rules);
        judge.FullCounters = true;
        // The search's own setting: MaxGroup and Remaining only as far as judged.
        const JudgeRules searchJudge = MakeJudgeRules(problem, rules);
        PairExplorer explorer(problem, rules);
        EngineResolver engine(problem, rules);

        PlayGrid grid = GridOf(problem);
        FastField fast = ToFastField(grid);
        FastField searched = fast;
        CarriedCounters engineCounters;
        engineCounters.Erased[kTotalSlot] = static_cast<std::int16_t>(chance.Upto(10));
        engineCounters.Erased[kGarbageSlot] = static_cast<std::int16_t>(chance.Upto(3));
        engineCounters.MaxGroup = static_cast<std::int16_t>(chance.Upto(5));
        engineCounters.ConnectHit = chance.OneIn(8);
        CarriedCounters fastCounters = engineCounters;
        CarriedCounters searchedCounters = engineCounters;
        int moveCount = 1 + (chance.OneIn(3) ? chance.Upto(5) : 0);
        Board placedSinceChain = 0;

        for (int landing = 0; landing < kLandingsPerPosition; ++landing) {
            explorer.Landings(grid, landings);
            ASSERT_FALSE(landings.empty());
            const PairLanding& at = landings[static_cast<std::size_t>(
                chance.Upto(static_cast<int>(landings.size()) - 1))];
            const CellCode pivot =
                static_cast<CellCode>(chance.OneIn(10) ? chance.Upto(15) : 1 + chance.Upto(4));
            const CellCode second =
                static_cast<CellCode>(chance.OneIn(10) ? chance.Upto(15) : 1 + chance.Upto(4));

            // From the second landing on, the field is one a landing has left.
            bool mayErase = true;
            if (landing > 0) {
                mayErase = MayFormGroup(
                    ReachOf(fast, pivot, searchJudge), ReachOf(fast, second, searchJudge),
                    pivot == second, CellBit(at.PivotRow, at.PivotColumn),
                    at.SecondVanished ? Board{} : CellBit(at.SecondRow, at.SecondColumn));
            }

            engine.Place(grid, at, pivot, second);
            fast.Set(at.PivotRow, at.PivotColumn, pivot);
            fast.Set(at.SecondRow, at.SecondColumn, at.SecondVanished ? Cell::Blank : second);
            searched = fast;
            const FastField fieldBefore = fast;
            const CarriedCounters countersBefore = searchedCounters;
            placedSinceChain =
                CellBit(at.PivotRow, at.PivotColumn) | CellBit(at.SecondRow, at.SecondColumn);
            ASSERT_EQ(Describe(ToPlayGrid(fast)), Describe(grid)) << "placement " << position;

            const bool first = moveCount == 1;
            const LandingResult expected = engine.Resolve(grid, engineCounters, first, moveCount);
            const Board settled = landing == 0 ? 0 : placedSinceChain;
            const LandingResult actual =
                ResolveFast(fast, fastCounters, judge, first, moveCount, settled);
            const LandingResult quick =
                ResolveFast(searched, searchedCounters, searchJudge, first, moveCount, settled);
            ++compared;
            chains += expected.Chain > 0 ? 1 : 0;
            const std::string where = "position " + std::to_string(position) + " landing " +
                                      std::to_string(landing) + " kind " +
                                      std::to_string(KindCode(problem.QuestType));
            ASSERT_EQ(Describe(ToPlayGrid(fast)), Describe(grid)) << where;
            ASSERT_EQ(fastCounters, engineCounters) << where;
            ASSERT_EQ(actual.Chain, expected.Chain) << where;
            ASSERT_EQ(actual.Remaining, expected.Remaining) << where;
            ASSERT_EQ(actual.Verdict, expected.Verdict) << where;
            ASSERT_EQ(actual.Outcome, expected.Outcome) << where;
            ASSERT_EQ(searched, fast) << where;
            ASSERT_EQ(searchedCounters.Erased, engineCounters.Erased) << where;
            ASSERT_EQ(searchedCounters.ConnectHit, engineCounters.ConnectHit) << where;
            ASSERT_EQ(quick.Chain, expected.Chain) << where;
            ASSERT_EQ(quick.Verdict, expected.Verdict) << where;
            ASSERT_EQ(quick.Outcome, expected.Outcome) << where;
            if (!mayErase) {
                ASSERT_EQ(expected.Chain, 0) << where << " passed over";
                ++passedOver;
                if (QuietLandingsJudgedAlike(searchJudge)) {
                    // Judged without a scan, field and counters stay as they were: the
                    // engine's landing must leave them so too.
                    const LandingResult judged =
                        QuietLanding(fieldBefore, countersBefore, searchJudge, moveCount);
                    ASSERT_EQ(fieldBefore, fast) << where;
                    ASSERT_EQ(countersBefore.Erased, engineCounters.Erased) << where;
                    ASSERT_EQ(judged.Chain, 0) << where;
                    ASSERT_EQ(judged.Verdict, expected.Verdict) << where;
                    ASSERT_EQ(judged.Outcome, expected.Outcome) << where;
                    ++judgedQuietly;
                }
            }
            if (expected.Outcome != LandingOutcome::Continue)
                break;
            ++moveCount;
        }
    }
    // The random fields must really exercise the chain code.
    EXPECT_GT(chains, compared / 20);
    EXPECT_GT(passedOver, compared / 10);
    EXPECT_GT(judgedQuietly, passedOver / 2);
}

// Blobs can fall into the very cells a group of their colour has just left: those cells
// then read as unchanged, yet with the blobs beside them the new blobs make a group again.
TEST(FastFieldDifferential, BlobsFallingIntoTheCellsOfAGroupOfTheirColourAreLookedAt) {
    // The first step erases the 4s in columns 4 and 5 of rows 11-14; the stacks above
    // drop 4s into four of those cells, a group again, and a third step follows.
    const char* const rows[kFieldRows] = {"e000000e", "e000000e", "e000000e", "f00022ff",
                                          "f000883f", "f000101f", "f100230f", "f800343f",
                                          "f800442f", "f900414f", "f202182f", "ff02040f",
                                          "f042441f", "f130499f", "f383422f", "ffffffff"};
    PlayGrid grid{};
    for (int row = 0; row < kFieldRows; ++row) {
        for (int column = 0; column < kFieldColumns; ++column) {
            const char c = rows[row][column];
            grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                static_cast<CellCode>(c <= '9' ? c - '0' : c - 'a' + 10);
        }
    }
    ProblemSet set;
    InitProblemSet(set);
    Problem problem = set[kFirstProblem];
    problem.QuestType = QuestKind::Chains;
    problem.QuestNum = 9;
    const RuleSet rules;
    EngineResolver engine(problem, rules);
    PlayGrid expectedField = grid;
    CarriedCounters engineCounters;
    const LandingResult expected = engine.Resolve(expectedField, engineCounters, true, 1);
    ASSERT_EQ(expected.Chain, 3);

    // The search's own setting, which looks only at the groups of the cells a step changed.
    FastField fast = ToFastField(grid);
    CarriedCounters fastCounters;
    const LandingResult actual =
        ResolveFast(fast, fastCounters, MakeJudgeRules(problem, rules), true, 1, Board{});
    EXPECT_EQ(actual.Chain, expected.Chain);
    EXPECT_EQ(Describe(ToPlayGrid(fast)), Describe(expectedField));
    EXPECT_EQ(fastCounters.Erased, engineCounters.Erased);
}

}  // namespace
}  // namespace zeka::solver

// Solve on small problems whose answers are known by hand. Every reported script is played
// again through PlayScript, and the search through TestRun must agree with the fast one.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "core/model.h"
#include "engine/quietports.h"
#include "engine/testrun.h"
#include "fieldpicture.h"
#include "solver/solver.h"

namespace zeka {
namespace {

using test::PaintField;
using test::Picture;
using test::SetNextPairs;

struct Case {
    const char* Name;
    Picture Field;
    std::vector<std::string> Pairs;  // "UL": upper, lower
    QuestKind Kind;
    int Number;
    int Colour;
    int Limit;
    RuleSet Rules;
    SolveStatus Status;
    int Shortest;                    // 0: none
    std::uint64_t Count;             // solutions within the limit (0: not checked)
    const char* SomeKeys = nullptr;  // the script of one of the solutions
};

// A kind no file names: never met.
constexpr QuestKind kUnknownKind = KindFromCode(kQuestKinds);

RuleSet Rules() {
    RuleSet rules;
    DefaultRules(rules);
    return rules;
}
RuleSet With(void (*change)(RuleSet&)) {
    RuleSet rules = Rules();
    change(rules);
    return rules;
}

Problem MakeProblem(const Case& c) {
    ProblemSet set;
    InitProblemSet(set);
    Problem problem = set[kFirstProblem];
    PaintField(problem, c.Field);
    SetNextPairs(problem, c.Pairs);
    problem.QuestType = c.Kind;
    problem.QuestNum = static_cast<std::int16_t>(c.Number);
    problem.QuestCol = static_cast<std::int16_t>(c.Colour);
    problem.Limit = static_cast<std::int16_t>(c.Limit);
    return problem;
}

// Column 3 stands on iron from row 4, column 4 from row 3: a pair can only get above
// column 4 by being lifted (turned against the ground) and stepping over.
const Picture kStep = {
    "...I..",  // row 3
    "..II..", "..II..", "..II..", "..II..", "..II..", "..II..",
    "..II..", "..II..", "..II..", "..II..", "..II..",  // row 14
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        // Two reds wait in column 1: the red pair standing in column 1 or 2, or lying across
        // columns 1-2 or 2-3, clears the field. Each is one placement, whichever way round.
        {"OneMoveSameColourPairCountedOnce",
         {"R.....", "R....."},
         {"RR"},
         QuestKind::EraseAll,
         0,
         0,
         1,
         Rules(),
         SolveStatus::Solved,
         1,
         4},
        // One red and two red pairs: five reds are needed, so two moves.
        {"TwoMoves",
         {"R....."},
         {"RR", "RR"},
         QuestKind::EraseAll,
         0,
         0,
         2,
         Rules(),
         SolveStatus::Solved,
         2,
         0},
        // Six blobs dropped: met at the third landing, whatever the placements.
        {"ThreeMoves",
         {},
         {"RB", "YG", "PR"},
         QuestKind::DropCount,
         6,
         0,
         3,
         Rules(),
         SolveStatus::Solved,
         3,
         0},
        // The garbage blob can never be reached within one move.
        {"UnsolvableWithinLimit",
         {"......", ".....o"},
         {"RR"},
         QuestKind::EraseAll,
         0,
         0,
         1,
         Rules(),
         SolveStatus::Unsolvable,
         0,
         0},
        // A pair in a shaft between iron columns: only the quick turn (two failed turns)
        // puts the red blob below, onto three reds; it also lifts the pair high enough to
        // leave the blue blob on either iron column.
        {"QuickTurnInShaft",
         {".I.I..", ".I.I..", ".I.I..", ".I.I..", ".I.I..", ".I.I..", ".I.I..", ".I.I..", ".I.I..",
          ".IRI..", ".IRI..", ".IRI.."},
         {"RB"},
         QuestKind::EraseCount,
         4,
         0,
         1,
         Rules(),
         SolveStatus::Solved,
         1,
         3,
         "XX!"},
        {"NoQuickTurnWhenOff",
         {".I.I..", ".I.I..", ".I.I..", ".I.I..", ".I.I..", ".I.I..", ".I.I..", ".I.I..", ".I.I..",
          ".IRI..", ".IRI..", ".IRI.."},
         {"RB"},
         QuestKind::EraseCount,
         4,
         0,
         1,
         With([](RuleSet& r) { r.QTurn = false; }),
         SolveStatus::Unsolvable,
         0,
         0},
        // The red pit at the right is reached only over the step (lift, then push-away).
        {"OnlyByPushAway",
         {"...I..", "..II..", "..II..", "..II..", "..II..", "..II..", "..II..", "..II..", "..II..",
          "..II..", "..II..", "..IIRR"},
         {"RR"},
         QuestKind::EraseCount,
         4,
         0,
         1,
         Rules(),
         SolveStatus::Solved,
         1,
         3},
        // No blue may stay: only the blue blob of a pair standing on column 4 rests in row
        // 1, where Line14 "erase" takes it.
        {"OnlyWithLine14Erasing",
         kStep,
         {"BR"},
         QuestKind::EraseColours,
         0,
         2,
         1,
         Rules(),
         SolveStatus::Solved,
         1,
         1},
        {"Line14KeepNeedsRowZero",
         kStep,
         {"BR"},
         QuestKind::EraseColours,
         0,
         2,
         1,
         With([](RuleSet& r) { r.Line14 = Line14Rule::Keep; }),
         SolveStatus::Unsolvable,
         0,
         0},
        {"Line14Ceiling",
         kStep,
         {"BR"},
         QuestKind::EraseColours,
         0,
         2,
         1,
         With([](RuleSet& r) { r.Line14 = Line14Rule::Ceiling; }),
         SolveStatus::Unsolvable,
         0,
         0},
        // Any erasure takes five reds: erase four succeeds only when Over allows it (standing
        // in column 1 or 2, or lying across columns 1-2 or 2-3).
        {"ExceededFailsWithoutOver",
         {"R.....", "R.....", "R....."},
         {"RR"},
         QuestKind::EraseCount,
         4,
         0,
         1,
         Rules(),
         SolveStatus::Unsolvable,
         0,
         0},
        {"ExceededMetWithOver",
         {"R.....", "R.....", "R....."},
         {"RR"},
         QuestKind::EraseCount,
         4,
         0,
         1,
         With([](RuleSet& r) { r.Over = true; }),
         SolveStatus::Solved,
         1,
         4},
        // A limit of 0 and a condition kind no dialog offers come back unsolvable.
        {"LimitZero",
         {"R.....", "R....."},
         {"RR"},
         QuestKind::EraseAll,
         0,
         0,
         0,
         Rules(),
         SolveStatus::Unsolvable,
         0,
         0},
        {"UnknownKind",
         {"R....."},
         {"RR", "RR"},
         kUnknownKind,
         0,
         0,
         2,
         Rules(),
         SolveStatus::Unsolvable,
         0,
         0},
    };
    return cases;
}

void ExpectScriptsSucceed(const Problem& problem, const RuleSet& rules, const SolveResult& result,
                          std::uint64_t seed) {
    for (const Solution& solution : result.Solutions) {
        const std::vector<ScriptLanding> landings = PlayScript(problem, rules, seed, solution.Keys);
        ASSERT_EQ(landings.size(), solution.Moves.size()) << solution.Keys;
        EXPECT_EQ(landings.back().Outcome, LandingOutcome::Success) << solution.Keys;
        EXPECT_EQ(landings.back().Field, solution.Moves.back().FieldAfterChain);
    }
}

class SolveCases : public testing::TestWithParam<Case> {};

TEST_P(SolveCases, FindsWhatIsKnownByHand) {
    const Case& c = GetParam();
    const Problem problem = MakeProblem(c);
    SolveOptions options;
    const SolveResult result = Solve(problem, c.Rules, options);
    EXPECT_EQ(result.Status, c.Status);
    EXPECT_EQ(result.Rejected, 0);
    if (c.Shortest == 0) {
        EXPECT_FALSE(result.Shortest.has_value());
        EXPECT_EQ(result.Count, 0u);
        EXPECT_TRUE(result.Solutions.empty());
    } else {
        EXPECT_EQ(result.Shortest, c.Shortest);
        if (c.Count != 0) {
            EXPECT_EQ(result.Count, c.Count);
        }
        ASSERT_FALSE(result.Solutions.empty());
        EXPECT_EQ(static_cast<int>(result.Solutions.front().Moves.size()), c.Shortest);
    }
    if (c.SomeKeys != nullptr) {
        EXPECT_TRUE(std::any_of(result.Solutions.begin(), result.Solutions.end(),
                                [&](const Solution& s) { return s.Keys == c.SomeKeys; }));
    }
    ExpectScriptsSucceed(problem, c.Rules, result, options.Seed);

    // The same search with every placement through TestRun finds the same.
    SolveOptions reference;
    reference.ThroughEngine = true;
    const SolveResult exact = Solve(problem, c.Rules, reference);
    EXPECT_EQ(exact.Count, result.Count);
    EXPECT_EQ(exact.Shortest, result.Shortest);
    ASSERT_EQ(exact.Solutions.size(), result.Solutions.size());
    for (std::size_t i = 0; i < exact.Solutions.size(); ++i)
        EXPECT_EQ(exact.Solutions[i].Keys, result.Solutions[i].Keys);
}

INSTANTIATE_TEST_SUITE_P(Known, SolveCases, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& param) {
                             return param.param.Name;
                         });

// Column 1 holds three reds; the pair's random blobs may be red or blue. The field can be
// cleared in one move only when both come red.
Problem RandomPairProblem() {
    return MakeProblem(Case{"",
                            {"R.....", "R.....", "R....."},
                            {"??"},
                            QuestKind::EraseAll,
                            0,
                            0,
                            1,
                            Rules(),
                            SolveStatus::Solved,
                            1,
                            0});
}

bool FirstPairIsRed(const Problem& problem, std::uint64_t seed) {
    QuietView view;
    FixedAnswers answers(false);
    ManualTimer timer;
    SeededRandom random(seed);
    TestRun run(problem, Rules(), 0, PlayPorts{view, answers, timer, random, nullptr});
    run.Load();
    run.Go();
    return run.Pair.PivotColour == Cell::Red && run.Pair.SecondColour == Cell::Red;
}

TEST(Solve, RandomBlobsTakeTheColoursOfTheSeededRun) {
    Problem problem = RandomPairProblem();
    problem.RandomCol = {};
    problem.RandomCol[0] = true;  // red
    problem.RandomCol[1] = true;  // blue
    std::vector<std::uint64_t> red;
    std::vector<std::uint64_t> other;
    for (std::uint64_t seed = 1; seed <= 40; ++seed)
        (FirstPairIsRed(problem, seed) ? red : other).push_back(seed);
    ASSERT_FALSE(red.empty());
    ASSERT_FALSE(other.empty());
    for (std::uint64_t seed : {red.front(), other.front()}) {
        SolveOptions options;
        options.Seed = seed;
        const SolveResult result = Solve(problem, Rules(), options);
        EXPECT_EQ(result.Status,
                  seed == red.front() ? SolveStatus::Solved : SolveStatus::Unsolvable)
            << "seed " << seed;
        ExpectScriptsSucceed(problem, Rules(), result, seed);
    }
    // Without a seed the run of seed 1 is meant.
    EXPECT_EQ(SolveOptions{}.Seed, 1u);
}

// Three reds in column 1 and three blues in column 6; erase four blobs of either.
Problem TwoPitsProblem() {
    return MakeProblem(Case{"",
                            {"R....B", "R....B", "R....B"},
                            {"BR", "BR", "BR"},
                            QuestKind::EraseCount,
                            4,
                            0,
                            3,
                            Rules(),
                            SolveStatus::Solved,
                            1,
                            0});
}

TEST(Solve, ListsShortestFirstThenByPlacementAndCountsAll) {
    const Problem problem = TwoPitsProblem();
    SolveOptions options;
    options.MaxSolutions = 5;
    const SolveResult result = Solve(problem, Rules(), options);
    ASSERT_EQ(result.Status, SolveStatus::Solved);
    ASSERT_EQ(result.Solutions.size(), 5u);
    EXPECT_GT(result.Count, 5u);

    SolveOptions all;
    all.MaxSolutions = 100000;
    const SolveResult full = Solve(problem, Rules(), all);
    EXPECT_EQ(full.Count, result.Count);
    ASSERT_EQ(full.Solutions.size(), full.Count);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(full.Solutions[i].Keys, result.Solutions[i].Keys);
    for (std::size_t i = 1; i < full.Solutions.size(); ++i) {
        const Solution& before = full.Solutions[i - 1];
        const Solution& after = full.Solutions[i];
        ASSERT_LE(before.Moves.size(), after.Moves.size());
        if (before.Moves.size() == after.Moves.size()) {
            const SolvedMove& a = before.Moves.front();
            const SolvedMove& b = after.Moves.front();
            EXPECT_LE(a.Column, b.Column) << before.Keys << " / " << after.Keys;
        }
    }
    ExpectScriptsSucceed(problem, Rules(), full, options.Seed);
}

TEST(Solve, FirstOnlyStopsAtAShortestSolution) {
    const Problem problem = TwoPitsProblem();
    SolveOptions options;
    options.FirstOnly = true;
    const SolveResult result = Solve(problem, Rules(), options);
    EXPECT_EQ(result.Status, SolveStatus::Solved);
    EXPECT_EQ(result.Stopped, SolveStop::FirstFound);
    ASSERT_EQ(result.Solutions.size(), 1u);
    EXPECT_EQ(result.Shortest, 1);
    const SolveResult full = Solve(problem, Rules(), SolveOptions{});
    EXPECT_EQ(result.Solutions.front().Keys, full.Solutions.front().Keys);
    EXPECT_LT(result.Searched, full.Searched);
}

TEST(Solve, BudgetsAndCancellationReportIncomplete) {
    // Nothing can be erased: without the cuts, the whole tree of four moves has to be
    // searched.
    const Problem problem = MakeProblem(Case{"",
                                             {},
                                             {"RB", "YG", "PR", "BY"},
                                             QuestKind::EraseAll,
                                             0,
                                             0,
                                             4,
                                             Rules(),
                                             SolveStatus::Unsolvable,
                                             0,
                                             0});
    SolveOptions counted;
    counted.Bounds = false;
    counted.MaxPositions = 1000;
    const SolveResult stopped = Solve(problem, Rules(), counted);
    EXPECT_EQ(stopped.Status, SolveStatus::Incomplete);
    EXPECT_EQ(stopped.Stopped, SolveStop::PositionLimit);
    EXPECT_GE(stopped.Searched, 1000u);

    std::atomic<bool> cancel{false};
    int reports = 0;
    SolveOptions cancelled;
    cancelled.Bounds = false;
    cancelled.Cancel = &cancel;
    cancelled.ProgressIntervalMs = 0;
    cancelled.Progress = [&](const SolveProgress& progress) {
        ++reports;
        EXPECT_LE(progress.FirstMove, progress.FirstMoves);
        if (progress.Searched > 500)
            cancel = true;
    };
    const SolveResult result = Solve(problem, Rules(), cancelled);
    EXPECT_EQ(result.Status, SolveStatus::Incomplete);
    EXPECT_EQ(result.Stopped, SolveStop::Cancelled);
    EXPECT_GT(reports, 0);

    SolveOptions unbounded;
    unbounded.Bounds = false;
    const SolveResult whole = Solve(problem, Rules(), unbounded);
    EXPECT_EQ(whole.Status, SolveStatus::Unsolvable);
    EXPECT_GT(whole.Searched, stopped.Searched);
}

// Solutions reach the caller while the search runs, from search threads that run below
// the caller's priority: each one a real solution of the final listing, none twice.
TEST(Solve, HandsOverSolutionsAsFoundFromLowerPriorityThreads) {
    const Problem problem = TwoPitsProblem();
    const int callerNice = getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
    std::mutex lock;
    std::vector<std::string> found;
    std::vector<int> nice;
    SolveOptions options;
    options.MaxSolutions = 100000;
    options.Threads = 2;
    options.LowPriority = true;
    options.Found = [&](const Solution& solution) {
        std::lock_guard<std::mutex> guard(lock);
        found.push_back(solution.Keys);
        nice.push_back(getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid))));
    };
    const SolveResult result = Solve(problem, Rules(), options);
    ASSERT_EQ(result.Status, SolveStatus::Solved);
    ASSERT_FALSE(found.empty());
    std::set<std::string> listed;
    for (const Solution& solution : result.Solutions)
        listed.insert(solution.Keys);
    EXPECT_EQ(std::set<std::string>(found.begin(), found.end()).size(), found.size());
    for (const std::string& keys : found)
        EXPECT_TRUE(listed.count(keys) == 1) << keys;
    for (int value : nice)
        EXPECT_GT(value, callerNice);
}

}  // namespace
}  // namespace zeka

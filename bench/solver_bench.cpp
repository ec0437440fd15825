// The solver's speed, measured in this run (wall clock):
//
//   solver-process: +D ms over --version (solve S ms, --version V ms)
//                                 whole runs of `zeka-cli solve` on corpus problem 3 (two
//                                 pairs) and of `zeka-cli --version`, taking turns: the
//                                 medians and the median of the turns' differences
//   solver: N positions/s         every problem of bench/solver-corpus.ZEQ searched to the
//   solver-exact: N positions/s   end on both threads, and the smaller ones once more with
//   solver-speedup: F             every placement played through a TestRun on one thread
//   solver-unsolvable: X ms       corpus problem 8 (no colour can ever reach four) proven
//                                 unsolvable
//   solver-6moves: T s            every way to play six pairs on an empty field, with the
//                                 cuts by the condition switched off and a condition
//                                 never met, on two threads (median of three)
//   solver-threads: R             the same search on one thread against two (medians of
//                                 three, taking turns)
//   solver-small: X ms            median search time of three pairs the same way, one thread
//   solver-hard: S/N exact within 10 s, slowest T s
//                                 bench/solver-hard.ZEQ: chain problems of 6-9 pairs
//
// The corpus of bench/solver-corpus.ZEQ (default rules); the limit of a solvable problem is
// the fewest moves that solve it:
//   1  erase 9 at once        5 moves      5  erase every red      3 moves
//   2  4 chains               6 moves      6  5 chains             none within 5
//   3  erase 5 at once        2 moves      7  6 chains             none within 5
//   4  erase 7 at once        4 moves      8  5 chains on an open field with six pairs
//                                                    of two colours: none within 6, and
//                                                    nothing erased or repeated on the way
// Each problem's solutions were checked with `zeka-cli play`. A line per problem searched
// goes to standard error.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "core/management.h"
#include "core/model.h"
#include "core/problemfile.h"
#include "solver/solver.h"

namespace {

using namespace zeka;

constexpr int kCorpusProblems = 8;
constexpr int kExactMaxMoves = 4;  // the reference search takes the problems up to this
constexpr int kUnsolvableProblem = 8;
constexpr double kHardSeconds = 10.0;
constexpr int kSmallRuns = 51;
constexpr int kTwoPairProblem = 3;  // erase 5 at once, 2 moves
constexpr int kProcessRuns = 60;
constexpr int kProcessWarmUp = 4;
constexpr int kThreadRuns = 3;  // turns of the six-move search on two threads and on one

struct Tally {
    double Positions = 0;
    double Seconds = 0;
    double Rate() const { return Seconds > 0 ? Positions / Seconds : 0; }
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

SolveResult Timed(const Problem& problem, const RuleSet& rules, const SolveOptions& options,
                  double& seconds) {
    const auto start = std::chrono::steady_clock::now();
    SolveResult result = Solve(problem, rules, options);
    seconds = SecondsSince(start);
    return result;
}

void PrintLine(const char* label, int number, const SolveResult& result, double seconds) {
    std::fprintf(stderr,
                 "%s problem %d: %d moves, %s, shortest %d, %llu solutions, %llu positions, "
                 "%.1f ms\n",
                 label, number, result.MaxMoves, SolveStatusName(result.Status),
                 result.Shortest.value_or(0), static_cast<unsigned long long>(result.Count),
                 static_cast<unsigned long long>(result.Searched), seconds * 1000);
}

// Searches one problem to the end; adds to `tally` and prints a line.
bool Measure(const char* label, int number, const Problem& problem, const RuleSet& rules,
             bool throughEngine, Tally& tally) {
    SolveOptions options;
    options.ThroughEngine = throughEngine;
    double seconds = 0;
    const SolveResult result = Timed(problem, rules, options, seconds);
    tally.Positions += static_cast<double>(result.Searched);
    tally.Seconds += seconds;
    PrintLine(label, number, result, seconds);
    return result.Status != SolveStatus::Incomplete && result.Rejected == 0;
}

// An empty field, the given pairs ("UL": upper, lower) and a condition never met: every
// way to play them is searched when the cuts are off.
Problem OpenFieldProblem(const std::vector<std::string>& pairs) {
    ProblemSet set;
    InitProblemSet(set);
    Problem problem = set[1];
    const auto code = [](char c) -> CellCode {
        switch (c) {
            case 'R':
                return Cell::Red;
            case 'B':
                return Cell::Blue;
            case 'Y':
                return Cell::Yellow;
            case 'G':
                return Cell::Green;
            default:
                return Cell::Purple;
        }
    };
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        problem.Next[static_cast<int>(i)] = code(pairs[i][0]);
        problem.Next[static_cast<int>(i) + kNextPairs] = code(pairs[i][1]);
    }
    problem.QuestType = QuestKind::Chains;
    problem.QuestNum = 99;
    problem.Limit = static_cast<std::int16_t>(pairs.size());
    return problem;
}

SolveOptions Exhaustive(int threads) {
    SolveOptions options;
    options.Bounds = false;
    options.Threads = threads;
    return options;
}

}  // namespace

// Wall-clock milliseconds of one whole run of the command-line program with `arguments`,
// its output thrown away; a negative number when it could not be run or failed.
double RunCliMs(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    std::string program = ZEKA_CLI;
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
        .count();
}

double Median(std::vector<double> values) {
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle),
                     values.end());
    return values[middle];
}

// solver-process: whole runs of a two-pair solve and of --version, taking turns; false
// when the program could not be run.
bool PrintProcessFigure() {
    const std::vector<std::string> solveTwo = {"solve", ZEKA_SOLVER_CORPUS,
                                               std::to_string(kTwoPairProblem)};
    const std::vector<std::string> version = {"--version"};
    std::vector<double> solveMs;
    std::vector<double> versionMs;
    std::vector<double> differences;
    for (int run = 0; run < kProcessRuns + kProcessWarmUp; ++run) {
        const bool solveFirst = run % 2 == 0;
        const double first = RunCliMs(solveFirst ? solveTwo : version);
        const double second = RunCliMs(solveFirst ? version : solveTwo);
        if (first < 0 || second < 0) {
            std::fprintf(stderr, "bench_solver: cannot run %s\n", ZEKA_CLI);
            return false;
        }
        if (run < kProcessWarmUp)
            continue;
        solveMs.push_back(solveFirst ? first : second);
        versionMs.push_back(solveFirst ? second : first);
        differences.push_back(solveMs.back() - versionMs.back());
    }
    std::printf("solver-process: %+.2f ms over --version (solve %.2f ms, --version %.2f ms)\n",
                Median(differences), Median(solveMs), Median(versionMs));
    return true;
}

int main() {
    ProblemSet set;
    InitProblemSet(set);
    RuleSet rules;
    DefaultRules(rules);
    const ProblemFileResult read = ReadProblemFile(ZEKA_SOLVER_CORPUS, rules, set);
    if (read.Status != ProblemFileStatus::Loaded) {
        std::fprintf(stderr, "bench_solver: cannot read %s\n", ZEKA_SOLVER_CORPUS);
        return 1;
    }
    Tally fast;
    Tally exact;
    bool ok = true;
    // First, while nothing of the bench's own has loaded the machine.
    if (!PrintProcessFigure())
        return 1;

    for (int number = 1; number <= kCorpusProblems; ++number)
        ok = Measure("solver", number, set[number], rules, false, fast) && ok;
    for (int number = 1; number <= kCorpusProblems; ++number) {
        if (set[number].Limit <= kExactMaxMoves)
            ok = Measure("solver-exact", number, set[number], rules, true, exact) && ok;
    }
    std::printf("solver: %.0f positions/s\n", fast.Rate());
    std::printf("solver-exact: %.0f positions/s\n", exact.Rate());
    std::printf("solver-speedup: %.1f\n", exact.Rate() > 0 ? fast.Rate() / exact.Rate() : 0.0);

    double seconds = 0;
    const SolveResult unsolvable = Timed(set[kUnsolvableProblem], rules, SolveOptions{}, seconds);
    PrintLine("solver-unsolvable", kUnsolvableProblem, unsolvable, seconds);
    ok = ok && unsolvable.Status == SolveStatus::Unsolvable;
    std::printf("solver-unsolvable: %.2f ms\n", seconds * 1000);

    const Problem six = OpenFieldProblem({"RB", "GY", "PR", "BG", "YP", "RG"});
    // Two threads and one in turns, the median of each: a change in the machine's speed
    // then falls on both.
    std::vector<double> twos;
    std::vector<double> ones;
    for (int run = 0; run < kThreadRuns; ++run) {
        double seconds2 = 0;
        double seconds1 = 0;
        const SolveResult sixTwo = Timed(six, rules, Exhaustive(2), seconds2);
        PrintLine("solver-6moves 2 threads", 0, sixTwo, seconds2);
        const SolveResult sixOne = Timed(six, rules, Exhaustive(1), seconds1);
        PrintLine("solver-6moves 1 thread", 0, sixOne, seconds1);
        ok = ok && sixTwo.Complete && sixOne.Complete && sixTwo.Searched > 0;
        twos.push_back(seconds2);
        ones.push_back(seconds1);
    }
    const double two = Median(twos);
    const double one = Median(ones);
    std::printf("solver-6moves: %.2f s\n", two);
    std::printf("solver-threads: %.2f\n", two > 0 ? one / two : 0.0);

    const Problem three = OpenFieldProblem({"RB", "GY", "PR"});
    std::vector<double> small;
    for (int run = 0; run < kSmallRuns; ++run) {
        const SolveResult result = Timed(three, rules, Exhaustive(1), seconds);
        ok = ok && result.Complete;
        small.push_back(seconds);
    }
    std::nth_element(small.begin(), small.begin() + kSmallRuns / 2, small.end());
    std::printf("solver-small: %.2f ms\n", small[kSmallRuns / 2] * 1000);

    ProblemSet hard;
    InitProblemSet(hard);
    RuleSet hardRules;
    DefaultRules(hardRules);
    if (ReadProblemFile(ZEKA_SOLVER_HARD, hardRules, hard).Status != ProblemFileStatus::Loaded) {
        std::fprintf(stderr, "bench_solver: cannot read %s\n", ZEKA_SOLVER_HARD);
        return 1;
    }
    int hardCount = 0;
    int hardExact = 0;
    double slowest = 0;
    for (int number = kFirstProblem; number <= kLastProblem; ++number) {
        if (IsBlankProblem(hard[number]))
            continue;
        ++hardCount;
        SolveOptions options;
        options.TimeLimitMs = static_cast<std::int64_t>(kHardSeconds * 1000);
        options.MaxSolutions = 1;
        const SolveResult result = Timed(hard[number], hardRules, options, seconds);
        PrintLine("solver-hard", number, result, seconds);
        slowest = std::max(slowest, seconds);
        if (result.Complete && result.Status != SolveStatus::Incomplete && result.Count > 0 &&
            seconds <= kHardSeconds)
            ++hardExact;
    }
    std::printf("solver-hard: %d/%d exact within %.0f s, slowest %.1f s\n", hardExact, hardCount,
                kHardSeconds, slowest);
    return ok ? 0 : 1;
}

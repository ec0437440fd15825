// Positions per second of the solver: every problem of bench/solver-corpus.ZEQ searched to
// the end (no stopping at the first solution) on both threads, and the smaller ones once
// more with every placement played through a TestRun on one thread.
//
// The corpus (default rules); the limit of a solvable problem is the fewest moves that
// solve it:
//   1  erase 9 at once        5 moves      5  erase every red      3 moves
//   2  4 chains               6 moves      6  5 chains             none within 5
//   3  erase 5 at once        2 moves      7  6 chains             none within 5
//   4  erase 7 at once        4 moves      8  5 chains on an open field with six pairs
//                                                    of two colours: none within 6, and
//                                                    nothing erased or repeated on the way
// Each problem's solutions were checked with `zeka-cli play`.
//
// Prints "solver: N positions/s", "solver-exact: N positions/s" and "solver-speedup: F"
// (wall-clock rates, measured in this run); a line per problem searched goes to standard
// error. Positions differ in
// cost: those with erasures cost several times more than problem 8's.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "core/model.h"
#include "core/problemfile.h"
#include "solver/solver.h"

namespace {

using namespace zeka;

constexpr int kCorpusProblems = 8;
constexpr int kExactMaxMoves = 4;  // the reference search takes the problems up to this

struct Tally {
    double Positions = 0;
    double Seconds = 0;
    double Rate() const { return Seconds > 0 ? Positions / Seconds : 0; }
};

// Searches one problem to the end; adds to `tally` and prints a line.
bool Measure(const char* label, int number, const Problem& problem, const RuleSet& rules,
             bool throughEngine, Tally& tally) {
    SolveOptions options;
    options.ThroughEngine = throughEngine;
    const std::clock_t cpuStart = std::clock();
    const auto start = std::chrono::steady_clock::now();
    const SolveResult result = Solve(problem, rules, options);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    tally.Positions += static_cast<double>(result.Searched);
    tally.Seconds += seconds;
    std::fprintf(stderr,
                 "%s problem %d: %d moves, %s, shortest %d, %llu solutions, %llu positions, "
                 "%.0f ms (processor %.0f ms)\n",
                 label, number, result.MaxMoves, SolveStatusName(result.Status),
                 result.Shortest.value_or(0), static_cast<unsigned long long>(result.Count),
                 static_cast<unsigned long long>(result.Searched), seconds * 1000, cpu * 1000);
    return result.Status != SolveStatus::Incomplete && result.Rejected == 0;
}

}  // namespace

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
    for (int number = 1; number <= kCorpusProblems; ++number)
        ok = Measure("solver", number, set[number], rules, false, fast) && ok;
    for (int number = 1; number <= kCorpusProblems; ++number) {
        if (set[number].Limit <= kExactMaxMoves)
            ok = Measure("solver-exact", number, set[number], rules, true, exact) && ok;
    }
    std::printf("solver: %.0f positions/s\n", fast.Rate());
    std::printf("solver-exact: %.0f positions/s\n", exact.Rate());
    std::printf("solver-speedup: %.1f\n", exact.Rate() > 0 ? fast.Rate() / exact.Rate() : 0.0);
    return ok ? 0 : 1;
}

// How long the generator takes to make an "exactly one solution" chain problem: three
// chains in three moves and five chains in five moves, four colours, default rules, a
// blank slot, seeds 1..10 each. Prints "generator: 3-move X s, 5-move Y s" (the median
// wall-clock time per problem over the seeds); a line per problem goes to standard error.
// Every problem is solved once more afterwards: a problem that is not proved unique in
// exactly its moves makes the bench fail.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "core/model.h"
#include "generator/generator.h"
#include "solver/solver.h"

namespace {

using namespace zeka;

constexpr int kSeeds = 10;

// The median seconds over the seeds, or a negative value when a problem was not made or
// not proved.
double MedianSeconds(int chains, int moves) {
    ProblemSet set;
    InitProblemSet(set);
    RuleSet rules;
    DefaultRules(rules);
    std::vector<double> seconds;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        GenerateRequest request;
        request.Kind = QuestKind::Chains;
        request.QuestNum = static_cast<std::int16_t>(chains);
        request.Moves = moves;
        request.Colours = {true, true, true, true, false};
        request.Seed = static_cast<std::uint64_t>(seed);
        const auto started = std::chrono::steady_clock::now();
        const GenerateResult result = Generate(set[kFirstProblem], rules, request);
        const double taken =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::fprintf(stderr,
                     "%d chains in %d moves, seed %d: %.2f s, %d candidates, %llu positions\n",
                     chains, moves, seed, taken, result.Candidates,
                     static_cast<unsigned long long>(result.Searched));
        if (result.Status != GenerateStatus::Made)
            return -1;
        SolveOptions check;
        check.MaxMoves = moves;
        const SolveResult proof = Solve(result.Made, rules, check);
        if (proof.Status != SolveStatus::Solved || proof.Shortest != moves || proof.Count != 1) {
            std::fprintf(stderr, "seed %d: the problem made is not proved\n", seed);
            return -1;
        }
        seconds.push_back(taken);
    }
    std::sort(seconds.begin(), seconds.end());
    return (seconds[kSeeds / 2 - 1] + seconds[kSeeds / 2]) / 2;
}

}  // namespace

int main() {
    const double three = MedianSeconds(3, 3);
    const double five = MedianSeconds(5, 5);
    if (three < 0 || five < 0) {
        std::printf("generator: failed\n");
        return 1;
    }
    std::printf("generator: 3-move %.2f s, 5-move %.2f s\n", three, five);
    return 0;
}

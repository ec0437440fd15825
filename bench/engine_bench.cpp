// Landings per second of the headless test run: a fixed corpus of problems whose first
// pair sets off a chain of 0 to 6 links, followed by plain landings, with no pauses and
// no drawing. Ends with the line "engine: N landings/s".
#include <cstdio>
#include <ctime>
#include <vector>

#include <benchmark/benchmark.h>

#include "chainproblems.h"
#include "core/model.h"
#include "engine/quietports.h"
#include "engine/testrun.h"

namespace {

using namespace zeka;
using zeka::bench::ChainProblem;

constexpr int kMaxChain = 6;
constexpr int kPlainLandingsPerRun = 5;

struct Corpus {
    std::vector<Problem> Problems;
    RuleSet Rules;
    Corpus() {
        DefaultRules(Rules);
        for (int links = 0; links <= kMaxChain; ++links)
            Problems.push_back(ChainProblem(links));
    }
};

void Press(TestRun& run, PlayKey key) {
    run.KeyDown(key);
    run.KeyUp(key);
}

void DropPair(TestRun& run, int moveCount) {
    while (run.Play().MoveCount == moveCount && run.State() == RunState::Falling)
        run.AutoFall();
}

// Plays every problem of the corpus once; returns the landings and the chain links seen.
long PlayCorpus(const Corpus& corpus, long& links) {
    QuietView view;
    FixedAnswers answers(true);
    ManualTimer timer;
    SeededRandom random(1);
    long landings = 0;
    for (const Problem& problem : corpus.Problems) {
        TestRun run(problem, corpus.Rules, 10, PlayPorts{view, answers, timer, random, nullptr});
        run.Load();
        run.Go();
        Press(run, PlayKey::Left);
        Press(run, PlayKey::Left);
        DropPair(run, 1);
        links += run.Play().Counters.Erased[0] / 4;
        ++landings;
        for (int i = 0; i < kPlainLandingsPerRun; ++i) {
            const int move = run.Play().MoveCount;
            if (i % 2 == 1)
                Press(run, PlayKey::X);
            for (int step = 0; step < i % 3; ++step)
                Press(run, PlayKey::Right);
            DropPair(run, move);
            ++landings;
        }
    }
    return landings;
}

void BM_Landings(benchmark::State& state) {
    const Corpus corpus;
    long landings = 0;
    long links = 0;
    for (auto _ : state) {
        landings += PlayCorpus(corpus, links);
        benchmark::DoNotOptimize(links);
    }
    state.counters["landings"] =
        benchmark::Counter(static_cast<double>(landings), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Landings);

}  // namespace

int main(int argc, char** argv) {
    {
        // The corpus must really chain: 0 + 1 + ... + 6 links.
        long links = 0;
        PlayCorpus(Corpus(), links);
        if (links != kMaxChain * (kMaxChain + 1) / 2) {
            std::fprintf(stderr, "bench_engine: the corpus made %ld links\n", links);
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The summary figure: landings per second of processor time on one core, over about
    // one second (processor time, so that other load on a shared machine does not count).
    const Corpus corpus;
    long landings = 0;
    long links = 0;
    const std::clock_t start = std::clock();
    double elapsed = 0;
    do {
        landings += PlayCorpus(corpus, links);
        elapsed = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    } while (elapsed < 1.0);
    std::printf("engine: %ld landings/s\n", static_cast<long>(landings / elapsed));
    return 0;
}

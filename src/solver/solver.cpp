// Solve: the pairs the seed gives, the search, and the replay of every solution through a
// real TestRun, which also finds each move's keys.
#include "solver/solver.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/keyscript.h"
#include "engine/mechanics.h"
#include "engine/quietports.h"
#include "solver/engineresolver.h"
#include "solver/pairexplorer.h"
#include "solver/search.h"

namespace zeka {

namespace {

using solver::EngineResolver;
using solver::PairExplorer;
using solver::PairRoute;
using solver::PathStep;

// The pairs of moves 1..count as a run with `seed` brings them in: the draws of random
// colours do not depend on where the pairs are put.
std::vector<std::pair<CellCode, CellCode>> PairsOfRun(const Problem& problem, const RuleSet& rules,
                                                      std::uint64_t seed, int count) {
    const PlayRules setup(problem, rules);
    SeededRandom random(seed);
    PlayState state;
    rules::ResetPlay(state, setup, random);
    std::vector<std::pair<CellCode, CellCode>> pairs;
    for (int move = 0; move < count; ++move) {
        rules::TakeNextPair(state, setup, random);
        pairs.emplace_back(state.Pair.PivotColour, state.Pair.SecondColour);
    }
    return pairs;
}

// The routes of a pair from the fields met so far: the solutions of a listing mostly start
// alike, and each field's routes take a search of their own.
class RouteMemo {
  public:
    RouteMemo(const Problem& problem, const RuleSet& rules) : explorer_(problem, rules) {}

    // Valid until the next call.
    const std::vector<PairRoute>& Routes(const PlayGrid& field, bool quickTurnPending) {
        for (const Entry& entry : entries_) {
            if (entry.QuickTurnPending == quickTurnPending && entry.Field == field)
                return entry.Routes;
        }
        if (entries_.size() >= kEntries)
            entries_.erase(entries_.begin());
        Entry& entry = entries_.emplace_back();
        entry.Field = field;
        entry.QuickTurnPending = quickTurnPending;
        explorer_.Routes(field, quickTurnPending, entry.Routes);
        return entry.Routes;
    }

  private:
    static constexpr std::size_t kEntries = 32;
    struct Entry {
        PlayGrid Field{};
        bool QuickTurnPending = false;
        std::vector<PairRoute> Routes;
    };
    PairExplorer explorer_;
    std::vector<Entry> entries_;
};

// Plays the moves of a path through a real TestRun, choosing for each the shortest keys
// that leave the field the search placed; fills `solution` and returns false when the run
// does not go as the search says.
bool ReplayPath(const Problem& problem, const RuleSet& rules, std::uint64_t seed,
                const std::vector<PathStep>& steps, RouteMemo& memo, Solution& solution) {
    ScriptPlayer script(problem, rules, seed);
    EngineResolver placer(problem, rules);
    solution = Solution{};
    for (std::size_t move = 0; move < steps.size(); ++move) {
        const PathStep& step = steps[move];
        if (script.Closed())
            return false;
        const PlayState& run = script.Run().Play();
        const std::vector<PairRoute>& routes = memo.Routes(run.PlayField, run.QuickTurnPending);
        const PairRoute* best = nullptr;
        for (const PairRoute& route : routes) {
            PlayGrid placed = run.PlayField;
            placer.Place(placed, route.Landing, run.Pair.PivotColour, run.Pair.SecondColour);
            if (placed == step.Placed &&
                (best == nullptr || route.Landing.KeyCount < best->Landing.KeyCount))
                best = &route;
        }
        if (best == nullptr)
            return false;
        SolvedMove solved;
        solved.Keys = best->Keys;
        solved.PivotColour = run.Pair.PivotColour;
        solved.SecondColour = run.Pair.SecondColour;
        solved.Column = best->Landing.X;
        solved.Row = best->Landing.Y;
        solved.DX = best->Landing.DX;
        solved.DY = best->Landing.DY;
        solved.PivotRow = best->Landing.PivotRow;
        solved.PivotColumn = best->Landing.PivotColumn;
        solved.SecondRow = best->Landing.SecondRow;
        solved.SecondColumn = best->Landing.SecondColumn;
        solved.SecondVanished = best->Landing.SecondVanished;
        solved.FieldAfterPlacement = step.Placed;
        script.Play(best->Keys);
        if (script.Landings().size() != move + 1)
            return false;
        const ScriptLanding& landing = script.Landings().back();
        if (landing.Field != step.AfterChain || landing.Outcome != step.Outcome ||
            landing.Chain != step.Chain)
            return false;
        solved.FieldAfterChain = landing.Field;
        solved.Chain = landing.Chain;
        solved.Outcome = landing.Outcome;
        if (!solution.Keys.empty())
            solution.Keys += ' ';
        solution.Keys += solved.Keys;
        solution.Moves.push_back(std::move(solved));
    }
    // The script as a whole, from a fresh run: it must succeed at its last landing only.
    const std::vector<ScriptLanding> landings = PlayScript(problem, rules, seed, solution.Keys);
    if (landings.size() != steps.size() || landings.empty() ||
        landings.back().Outcome != LandingOutcome::Success)
        return false;
    return std::all_of(landings.begin(), landings.end() - 1, [](const ScriptLanding& landing) {
        return landing.Outcome == LandingOutcome::Continue;
    });
}

// Memory a search thread needs besides its stack, and memory kept back for the calling
// thread's own work (the listing, the replays).
constexpr std::size_t kThreadWorkBytes = std::size_t{4} << 20;
constexpr std::size_t kReservedBytes = std::size_t{16} << 20;
// The stack glibc gives a new thread when the stack limit is unlimited.
constexpr std::size_t kUnlimitedThreadStack = std::size_t{2} << 20;

// Under a limit on the address space (`ulimit -v`), fits the threads' stacks and the
// table into what is left of it: the search then runs with fewer threads and a smaller
// table instead of running out of memory part way, in a thread where nothing can catch
// it. Half of what is left at most goes to the threads, then half of the rest at most to
// the table.
void FitToAddressSpace(SolveOptions& options) {
    rlimit space{};
    if (getrlimit(RLIMIT_AS, &space) != 0 || space.rlim_cur == RLIM_INFINITY)
        return;
    unsigned long pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lu", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    const std::size_t used = pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t limit = space.rlim_cur;
    std::size_t spare = limit > used + kReservedBytes ? limit - used - kReservedBytes : 0;

    rlimit stack{};
    std::size_t stackBytes = kUnlimitedThreadStack;
    if (getrlimit(RLIMIT_STACK, &stack) == 0 && stack.rlim_cur != RLIM_INFINITY &&
        stack.rlim_cur > 0)
        stackBytes = stack.rlim_cur;
    const std::size_t perThread = stackBytes + kThreadWorkBytes;
    int threads = options.Threads > 0 ? options.Threads
                                      : static_cast<int>(std::thread::hardware_concurrency());
    threads = std::max(threads, 1);
    // Threads besides the calling one (all of them when they run at low priority).
    const std::size_t extra = options.LowPriority ? 0 : 1;
    const std::size_t fitting = spare / 2 / perThread;
    threads =
        static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(threads), fitting + extra));
    threads = std::max(threads, 1);
    const auto started = static_cast<std::size_t>(threads) - std::min(extra, std::size_t{1});
    spare -= std::min(spare, started * perThread);
    options.Threads = threads;
    options.TableBytes = std::min(options.TableBytes, spare / 2);
}

}  // namespace

const char* SolveStatusName(SolveStatus status) {
    switch (status) {
        case SolveStatus::Solved:
            return "solved";
        case SolveStatus::Unsolvable:
            return "unsolvable";
        default:
            return "incomplete";
    }
}

int SolveMoveLimit(const Problem& problem, const RuleSet& rules, int maxMoves) {
    const int cap = maxMoves > 0 ? std::min(maxMoves, kMaxSolveMoves) : kMaxSolveMoves;
    const int limit = std::clamp<int>(problem.Limit, 0, kMaxSolveMoves);
    if (maxMoves <= 0)
        return limit;
    return rules.NextLimit ? std::min(limit, cap) : cap;
}

SolveResult Solve(const Problem& problem, const RuleSet& rules, const SolveOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    SolveResult result;
    result.MaxMoves = SolveMoveLimit(problem, rules, options.MaxMoves);

    // The time limit covers the listing too: the search stops at nine tenths of it, so
    // that replaying what it found fits in the rest.
    SolveOptions searchOptions = options;
    FitToAddressSpace(searchOptions);
    if (options.TimeLimitMs > 0)
        searchOptions.TimeLimitMs =
            std::max<std::int64_t>(1, options.TimeLimitMs - options.TimeLimitMs / 10);
    solver::SearchSetup setup{problem,
                              rules,
                              searchOptions,
                              result.MaxMoves,
                              PairsOfRun(problem, rules, options.Seed, result.MaxMoves),
                              {}};
    // Solutions are handed over one at a time (the search serialises them), then listed.
    RouteMemo memo(problem, rules);
    if (options.Found) {
        setup.Found = [&](const std::vector<PathStep>& steps) {
            Solution solution;
            if (ReplayPath(problem, rules, options.Seed, steps, memo, solution))
                options.Found(solution);
        };
    }
    const solver::SearchOutcome outcome = solver::RunSearch(setup);

    result.Count = outcome.Count;
    result.Searched = outcome.Searched;
    result.Stopped = outcome.Stopped;
    result.Depth = outcome.Depth;
    result.Complete = outcome.Depth == result.MaxMoves;
    for (int length = 1; length <= result.MaxMoves; ++length) {
        if (((outcome.Lengths >> (length - 1)) & 1) != 0) {
            result.Shortest = length;
            break;
        }
    }
    const auto elapsedMs = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - started)
            .count();
    };
    // A search cut short lists the solutions it kept (at most MaxSolutions), whatever
    // stopped it: they are what was found so far.
    const bool cutShort =
        outcome.Stopped != SolveStop::None && outcome.Stopped != SolveStop::FirstFound;
    for (std::size_t i = 0; i < outcome.Paths.size(); ++i) {
        // Replaying a long list takes its time too: the time limit ends the listing in any
        // case, Cancel only after a search that ran to its end (a cancelled one lists what
        // it found).
        const bool cancelled = !cutShort && options.Cancel != nullptr && options.Cancel->load();
        if (cancelled || (options.TimeLimitMs > 0 && elapsedMs() >= options.TimeLimitMs)) {
            if (result.Stopped == SolveStop::None || result.Stopped == SolveStop::FirstFound)
                result.Stopped = cancelled ? SolveStop::Cancelled : SolveStop::TimeLimit;
            break;
        }
        Solution solution;
        if (ReplayPath(problem, rules, options.Seed, outcome.Steps[i], memo, solution))
            result.Solutions.push_back(std::move(solution));
        else
            ++result.Rejected;
    }
    if (result.Stopped == SolveStop::None || result.Stopped == SolveStop::FirstFound)
        result.Status = result.Count > 0 ? SolveStatus::Solved : SolveStatus::Unsolvable;
    else
        result.Status = SolveStatus::Incomplete;
    // The search deepens move by move: what it found first is shortest.
    result.ShortestProven = result.Shortest.has_value();
    result.ElapsedMs = elapsedMs();
    return result;
}

}  // namespace zeka

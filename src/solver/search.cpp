#include "solver/search.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "solver/models.h"
#include "solver/table.h"

namespace zeka::solver {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kFlushEvery = 256;  // positions between looks at budgets and flags
constexpr std::size_t kMoveCacheEntries = std::size_t{1} << 15;

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t sum = a + b;
    return sum < a ? std::numeric_limits<std::uint64_t>::max() : sum;
}

// Shortest first, then by the placements taken.
bool ComesBefore(const SearchPath& a, const SearchPath& b) {
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

// ---- What the threads share ----

struct Shared {
    Shared(const SearchSetup& setup, TranspositionTable* table)
        : Setup(setup),
          Options(setup.Options),
          Judge(MakeJudgeRules(setup.TheProblem, setup.Rules)),
          Table(table),
          Started(Clock::now()),
          LastProgress(Started) {}

    void RequestStop(SolveStop reason) {
        int expected = static_cast<int>(SolveStop::None);
        Reason.compare_exchange_strong(expected, static_cast<int>(reason));
        Stop.store(true);
    }
    std::int64_t ElapsedMs() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - Started)
            .count();
    }
    void Report(bool force) {
        if (!Options.Progress)
            return;
        std::unique_lock<std::mutex> lock(ProgressLock, std::defer_lock);
        if (force) {
            lock.lock();
        } else if (!lock.try_lock()) {
            return;
        }
        const Clock::time_point now = Clock::now();
        if (!force && now - LastProgress < std::chrono::milliseconds(Options.ProgressIntervalMs))
            return;
        LastProgress = now;
        SolveProgress progress;
        progress.Searched = Searched.load();
        progress.FirstMove = std::min(RootsTaken.load(), FirstMoves);
        progress.FirstMoves = FirstMoves;
        progress.Depth = PassLimit;
        progress.ElapsedMs = ElapsedMs();
        Options.Progress(progress);
    }

    const SearchSetup& Setup;
    const SolveOptions& Options;
    const JudgeRules Judge;
    TranspositionTable* const Table;  // none in the reference mode
    const Clock::time_point Started;

    std::atomic<std::uint64_t> Searched{0};
    std::atomic<bool> Stop{false};
    std::atomic<int> Reason{static_cast<int>(SolveStop::None)};
    std::atomic<int> NextRoot{0};
    std::atomic<int> RootsTaken{0};
    std::atomic<int> FirstFoundRoot{INT_MAX};
    int FirstMoves = 0;
    int PassLimit = 0;  // moves searched in the current pass

    std::mutex ProgressLock;
    Clock::time_point LastProgress;
};

struct BoardHash {
    std::size_t operator()(Board board) const {
        const TableKey key =
            HashWords(nullptr, 0,
                      static_cast<std::uint64_t>(board) ^
                          (static_cast<std::uint64_t>(board >> 64) * 0x9e3779b97f4a7c15ULL));
        return static_cast<std::size_t>(key.A);
    }
};

// ---- One search thread ----

template <typename Model>
class Worker {
  public:
    using State = typename Model::State;

    explicit Worker(Shared& shared)
        : shared_(shared),
          model_(shared.Setup, shared.Judge),
          explorer_(shared.Setup.TheProblem, shared.Setup.Rules),
          useMoveCache_(!shared.Options.ThroughEngine),
          childLists_(Index(shared.Setup.MoveLimit) + 1) {}

    State Start(const PlayGrid& grid) const { return model_.Start(grid); }

    // The placements of the pair of move depth + 1 from `node`, one for each field they
    // leave right after PlacePair, in the order of their landings.
    void Children(const State& node, int depth, std::vector<PairLanding>& out) {
        const std::vector<PairLanding>& landings = LandingsFrom(node);
        const auto [pivot, second] = shared_.Setup.Pairs[Index(depth)];
        out.clear();
        if (depth == 0) {
            // The first pair may enter over blobs of the problem's field and cover them:
            // compare whole fields.
            std::vector<State> placed;
            for (const PairLanding& landing : landings) {
                State state = node;
                model_.Place(state, landing, pivot, second);
                const bool known = std::any_of(placed.begin(), placed.end(), [&](const State& s) {
                    return model_.SameField(s, state);
                });
                if (!known) {
                    placed.push_back(state);
                    out.push_back(landing);
                }
            }
            return;
        }
        // Later pairs only fill blank cells: the same cells with the same codes give the
        // same field. Landings are distinct by their cells, so two colours, both there,
        // always give distinct fields.
        const bool bothShown = pivot != second && pivot != Cell::Blank && second != Cell::Blank;
        if (bothShown && std::none_of(landings.begin(), landings.end(),
                                      [](const PairLanding& l) { return l.SecondVanished; })) {
            out = landings;
            return;
        }
        signatures_.clear();
        for (const PairLanding& landing : landings) {
            const std::uint64_t signature = Signature(landing, pivot, second);
            if (std::find(signatures_.begin(), signatures_.end(), signature) != signatures_.end())
                continue;
            signatures_.push_back(signature);
            out.push_back(landing);
        }
    }

    // The solutions below `node`, the position after `depth` landings that went on. Sets
    // `complete` false when the search was cut short (then only what was found is counted).
    SubtreeTally Expand(const State& node, int depth, bool& complete) {
        SubtreeTally tally;
        TableKey key;
        const bool useTable = shared_.Table != nullptr && depth > 0;
        if (useTable) {
            key = model_.Key(node, TableMeta(depth));
            shared_.Table->Prefetch(key);
        }
        std::vector<PairLanding>& children = childLists_[Index(depth)];
        Children(node, depth, children);
        if (useTable && shared_.Table->Find(key, tally))
            return tally;
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (!Visit(node, depth, i, children[i], tally, complete))
                break;
        }
        if (complete && useTable)
            shared_.Table->Store(key, tally, depth);
        return tally;
    }

    // The first moves, shared out between the threads one at a time.
    void SearchRoots(const State& root, const std::vector<PairLanding>& firstMoves,
                     std::vector<SubtreeTally>& tallies, std::vector<char>& completed) {
        for (;;) {
            const int i = shared_.NextRoot.fetch_add(1);
            if (i >= static_cast<int>(firstMoves.size()) || shared_.Stop.load())
                break;
            if (shared_.Options.FirstOnly && i > shared_.FirstFoundRoot.load())
                break;
            currentRoot_ = i;
            int taken = shared_.RootsTaken.load();
            while (taken < i + 1 && !shared_.RootsTaken.compare_exchange_weak(taken, i + 1)) {
            }
            SubtreeTally tally;
            bool complete = true;
            Visit(root, 0, Index(i), firstMoves[Index(i)], tally, complete);
            tallies[Index(i)] = tally;
            completed[Index(i)] = complete ? 1 : 0;
        }
        Flush();
    }

    // Every solution of exactly `need` more moves below `node`, in order, until `out`
    // holds `limit` of them.
    void Enumerate(const State& node, int depth, int need, std::vector<SearchPath>& out,
                   std::size_t limit) {
        std::vector<PairLanding> children;
        Children(node, depth, children);
        const auto [pivot, second] = shared_.Setup.Pairs[Index(depth)];
        for (std::size_t i = 0; i < children.size() && out.size() < limit; ++i) {
            if (!Count())
                return;
            State child = node;
            const LandingResult result = Play(child, depth, children[i], pivot, second);
            path_.push_back(static_cast<std::uint8_t>(i));
            if (need == 1) {
                if (result.Outcome == LandingOutcome::Success)
                    out.push_back(path_);
            } else if (result.Outcome == LandingOutcome::Continue &&
                       depth + 1 < shared_.PassLimit) {
                bool complete = true;
                const SubtreeTally below = Expand(child, depth + 1, complete);
                if (((below.Lengths >> (need - 2)) & 1) != 0)
                    Enumerate(child, depth + 1, need - 1, out, limit);
            }
            path_.pop_back();
        }
    }

    // The moves of a path as the search plays them.
    std::vector<PathStep> Follow(const State& root, const SearchPath& path) {
        std::vector<PathStep> steps;
        State node = root;
        std::vector<PairLanding> children;
        for (std::size_t depth = 0; depth < path.size(); ++depth) {
            const int move = static_cast<int>(depth);
            Children(node, move, children);
            const auto [pivot, second] = shared_.Setup.Pairs[depth];
            PathStep step;
            step.Landing = children[path[depth]];
            model_.Place(node, step.Landing, pivot, second);
            step.Placed = model_.Grid(node);
            const LandingResult result =
                model_.Resolve(node, move == 0, move + 1, PlacedCells(step.Landing));
            step.AfterChain = model_.Grid(node);
            step.Chain = result.Chain;
            step.Outcome = result.Outcome;
            steps.push_back(step);
        }
        return steps;
    }

    // Adds the positions counted since the last look at the budgets to the total, and
    // looks at them again unless the search is over.
    void Flush(bool searchOver = false) {
        const std::uint64_t searched = shared_.Searched.fetch_add(unflushed_) + unflushed_;
        unflushed_ = 0;
        if (searchOver)
            return;
        const SolveOptions& options = shared_.Options;
        if (options.Cancel != nullptr && options.Cancel->load())
            shared_.RequestStop(SolveStop::Cancelled);
        else if (options.MaxPositions != 0 && searched >= options.MaxPositions)
            shared_.RequestStop(SolveStop::PositionLimit);
        else if (options.TimeLimitMs > 0 && shared_.ElapsedMs() >= options.TimeLimitMs)
            shared_.RequestStop(SolveStop::TimeLimit);
        shared_.Report(false);
    }

    // Solutions seen while counting, best first: kept for a search that is cut short.
    const std::vector<SearchPath>& Found() const { return found_; }
    void ClearFound() { found_.clear(); }

  private:
    // Plays one placement below `node` and, when the run goes on, searches on from it.
    // Returns false when the caller should look at no further placements.
    bool Visit(const State& node, int depth, std::size_t index, const PairLanding& at,
               SubtreeTally& tally, bool& complete) {
        if (!Count()) {
            complete = false;
            return false;
        }
        const auto [pivot, second] = shared_.Setup.Pairs[Index(depth)];
        State child = node;
        const LandingResult result = Play(child, depth, at, pivot, second);
        path_.push_back(static_cast<std::uint8_t>(index));
        bool goOn = true;
        if (result.Outcome == LandingOutcome::Success) {
            tally.Count = SaturatingAdd(tally.Count, 1);
            tally.Lengths |= 1;
            Keep(path_);
            if (shared_.Options.FirstOnly) {
                complete = false;
                goOn = false;
            }
        } else if (result.Outcome == LandingOutcome::Continue && depth + 1 < shared_.PassLimit) {
            bool below = true;
            const SubtreeTally sub = Expand(child, depth + 1, below);
            tally.Count = SaturatingAdd(tally.Count, sub.Count);
            tally.Lengths |= sub.Lengths << 1;
            if (!below) {
                complete = false;
                goOn = false;
            }
        }
        path_.pop_back();
        return goOn;
    }

    LandingResult Play(State& state, int depth, const PairLanding& at, CellCode pivot,
                       CellCode second) {
        model_.Place(state, at, pivot, second);
        return model_.Resolve(state, depth == 0, depth + 1, PlacedCells(at));
    }

    static Board PlacedCells(const PairLanding& at) {
        return CellBit(at.PivotRow, at.PivotColumn) | CellBit(at.SecondRow, at.SecondColumn);
    }

    static std::uint64_t Signature(const PairLanding& at, CellCode pivot, CellCode second) {
        std::array<std::uint32_t, 2> writes{};
        std::size_t count = 0;
        const auto write = [&](int row, int column, CellCode code) {
            if (code != Cell::Blank) {
                writes[count++] = static_cast<std::uint32_t>(row * kFieldColumns + column) << 16 |
                                  static_cast<std::uint16_t>(code);
            }
        };
        write(at.PivotRow, at.PivotColumn, pivot);
        if (!at.SecondVanished)
            write(at.SecondRow, at.SecondColumn, second);
        if (writes[0] > writes[1])
            std::swap(writes[0], writes[1]);
        return static_cast<std::uint64_t>(writes[0]) << 32 | writes[1];
    }

    // The table knows a position by its move and the pass's move limit as well.
    std::uint64_t TableMeta(int depth) const {
        return static_cast<std::uint64_t>(depth) | static_cast<std::uint64_t>(shared_.PassLimit)
                                                       << 8;
    }

    const std::vector<PairLanding>& LandingsFrom(const State& node) {
        if (!useMoveCache_) {
            explorer_.Landings(model_.Grid(node), uncached_);
            return uncached_;
        }
        const Board occupied = model_.Occupancy(node);
        const auto found = moveCache_.find(occupied);
        if (found != moveCache_.end())
            return found->second;
        if (moveCache_.size() >= kMoveCacheEntries)
            moveCache_.clear();
        std::vector<PairLanding>& landings = moveCache_[occupied];
        explorer_.Landings(model_.Grid(node), landings);
        return landings;
    }

    // Counts one position; false when the search must stop.
    bool Count() {
        if (++unflushed_ >= kFlushEvery)
            Flush();
        if (shared_.Stop.load(std::memory_order_relaxed))
            return false;
        return !(shared_.Options.FirstOnly &&
                 currentRoot_ > shared_.FirstFoundRoot.load(std::memory_order_relaxed));
    }

    void Keep(const SearchPath& path) {
        if (shared_.Options.FirstOnly) {
            int found = shared_.FirstFoundRoot.load();
            while (currentRoot_ < found &&
                   !shared_.FirstFoundRoot.compare_exchange_weak(found, currentRoot_)) {
            }
            found_.push_back(path);
            return;
        }
        const std::size_t limit =
            static_cast<std::size_t>(std::max(0, shared_.Options.MaxSolutions));
        if (limit == 0)
            return;
        const auto worse = [](const SearchPath& a, const SearchPath& b) {
            return ComesBefore(a, b);
        };
        if (found_.size() < limit) {
            found_.push_back(path);
            std::push_heap(found_.begin(), found_.end(), worse);
        } else if (ComesBefore(path, found_.front())) {
            std::pop_heap(found_.begin(), found_.end(), worse);
            found_.back() = path;
            std::push_heap(found_.begin(), found_.end(), worse);
        }
    }

    Shared& shared_;
    Model model_;
    PairExplorer explorer_;
    const bool useMoveCache_;
    std::unordered_map<Board, std::vector<PairLanding>, BoardHash> moveCache_;
    std::vector<PairLanding> uncached_;
    std::vector<std::vector<PairLanding>> childLists_;  // one per depth
    std::vector<std::uint64_t> signatures_;
    SearchPath path_;
    std::vector<SearchPath> found_;  // a heap, the last in order on top (FirstOnly: a list)
    std::uint64_t unflushed_ = 0;
    int currentRoot_ = 0;
};

template <typename Model>
SearchOutcome Search(const SearchSetup& setup, const PlayGrid& start) {
    const SolveOptions& options = setup.Options;
    std::unique_ptr<TranspositionTable> table;
    if (!options.ThroughEngine)
        table = std::make_unique<TranspositionTable>(options.TableBytes);
    Shared shared(setup, table.get());
    shared.PassLimit = setup.MoveLimit;

    int threads = options.Threads > 0 ? options.Threads
                                      : static_cast<int>(std::thread::hardware_concurrency());
    if (threads < 1 || options.ThroughEngine)
        threads = 1;
    std::vector<std::unique_ptr<Worker<Model>>> workers;
    for (int i = 0; i < threads; ++i)
        workers.push_back(std::make_unique<Worker<Model>>(shared));
    Worker<Model>& main = *workers.front();

    SearchOutcome outcome;
    const typename Model::State root = main.Start(start);
    std::vector<PairLanding> firstMoves;
    if (setup.MoveLimit > 0)
        main.Children(root, 0, firstMoves);
    shared.FirstMoves = static_cast<int>(firstMoves.size());
    outcome.FirstMoves = shared.FirstMoves;

    // One pass over the first moves by all threads. FirstOnly deepens pass by pass, so that
    // the first solution found is a shortest one.
    bool complete = true;
    const int firstPass = options.FirstOnly ? std::min(1, setup.MoveLimit) : setup.MoveLimit;
    for (int limit = firstPass; limit <= setup.MoveLimit && limit > 0; ++limit) {
        shared.PassLimit = limit;
        shared.NextRoot.store(0);
        shared.RootsTaken.store(0);
        std::vector<SubtreeTally> tallies(firstMoves.size());
        std::vector<char> completed(firstMoves.size(), 0);
        std::vector<std::thread> pool;
        for (std::size_t i = 1; i < workers.size(); ++i) {
            pool.emplace_back(
                [&, i] { workers[i]->SearchRoots(root, firstMoves, tallies, completed); });
        }
        main.SearchRoots(root, firstMoves, tallies, completed);
        for (std::thread& thread : pool)
            thread.join();

        outcome.Count = 0;
        outcome.Lengths = 0;
        complete = true;
        for (std::size_t i = 0; i < firstMoves.size(); ++i) {
            outcome.Count = SaturatingAdd(outcome.Count, tallies[i].Count);
            outcome.Lengths |= tallies[i].Lengths;
            complete = complete && completed[i] != 0;
        }
        if (options.FirstOnly && shared.FirstFoundRoot.load() != INT_MAX) {
            shared.RequestStop(SolveStop::FirstFound);
            break;
        }
        if (shared.Stop.load())
            break;
    }

    const int firstFound = shared.FirstFoundRoot.load();
    if (options.FirstOnly && firstFound != INT_MAX) {
        // Each thread keeps the first solution of each first move it searched.
        for (const auto& worker : workers) {
            for (const SearchPath& path : worker->Found()) {
                if (path.front() == firstFound &&
                    (outcome.Paths.empty() || ComesBefore(path, outcome.Paths.front())))
                    outcome.Paths.assign(1, path);
            }
        }
        outcome.Count = 1;
        outcome.Lengths = 1u << (outcome.Paths.front().size() - 1);
    } else if (complete && !shared.Stop.load() && outcome.Count > 0) {
        // The table knows where the solutions are: list the first ones in order.
        const std::size_t limit = static_cast<std::size_t>(std::max(0, options.MaxSolutions));
        for (int length = 1; length <= setup.MoveLimit && outcome.Paths.size() < limit; ++length) {
            if (((outcome.Lengths >> (length - 1)) & 1) != 0)
                main.Enumerate(root, 0, length, outcome.Paths, limit);
        }
    } else {
        for (const auto& worker : workers) {
            outcome.Paths.insert(outcome.Paths.end(), worker->Found().begin(),
                                 worker->Found().end());
        }
        std::sort(outcome.Paths.begin(), outcome.Paths.end(), ComesBefore);
        outcome.Paths.erase(std::unique(outcome.Paths.begin(), outcome.Paths.end()),
                            outcome.Paths.end());
        if (outcome.Paths.size() > static_cast<std::size_t>(std::max(0, options.MaxSolutions)))
            outcome.Paths.resize(static_cast<std::size_t>(std::max(0, options.MaxSolutions)));
    }
    main.ClearFound();
    for (const SearchPath& path : outcome.Paths)
        outcome.Steps.push_back(main.Follow(root, path));
    main.Flush(true);

    outcome.Searched = shared.Searched.load();
    outcome.Stopped = static_cast<SolveStop>(shared.Reason.load());
    shared.Report(true);
    return outcome;
}

}  // namespace

SearchOutcome RunSearch(const SearchSetup& setup) {
    PlayGrid start{};
    for (int row = 0; row < kFieldRows; ++row) {
        for (int column = 0; column < kFieldColumns; ++column)
            start[Index(row)][Index(column)] =
                setup.TheProblem.Field[Index(FieldIndex(row, column))];
    }
    bool fits = FitsPlanes(start);
    for (const auto& [pivot, second] : setup.Pairs) {
        fits = fits && pivot >= 0 && pivot <= kLargestPlaneCode && second >= 0 &&
               second <= kLargestPlaneCode;
    }
    if (fits && !setup.Options.ThroughEngine)
        return Search<FastModel>(setup, start);
    return Search<EngineModel>(setup, start);
}

}  // namespace zeka::solver

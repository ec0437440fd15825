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
#include <new>
#include <system_error>
#include <thread>
#include <unordered_map>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "solver/bounds.h"
#include "solver/models.h"
#include "solver/table.h"

namespace zeka::solver {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kFlushEvery = 256;  // positions between looks at budgets and flags
constexpr std::size_t kMoveCacheEntries = std::size_t{1} << 15;
// Work is shared out as the placements of this many moves: a few hundred pieces, so that
// the threads end together.
constexpr int kSplitMoves = 2;
// A pass of fewer moves takes less time than starting a thread.
constexpr int kThreadedPassMoves = 4;
// The table a search takes: enough for the positions of its move count, at most
// SolveOptions::TableBytes. A search of few moves then touches little memory.
constexpr int kTableBytesLog2Base = 13;
constexpr int kTableBytesLog2PerMove = 2;
constexpr int kTableBytesLog2Max = 40;
// GroupReach levels that MayErase and SurelyErases read.
constexpr int kErasureLevels = 3;
// Those StartsOneGroup reads under `budget`.
int LevelsFor(const ChainBudget& budget) {
    int spare = 0;
    for (int s : budget.Spare)
        spare = std::max(spare, s);
    return std::min(kReachLevels, kErasureLevels + 1 + spare);
}
// A budget that no erase step keeps within.
const ChainBudget kNoErasure = [] {
    ChainBudget budget;
    budget.Spare.fill(-1);
    return budget;
}();

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t sum = a + b;
    return sum < a ? std::numeric_limits<std::uint64_t>::max() : sum;
}

void AddTally(SubtreeTally& to, const SubtreeTally& from) {
    to.Count = SaturatingAdd(to.Count, from.Count);
    to.Lengths |= from.Lengths;
}

// Shortest first, then by the placements taken.
bool ComesBefore(const SearchPath& a, const SearchPath& b) {
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

std::size_t TableBytesFor(const SolveOptions& options, int moves) {
    const int log2 =
        std::min(kTableBytesLog2Max, kTableBytesLog2Base + kTableBytesLog2PerMove * moves);
    return std::min(options.TableBytes, std::size_t{1} << log2);
}

// Lowers the calling thread's scheduling priority (Linux keeps a nice value per thread).
void LowerThisThreadPriority() {
    const auto thread = static_cast<id_t>(syscall(SYS_gettid));
    const int now = getpriority(PRIO_PROCESS, thread);
    setpriority(PRIO_PROCESS, thread, std::min(now + 10, 19));
}

// ---- What the threads share ----

// The pieces of work of a pass: a move from a position of the split, kept once for all
// the moves from it (a small search has hundreds of pieces).
template <typename State>
struct WorkParent {
    State Node;         // the position the pieces' moves are played from
    int Depth = 0;      // moves before it
    SearchPath Prefix;  // the placements that lead to it
};

template <typename State>
struct WorkItems {
    struct Item {
        std::size_t Parent = 0;  // in Parents
        std::size_t Index = 0;   // the placement among the parent's
        PairLanding Landing;
    };
    std::vector<WorkParent<State>> Parents;
    std::vector<Item> Items;
};

struct Shared {
    Shared(const SearchSetup& setup, const PlayGrid& start, TranspositionTable* table)
        : Setup(setup),
          Options(setup.Options),
          Judge(MakeJudgeRules(setup.TheProblem, setup.Rules)),
          Bounds(Judge, ToFastField(start), setup.Pairs, setup.Options.Bounds && FitsPlanes(start)),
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
    const ConditionBounds Bounds;
    TranspositionTable* const Table;  // none in the reference mode
    const Clock::time_point Started;

    std::atomic<std::uint64_t> Searched{0};
    std::atomic<bool> Stop{false};
    std::atomic<int> Reason{static_cast<int>(SolveStop::None)};
    std::atomic<int> NextItem{0};
    std::atomic<int> RootsTaken{0};
    std::atomic<int> FirstFoundItem{INT_MAX};
    int FirstMoves = 0;
    int PassLimit = 0;  // moves searched in the current pass

    std::mutex ProgressLock;
    Clock::time_point LastProgress;

    std::mutex FoundLock;
    int FoundReported = 0;
};

struct BoardHash {
    std::size_t operator()(const Board& board) const {
        std::uint64_t h = board.Lo ^ (board.Hi * 0x9e3779b97f4a7c15ULL);
        h ^= h >> 31;
        h *= 0xbf58476d1ce4e5b9ULL;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

// ---- One search thread ----

template <typename Model>
class Worker {
  public:
    using State = typename Model::State;
    using Items = WorkItems<State>;

    explicit Worker(Shared& shared)
        : shared_(shared),
          model_(shared.Setup, shared.Judge, shared.Bounds),
          explorer_(shared.Setup.TheProblem, shared.Setup.Rules),
          useMoveCache_(!shared.Options.ThroughEngine),
          childLists_(Index(shared.Setup.MoveLimit) + 1),
          kids_(Index(shared.Setup.MoveLimit) + 1) {
        path_.reserve(kMaxSolveMoves + 1);
    }

    State Start(const PlayGrid& grid) const { return model_.Start(grid); }
    bool MayStillSucceed(const State& node, int depth) const {
        return model_.MayStillSucceed(node, depth, shared_.PassLimit);
    }

    // The placements of the pair of move depth + 1 from `node`, one for each field they
    // leave right after PlacePair, in the order of their landings.
    void Children(const State& node, int depth, std::vector<PairLanding>& out) {
        const std::vector<PairLanding>& children = ChildrenOf(node, depth, out);
        if (&children != &out)
            out = children;
    }

    // The same, either in `scratch` or straight from the cache of landings: valid until
    // the next look at another position.
    const std::vector<PairLanding>& ChildrenOf(const State& node, int depth,
                                               std::vector<PairLanding>& scratch) {
        const Landings& landings = LandingsFrom(node);
        const auto [pivot, second] = shared_.Setup.Pairs[Index(depth)];
        std::vector<PairLanding>& out = scratch;
        out.clear();
        if (depth == 0) {
            // The first pair may enter over blobs of the problem's field and cover them:
            // compare whole fields.
            std::vector<State> placed;
            for (const PairLanding& landing : landings.All) {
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
            return out;
        }
        // Later pairs only fill blank cells: the same cells with the same codes give the
        // same field. Two blobs of one code leave the same field either way round; two
        // colours only from the same two cells.
        if (pivot != Cell::Blank && second != Cell::Blank)
            return pivot == second ? landings.EitherWayRound : landings.ByCells;
        signatures_.clear();
        for (const PairLanding& landing : landings.All) {
            const std::uint64_t signature = Signature(landing, pivot, second);
            if (std::find(signatures_.begin(), signatures_.end(), signature) != signatures_.end())
                continue;
            signatures_.push_back(signature);
            out.push_back(landing);
        }
        return out;
    }

    // The solutions below `node`, the position after `depth` landings that went on. Sets
    // `complete` false when the search was cut short (then only what was found is counted).
    SubtreeTally Expand(const State& node, int depth, bool& complete) {
        if (!model_.MayStillSucceed(node, depth, shared_.PassLimit))
            return SubtreeTally{};
        return ExpandKnown(node, depth, KeyOf(node, depth), complete);
    }

    // Expand for a position that may still succeed, whose table key (when the table
    // holds positions of its depth) is known and already on its way into the cache.
    SubtreeTally ExpandKnown(const State& node, int depth, const TableKey& key, bool& complete) {
        SubtreeTally tally;
        const bool useTable = UsesTable(depth);
        if (useTable && shared_.Table->Find(key, tally))
            return tally;
        if (depth + 1 >= shared_.PassLimit)
            return ExpandLast(node, depth, complete);
        const std::vector<PairLanding>& children = Placements(node, depth);
        const std::size_t count = children.size();
        const auto [pivot, second] = shared_.Setup.Pairs[Index(depth)];
        // Every placement first, so that the table lines of the positions that go on are
        // fetched while the next ones are played; then the searches below them in order.
        // Where any erasure now would leave the problem impossible, a placement that surely
        // makes a group is passed over unplayed (after the first move, whose field may
        // still fall). A placement that cannot make one is judged without a scan.
        std::vector<Kid>& kids = kids_[Index(depth)];
        kids.resize(count);
        const bool erasureFatal =
            depth > 0 && model_.ErasureIsFatal(node, depth, shared_.PassLimit);
        const bool quiet = depth > 0 && model_.JudgesQuietLandings();
        const typename Model::Triggers triggers =
            erasureFatal || quiet ? model_.TriggersOf(node, pivot, second, kErasureLevels)
                                  : typename Model::Triggers{};
        // What each colour's columns leave room for here, which a quiet landing changes
        // only for the pair's colours.
        typename Model::ColumnBudget columns;
        if (quiet && model_.ReadsColumns())
            model_.ColumnsOf(node, depth, shared_.PassLimit, columns);
        // There, a landing that erases anything is left at its first erase step
        // (kNoErasure).
        for (std::size_t i = 0; i < children.size(); ++i) {
            Kid& kid = kids[i];
            if (erasureFatal && model_.SurelyErases(triggers, children[i])) {
                kid.Outcome = LandingOutcome::Continue;
                kid.Alive = false;
                continue;
            }
            if (!Count()) {
                complete = false;
                return tally;
            }
            kid.Node = node;
            const bool quietOne = quiet && !model_.MayErase(triggers, children[i]);
            kid.Outcome = quietOne ? PlayQuiet(kid.Node, depth, children[i], pivot, second).Outcome
                                   : Play(kid.Node, depth, children[i], pivot, second,
                                          erasureFatal ? &kNoErasure : nullptr)
                                         .Outcome;
            if (kid.Outcome == LandingOutcome::Continue) {
                // A quiet landing leaves the counters as they were here, where the cuts
                // let the search in; cuts that read nothing else let it in again, but for
                // what they read of the field.
                kid.Alive = quietOne && shared_.Bounds.ReadsOnlyCounters()
                                ? model_.FieldAllowsAfterQuiet(columns, kid.Node, depth + 1,
                                                               shared_.PassLimit, pivot, second)
                                : model_.MayStillSucceed(kid.Node, depth + 1, shared_.PassLimit);
                if (kid.Alive && UsesTable(depth + 1)) {
                    kid.Key = model_.Key(kid.Node, TableMeta(depth + 1));
                    shared_.Table->Prefetch(kid.Key);
                }
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            Kid& kid = kids[i];
            path_.push_back(static_cast<std::uint8_t>(i));
            bool goOn = true;
            if (kid.Outcome == LandingOutcome::Success) {
                goOn = Succeeded(tally, complete);
            } else if (kid.Outcome == LandingOutcome::Continue && kid.Alive) {
                bool below = true;
                goOn = AddBelow(tally, ExpandKnown(kid.Node, depth + 1, kid.Key, below), below,
                                complete);
            }
            path_.pop_back();
            if (!goOn)
                return tally;
        }
        if (complete && useTable)
            shared_.Table->Store(key, tally, depth);
        return tally;
    }

    // The last move of the pass, from a position that may still succeed (not kept in the
    // table: see UsesTable).
    SubtreeTally ExpandLast(const State& node, int depth, bool& complete) {
        SubtreeTally tally;
        const auto [pivot, second] = shared_.Setup.Pairs[Index(depth)];
        // The last move of the pass: only the landings that succeed count. Where only
        // an erasure can clear the problem, a placement that makes no group is passed
        // over unplayed (the first move's field may hold groups of its own).
        // Where each step of the chain must erase one group of a size the material
        // allows, a placement that cannot start so is passed over too.
        // Elsewhere a placement that makes no group is judged without a scan.
        const bool needsGroup = depth > 0 && shared_.Bounds.SuccessNeedsErasure();
        const bool quiet = depth > 0 && model_.JudgesQuietLandings();
        ChainBudget budget;
        const bool oneGroup = needsGroup && model_.OneGroupPerStep(node, depth + 1, budget);
        const typename Model::Triggers triggers =
            needsGroup || quiet ? model_.TriggersOf(node, pivot, second,
                                                    oneGroup ? LevelsFor(budget) : kErasureLevels)
                                : typename Model::Triggers{};
        // No cell where a blob of the pair makes a group: no placement to look at.
        if (needsGroup && !model_.AnyGroupPossible(triggers))
            return tally;
        const std::vector<PairLanding>& children = Placements(node, depth);
        for (std::size_t i = 0; i < children.size(); ++i) {
            const bool mayErase = !(needsGroup || quiet) || model_.MayErase(triggers, children[i]);
            if (needsGroup && !mayErase)
                continue;
            if (oneGroup && !model_.StartsOneGroup(triggers, children[i], pivot, second, budget))
                continue;
            if (!Count()) {
                complete = false;
                return tally;
            }
            State child = node;
            const LandingResult result =
                mayErase
                    ? Play(child, depth, children[i], pivot, second, oneGroup ? &budget : nullptr)
                    : PlayQuiet(child, depth, children[i], pivot, second);
            if (result.Outcome != LandingOutcome::Success)
                continue;
            path_.push_back(static_cast<std::uint8_t>(i));
            const bool goOn = Succeeded(tally, complete);
            path_.pop_back();
            if (!goOn)
                return tally;
        }
        return tally;
    }

    // The placements of the pair of move depth + 1 from `node` (ChildrenOf), to be read
    // while the searches below them run.
    const std::vector<PairLanding>& Placements(const State& node, int depth) {
        std::vector<PairLanding>& scratch = childLists_[Index(depth)];
        const std::vector<PairLanding>* list = &ChildrenOf(node, depth, scratch);
        if (list != &scratch && shared_.Setup.Found) {
            // Handing a solution over looks at other positions: keep the landings here.
            scratch = *list;
            list = &scratch;
        }
        // The landings may otherwise be the cache's: not to be read once another position
        // was looked at, as the searches below do.
        return *list;
    }

    // Lists the pieces of work of a pass: every placement of move kSplitMoves (or of the
    // last move of a shorter pass) below the positions that go on, in order. Landings
    // that end the run before are played here: `shallow` counts the solutions among them.
    void Split(const State& node, int depth, int splitDepth, Items& items, SubtreeTally& shallow) {
        std::vector<PairLanding> children;
        Children(node, depth, children);
        const auto [pivot, second] = shared_.Setup.Pairs[Index(depth)];
        if (depth + 1 == splitDepth) {
            items.Parents.push_back(WorkParent<State>{node, depth, path_});
            for (std::size_t i = 0; i < children.size(); ++i)
                items.Items.push_back({items.Parents.size() - 1, i, children[i]});
            return;
        }
        for (std::size_t i = 0; i < children.size(); ++i) {
            ++unflushed_;
            State child = node;
            const LandingResult result = Play(child, depth, children[i], pivot, second);
            path_.push_back(static_cast<std::uint8_t>(i));
            if (result.Outcome == LandingOutcome::Success) {
                shallow.Count = SaturatingAdd(shallow.Count, 1);
                shallow.Lengths |= 1u << depth;
                Keep(path_);
            } else if (result.Outcome == LandingOutcome::Continue &&
                       model_.MayStillSucceed(child, depth + 1, shared_.PassLimit)) {
                Split(child, depth + 1, splitDepth, items, shallow);
            }
            path_.pop_back();
        }
    }

    // Takes pieces of work until none is left; each piece's tally and whether it was
    // searched to its end go into `tallies` and `completed`.
    void SearchItems(const Items& items, std::vector<SubtreeTally>& tallies,
                     std::vector<char>& completed) {
        for (;;) {
            const int i = shared_.NextItem.fetch_add(1);
            if (i >= static_cast<int>(items.Items.size()) || shared_.Stop.load())
                break;
            if (shared_.Options.FirstOnly && i > shared_.FirstFoundItem.load())
                break;
            const auto& item = items.Items[Index(i)];
            const WorkParent<State>& parent = items.Parents[item.Parent];
            currentItem_ = i;
            const int root = parent.Depth == 0 ? static_cast<int>(item.Index) : parent.Prefix[0];
            int taken = shared_.RootsTaken.load();
            while (taken < root + 1 && !shared_.RootsTaken.compare_exchange_weak(taken, root + 1)) {
            }
            path_ = parent.Prefix;
            SubtreeTally tally;
            bool complete = true;
            Visit(parent.Node, parent.Depth, item.Index, item.Landing, tally, complete);
            tallies[Index(i)] = tally;
            completed[Index(i)] = complete ? 1 : 0;
        }
        path_.clear();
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
    // The listing after the search goes over solutions already handed over: it hands over
    // none again.
    void StopAnnouncing() { announcing_ = false; }
    void SetRoot(const State& root) { root_ = root; }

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
            goOn = Succeeded(tally, complete);
        } else if (result.Outcome == LandingOutcome::Continue && depth + 1 < shared_.PassLimit) {
            bool below = true;
            goOn = AddBelow(tally, Expand(child, depth + 1, below), below, complete);
        }
        path_.pop_back();
        return goOn;
    }

    // A landing at path_ that clears the problem: counted and kept. False when the search
    // stops at its first solution.
    bool Succeeded(SubtreeTally& tally, bool& complete) {
        tally.Count = SaturatingAdd(tally.Count, 1);
        tally.Lengths |= 1;
        Keep(path_);
        if (!shared_.Options.FirstOnly)
            return true;
        complete = false;
        return false;
    }

    // Adds what the search one move further found; false when that search was cut short.
    static bool AddBelow(SubtreeTally& tally, const SubtreeTally& sub, bool below, bool& complete) {
        tally.Count = SaturatingAdd(tally.Count, sub.Count);
        tally.Lengths |= sub.Lengths << 1;
        if (below)
            return true;
        complete = false;
        return false;
    }

    // With a budget, a landing that cannot clear the problem may be left half way.
    LandingResult Play(State& state, int depth, const PairLanding& at, CellCode pivot,
                       CellCode second, const ChainBudget* budget = nullptr) {
        model_.Place(state, at, pivot, second);
        return model_.Resolve(state, depth == 0, depth + 1, PlacedCells(at), budget);
    }

    // Plays a placement that makes no group of four from a position that went on.
    LandingResult PlayQuiet(State& state, int depth, const PairLanding& at, CellCode pivot,
                            CellCode second) {
        model_.Place(state, at, pivot, second);
        return model_.ResolveQuiet(state, depth + 1);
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

    // The landings from a field, in the pair explorer's order, and the first of each that
    // fills the same cells: by the cells of the pivot and the second (ByCells), and by the
    // two cells whichever blob is where (EitherWayRound). A vanished second fills none.
    struct Landings {
        std::vector<PairLanding> All;
        std::vector<PairLanding> ByCells;
        std::vector<PairLanding> EitherWayRound;
    };

    void Explore(const State& node, Landings& landings) {
        explorer_.Landings(model_.Grid(node), landings.All);
        landings.ByCells.clear();
        landings.EitherWayRound.clear();
        const auto cells = [](const PairLanding& at) {
            const int pivot = at.PivotRow * kFieldColumns + at.PivotColumn;
            const int second =
                at.SecondVanished ? -1 : at.SecondRow * kFieldColumns + at.SecondColumn;
            return std::pair<int, int>{pivot, second};
        };
        for (std::size_t i = 0; i < landings.All.size(); ++i) {
            const auto [pivot, second] = cells(landings.All[i]);
            bool sameCells = false;
            bool sameEitherWay = false;
            for (std::size_t j = 0; j < i; ++j) {
                const auto [p, q] = cells(landings.All[j]);
                sameCells = sameCells || (p == pivot && q == second);
                sameEitherWay = sameEitherWay || (p == pivot && q == second) ||
                                (second >= 0 && p == second && q == pivot);
            }
            if (!sameCells)
                landings.ByCells.push_back(landings.All[i]);
            if (!sameEitherWay)
                landings.EitherWayRound.push_back(landings.All[i]);
        }
    }

    const Landings& LandingsFrom(const State& node) {
        if (!useMoveCache_) {
            Explore(node, uncached_);
            return uncached_;
        }
        const Board occupied = model_.Occupancy(node);
        const auto found = moveCache_.find(occupied);
        if (found != moveCache_.end())
            return found->second;
        if (moveCache_.size() >= kMoveCacheEntries)
            moveCache_.clear();
        Landings& landings = moveCache_[occupied];
        Explore(node, landings);
        return landings;
    }

    // Counts one position; false when the search must stop.
    bool Count() {
        if (++unflushed_ >= kFlushEvery)
            Flush();
        if (shared_.Stop.load(std::memory_order_relaxed))
            return false;
        return !(shared_.Options.FirstOnly &&
                 currentItem_ > shared_.FirstFoundItem.load(std::memory_order_relaxed));
    }

    void Keep(const SearchPath& path) {
        if (announcing_ && shared_.Setup.Found &&
            static_cast<int>(path.size()) == shared_.PassLimit)
            Announce(path);
        if (shared_.Options.FirstOnly) {
            int found = shared_.FirstFoundItem.load();
            while (currentItem_ < found &&
                   !shared_.FirstFoundItem.compare_exchange_weak(found, currentItem_)) {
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

    // Hands a solution new in this pass to the caller while the search goes on.
    void Announce(const SearchPath& path) {
        std::lock_guard<std::mutex> lock(shared_.FoundLock);
        if (shared_.FoundReported >= shared_.Options.MaxSolutions)
            return;
        ++shared_.FoundReported;
        shared_.Setup.Found(Follow(root_, path));
    }

    // A placement played from a position, waiting for the search below it.
    struct Kid {
        State Node{};
        LandingOutcome Outcome = LandingOutcome::Continue;
        bool Alive = false;  // goes on and may still succeed within the pass
        TableKey Key;
    };

    // Positions one move from the end of the pass are not kept: their few placements that
    // can still clear are played again sooner than a table line is fetched.
    bool UsesTable(int depth) const {
        return shared_.Table != nullptr && depth > 0 && depth + 1 < shared_.PassLimit;
    }
    TableKey KeyOf(const State& node, int depth) const {
        return UsesTable(depth) ? model_.Key(node, TableMeta(depth)) : TableKey{};
    }

    Shared& shared_;
    Model model_;
    PairExplorer explorer_;
    const bool useMoveCache_;
    std::unordered_map<Board, Landings, BoardHash> moveCache_;
    Landings uncached_;
    std::vector<std::vector<PairLanding>> childLists_;  // one per depth
    std::vector<std::vector<Kid>> kids_;                // one per depth
    std::vector<std::uint64_t> signatures_;
    SearchPath path_;
    std::vector<SearchPath> found_;  // a heap, the last in order on top (FirstOnly: a list)
    std::uint64_t unflushed_ = 0;
    int currentItem_ = 0;
    bool announcing_ = true;
    State root_{};
};

// Runs `work` on `count` threads besides (or, for low priority, instead of) the calling
// one; a thread that cannot be started leaves its share to the others.
template <typename Work>
void RunThreads(int count, bool lowPriority, Work work) {
    std::vector<std::thread> pool;
    for (int i = lowPriority ? 0 : 1; i < count; ++i) {
        try {
            pool.emplace_back([&work, i, lowPriority] {
                if (lowPriority)
                    LowerThisThreadPriority();
                work(i);
            });
        } catch (const std::system_error&) {
            break;
        }
    }
    if (!lowPriority || pool.empty())
        work(0);
    for (std::thread& thread : pool)
        thread.join();
}

template <typename Model>
SearchOutcome Search(const SearchSetup& setup, const PlayGrid& start) {
    const SolveOptions& options = setup.Options;
    std::unique_ptr<TranspositionTable> table;
    if (!options.ThroughEngine) {
        try {
            table = std::make_unique<TranspositionTable>(TableBytesFor(options, setup.MoveLimit));
        } catch (const std::bad_alloc&) {
            table.reset();
        }
    }
    Shared shared(setup, start, table.get());
    shared.PassLimit = setup.MoveLimit;

    int threads = options.Threads > 0 ? options.Threads
                                      : static_cast<int>(std::thread::hardware_concurrency());
    if (threads < 1 || options.ThroughEngine)
        threads = 1;
    std::vector<std::unique_ptr<Worker<Model>>> workers;
    workers.push_back(std::make_unique<Worker<Model>>(shared));
    for (int i = 1; i < threads; ++i) {
        try {
            workers.push_back(std::make_unique<Worker<Model>>(shared));
        } catch (const std::bad_alloc&) {
            break;
        }
    }
    Worker<Model>& main = *workers.front();

    SearchOutcome outcome;
    const typename Model::State root = main.Start(start);
    for (const auto& worker : workers)
        worker->SetRoot(root);
    std::vector<PairLanding> firstMoves;
    if (setup.MoveLimit > 0)
        main.Children(root, 0, firstMoves);
    shared.FirstMoves = static_cast<int>(firstMoves.size());
    outcome.FirstMoves = shared.FirstMoves;

    // Pass by pass, one move deeper each time: a pass that ends has searched every way to
    // play that many moves, so a search stopped in the next one still knows how far it
    // got, and the first solution found is a shortest one.
    SubtreeTally passTally;
    for (int limit = 1; limit <= setup.MoveLimit; ++limit) {
        shared.PassLimit = limit;
        shared.NextItem.store(0);
        shared.RootsTaken.store(0);
        SubtreeTally tally;
        if (main.MayStillSucceed(root, 0)) {
            WorkItems<typename Model::State> items;
            main.Split(root, 0, std::min(kSplitMoves, limit), items, tally);
            std::vector<SubtreeTally> tallies(items.Items.size());
            std::vector<char> completed(items.Items.size(), 0);
            const int passThreads =
                limit >= kThreadedPassMoves ? static_cast<int>(workers.size()) : 1;
            RunThreads(passThreads, options.LowPriority,
                       [&](int i) { workers[Index(i)]->SearchItems(items, tallies, completed); });
            bool complete = true;
            for (std::size_t i = 0; i < items.Items.size(); ++i) {
                if (options.FirstOnly && static_cast<int>(i) > shared.FirstFoundItem.load())
                    break;
                // A piece's lengths count from the position it starts at.
                tallies[i].Lengths <<= items.Parents[items.Items[i].Parent].Depth;
                AddTally(tally, tallies[i]);
                complete = complete && completed[i] != 0;
            }
            if (!complete || shared.Stop.load()) {
                if (!(options.FirstOnly && shared.FirstFoundItem.load() != INT_MAX)) {
                    // Found so far: the more of the last whole pass and this one's part.
                    if (tally.Count > passTally.Count)
                        passTally.Count = tally.Count;
                    passTally.Lengths |= tally.Lengths;
                    break;
                }
            }
        }
        passTally = tally;
        if (options.FirstOnly && (shared.FirstFoundItem.load() != INT_MAX || tally.Count > 0)) {
            shared.RequestStop(SolveStop::FirstFound);
            outcome.Depth = limit - 1;
            break;
        }
        outcome.Depth = limit;
    }
    outcome.Count = passTally.Count;
    outcome.Lengths = passTally.Lengths;

    const bool complete = outcome.Depth == setup.MoveLimit;
    if (options.FirstOnly && outcome.Lengths != 0) {
        // The first solution in order: every thread keeps the first of each piece of work
        // it searched, and landings that ended the run before the pieces are kept too.
        for (const auto& worker : workers) {
            for (const SearchPath& path : worker->Found()) {
                if (outcome.Paths.empty() || ComesBefore(path, outcome.Paths.front()))
                    outcome.Paths.assign(1, path);
            }
        }
        outcome.Count = 1;
        outcome.Lengths = 1u << (outcome.Paths.front().size() - 1);
    } else if (complete && outcome.Count > 0) {
        // The table knows where the solutions are: list the first ones in order. A budget
        // met after the last piece of work stopped nothing.
        shared.Stop.store(false);
        shared.Reason.store(static_cast<int>(SolveStop::None));
        main.StopAnnouncing();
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

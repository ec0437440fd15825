#include "solver/pairexplorer.h"

#include <algorithm>
#include <tuple>

namespace zeka::solver {

namespace {

constexpr int kOrientations = 4;
// Codes that no field holds, written by PlacePair so that the resting cells can be found.
constexpr CellCode kPivotMark = 0x3ff1;
constexpr CellCode kSecondMark = 0x3ff2;
constexpr char kActions[] = {'L', 'R', 'X', 'Z', '.'};

}  // namespace

int OrientationIndex(int dx, int dy) {
    if (dy < 0)
        return 0;
    if (dx > 0)
        return 1;
    return dy > 0 ? 2 : 3;
}

PairExplorer::PairExplorer(const Problem& problem, const RuleSet& rules)
    : run_(problem, rules, 0, PlayPorts{view_, answers_, timer_, random_, nullptr}) {}

std::size_t PairExplorer::Index(const State& state) {
    const int cell = state.Y * kFieldColumns + state.X;
    return static_cast<std::size_t>((cell * kOrientations + OrientationIndex(state.DX, state.DY)) *
                                        2 +
                                    (state.Pending ? 1 : 0));
}

void PairExplorer::Put(const State& state) {
    run_.Pair.X = state.X;
    run_.Pair.Y = state.Y;
    run_.Pair.DX = state.DX;
    run_.Pair.DY = state.DY;
    run_.QuickTurnPending = state.Pending;
}

PairExplorer::State PairExplorer::Take() const {
    return State{static_cast<std::int8_t>(run_.Pair.X), static_cast<std::int8_t>(run_.Pair.Y),
                 static_cast<std::int8_t>(run_.Pair.DX), static_cast<std::int8_t>(run_.Pair.DY),
                 run_.QuickTurnPending};
}

void PairExplorer::Explore(const PlayGrid& field, bool quickTurnPending, bool withRoutes) {
    run_.PlayField = field;
    if (++stamp_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        std::fill(rests_.begin(), rests_.end(), 0);
        stamp_ = 1;
    }
    queue_.clear();
    resting_.clear();
    const auto visit = [&](const State& state, int from, char action) {
        const std::size_t index = Index(state);
        if (seen_[index] == stamp_)
            return;
        seen_[index] = stamp_;
        depth_[index] =
            static_cast<std::uint8_t>(from < 0 ? 0 : depth_[static_cast<std::size_t>(from)] + 1);
        if (withRoutes) {
            parent_[index] = from;
            action_[index] = action;
        }
        stateOf_[index] = state;
        queue_.push_back(state);
    };
    visit(State{kPairSpawnColumn, kPairSpawnRow, 0, -1, quickTurnPending}, -1, 0);
    for (std::size_t head = 0; head < queue_.size(); ++head) {
        const State state = queue_[head];
        const std::size_t index = Index(state);
        Put(state);
        const bool canFall = run_.CanShift(0, 1);
        if (!canFall) {
            resting_.push_back(index);
            rests_[index] = stamp_;
        }
        for (char action : kActions) {
            Put(state);
            switch (action) {
                case 'L':
                    run_.MovePair(-1, 0);
                    break;
                case 'R':
                    run_.MovePair(1, 0);
                    break;
                case 'X':
                    run_.TurnPair(1);
                    break;
                case 'Z':
                    run_.TurnPair(-1);
                    break;
                default:
                    if (!canFall)
                        continue;
                    run_.MovePair(0, 1);
                    break;
            }
            visit(Take(), static_cast<int>(index), action);
        }
    }
}

PairLanding PairExplorer::Rest(const State& state) {
    PairLanding landing;
    landing.X = state.X;
    landing.Y = state.Y;
    landing.DX = state.DX;
    landing.DY = state.DY;
    const PlayGrid saved = run_.PlayField;
    Put(state);
    run_.Pair.PivotColour = kPivotMark;
    run_.Pair.SecondColour = kSecondMark;
    run_.PlacePair();
    landing.PivotRow = static_cast<std::int8_t>(run_.Pair.Y);
    landing.PivotColumn = static_cast<std::int8_t>(run_.Pair.X);
    const int column = state.X + state.DX;
    landing.SecondColumn = static_cast<std::int8_t>(column);
    landing.SecondVanished = run_.Pair.SecondColour == Cell::Blank;
    if (landing.SecondVanished) {
        // The vanishing blob is wiped last, in its resting cell.
        landing.SecondRow = static_cast<std::int8_t>(view_.LastRow);
    } else {
        for (int row = 0; row < kFieldRows; ++row) {
            if (run_.PlayField[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] ==
                kSecondMark)
                landing.SecondRow = static_cast<std::int8_t>(row);
        }
    }
    run_.PlayField = saved;
    return landing;
}

std::string PairExplorer::RouteTo(std::size_t index) const {
    std::string keys;
    for (std::size_t at = index; parent_[at] >= 0; at = static_cast<std::size_t>(parent_[at]))
        keys += action_[at];
    std::reverse(keys.begin(), keys.end());
    return keys;
}

void PairExplorer::Resting(bool withKeys, std::vector<RestingState>& out) const {
    out.clear();
    out.reserve(resting_.size());
    for (std::size_t index : resting_) {
        const State& state = stateOf_[index];
        RestingState r{state, 0, index};
        if (withKeys) {
            // '!' falls from any state straight above that still falls, so the script may
            // stop there.
            State above = state;
            for (;;) {
                --above.Y;
                if (above.Y < 0)
                    break;
                const std::size_t upper = Index(above);
                if (seen_[upper] != stamp_ || rests_[upper] == stamp_)
                    break;
                if (depth_[upper] < depth_[r.Start])
                    r.Start = upper;
            }
            r.Keys = depth_[r.Start] + 1;
        }
        out.push_back(r);
    }
    std::sort(out.begin(), out.end(), [](const RestingState& a, const RestingState& b) {
        return std::make_tuple(a.At.X, OrientationIndex(a.At.DX, a.At.DY), a.At.Y, a.Keys) <
               std::make_tuple(b.At.X, OrientationIndex(b.At.DX, b.At.DY), b.At.Y, b.Keys);
    });
    // The same place with the other QuickTurnPending comes second (more keys, or the same).
    const auto samePlace = [](const RestingState& a, const RestingState& b) {
        return a.At.X == b.At.X && a.At.Y == b.At.Y && a.At.DX == b.At.DX && a.At.DY == b.At.DY;
    };
    out.erase(std::unique(out.begin(), out.end(), samePlace), out.end());
}

void PairExplorer::Landings(const PlayGrid& field, std::vector<PairLanding>& out) {
    Explore(field, false, false);
    Resting(false, restingScratch_);
    out.clear();
    for (const RestingState& r : restingScratch_) {
        const PairLanding landing = Rest(r.At);
        const bool known = std::any_of(out.begin(), out.end(), [&](const PairLanding& other) {
            return other.PivotRow == landing.PivotRow && other.PivotColumn == landing.PivotColumn &&
                   other.SecondRow == landing.SecondRow &&
                   other.SecondColumn == landing.SecondColumn &&
                   other.SecondVanished == landing.SecondVanished;
        });
        if (!known)
            out.push_back(landing);
    }
}

void PairExplorer::Routes(const PlayGrid& field, bool quickTurnPending,
                          std::vector<PairRoute>& out) {
    Explore(field, quickTurnPending, true);
    Resting(true, restingScratch_);
    out.clear();
    for (const RestingState& r : restingScratch_) {
        PairRoute route;
        route.Landing = Rest(r.At);
        route.Landing.KeyCount = static_cast<std::uint8_t>(r.Keys);
        route.Keys = RouteTo(r.Start) + "!";
        out.push_back(std::move(route));
    }
}

}  // namespace zeka::solver

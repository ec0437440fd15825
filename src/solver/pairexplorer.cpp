#include "solver/pairexplorer.h"

#include <algorithm>
#include <tuple>

#include "engine/keyscript.h"
#include "engine/mechanics.h"

namespace zeka::solver {

namespace {

constexpr int kOrientations = 4;
// Colours no field holds for the pair that PlacePair sets down (on a field put back
// afterwards): a second blob that vanished reads Blank.
constexpr CellCode kPivotMark = 0x3ff1;
constexpr CellCode kSecondMark = 0x3ff2;
// What the pair can do from a state, in this order, with the script token that does it.
struct Action {
    char Token;
    int DX;
    int DY;
    int Turn;  // 1 clockwise, -1 counter-clockwise, 0 a move
};
constexpr Action kActions[] = {
    {kScriptLeft, -1, 0, 0},     {kScriptRight, 1, 0, 0},
    {kScriptClockwise, 0, 0, 1}, {kScriptCounterClockwise, 0, 0, -1},
    {kScriptFall, 0, 1, 0},
};

}  // namespace

int OrientationIndex(int dx, int dy) {
    if (dy < 0)
        return 0;
    if (dx > 0)
        return 1;
    return dy > 0 ? 2 : 3;
}

PairExplorer::PairExplorer(const Problem& problem, const RuleSet& rules) : setup_(problem, rules) {}

std::size_t PairExplorer::Index(const State& state) {
    const int cell = state.Y * kFieldColumns + state.X;
    return static_cast<std::size_t>((cell * kOrientations + OrientationIndex(state.DX, state.DY)) *
                                        2 +
                                    (state.Pending ? 1 : 0));
}

void PairExplorer::Put(const State& state) {
    state_.Pair.X = state.X;
    state_.Pair.Y = state.Y;
    state_.Pair.DX = state.DX;
    state_.Pair.DY = state.DY;
    state_.QuickTurnPending = state.Pending;
}

PairExplorer::State PairExplorer::Take() const {
    const ActivePair& pair = state_.Pair;
    return State{static_cast<std::int8_t>(pair.X), static_cast<std::int8_t>(pair.Y),
                 static_cast<std::int8_t>(pair.DX), static_cast<std::int8_t>(pair.DY),
                 state_.QuickTurnPending};
}

void PairExplorer::Explore(const PlayGrid& field, bool quickTurnPending, bool withRoutes) {
    state_.PlayField = field;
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
        const bool canFall = rules::CanShift(state_, 0, 1);
        if (!canFall) {
            resting_.push_back(index);
            rests_[index] = stamp_;
        }
        for (const Action& action : kActions) {
            if (action.DY == 1 && !canFall)
                continue;
            Put(state);
            if (action.Turn != 0)
                rules::TurnPair(state_, setup_, action.Turn);
            else
                rules::MovePair(state_, action.DX, action.DY);
            visit(Take(), static_cast<int>(index), action.Token);
        }
    }
}

PairLanding PairExplorer::Rest(const State& state) {
    PairLanding landing;
    landing.X = state.X;
    landing.Y = state.Y;
    landing.DX = state.DX;
    landing.DY = state.DY;
    const PlayGrid saved = state_.PlayField;
    Put(state);
    state_.Pair.PivotColour = kPivotMark;
    state_.Pair.SecondColour = kSecondMark;
    const int secondRow = rules::PlacePair(state_, setup_, view_);
    landing.PivotRow = static_cast<std::int8_t>(state_.Pair.Y);
    landing.PivotColumn = static_cast<std::int8_t>(state_.Pair.X);
    landing.SecondColumn = static_cast<std::int8_t>(state.X + state.DX);
    landing.SecondRow = static_cast<std::int8_t>(secondRow);
    landing.SecondVanished = state_.Pair.SecondColour == Cell::Blank;
    state_.PlayField = saved;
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

#include "solver/pairexplorer.h"

#include <algorithm>
#include <array>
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

// The open band: the rows from the top down to this one, where the pair enters and turns.
constexpr int kLastOpenRow = kPairSpawnRow + 1;
// The second blob's offset in each orientation (OrientationIndex order).
constexpr int kOffsetX[] = {0, 1, 0, -1};
constexpr int kOffsetY[] = {-1, 0, 1, 0};

bool IsWallColumn(int column) {
    return column == kLeftWallColumn || column == kRightWallColumn;
}

}  // namespace

int OrientationIndex(int dx, int dy) {
    if (dy < 0)
        return 0;
    if (dx > 0)
        return 1;
    return dy > 0 ? 2 : 3;
}

PairExplorer::PairExplorer(const Problem& problem, const RuleSet& rules) : setup_(problem, rules) {}

bool PairExplorer::OpenBandFree() {
    if (openBandFree_)
        return *openBandFree_;
    // The pair in the open band, taking only steps from states above its last row: a move,
    // turn, push-away, quick turn or fall from there looks at no cell below the band, so
    // where these steps take it, they take it in every field that is empty in the band.
    PlayGrid band{};
    for (int row = 0; row < kFieldRows; ++row) {
        for (int column = 0; column < kFieldColumns; ++column) {
            const bool open = row <= kLastOpenRow && !IsWallColumn(column) && row != kFloorRow;
            band[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                open ? Cell::Blank : Cell::WallInner;
        }
    }
    Explore(band, false, false, kLastOpenRow - 1);
    std::array<bool, kFieldColumns * kOrientations> reached{};
    for (const State& state : queue_)
        reached[static_cast<std::size_t>(state.X * kOrientations +
                                         OrientationIndex(state.DX, state.DY))] = true;
    bool free = true;
    for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
        for (int orientation = 0; orientation < kOrientations; ++orientation) {
            const int secondColumn = column + kOffsetX[orientation];
            if (secondColumn < kFirstPlayColumn || secondColumn > kLastPlayColumn)
                continue;
            free = free && reached[static_cast<std::size_t>(column * kOrientations + orientation)];
        }
    }
    openBandFree_ = free;
    return free;
}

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

void PairExplorer::Explore(const PlayGrid& field, bool quickTurnPending, bool withRoutes,
                           int lastRow) {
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
        if (std::max(state.Y, static_cast<std::int8_t>(state.Y + state.DY)) > lastRow)
            continue;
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
    const int secondRow = rules::SettlePair(state_, setup_, view_);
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

// An open field: its wall columns and floor are whole, its play columns are empty in the
// open band, and each of them is filled from its top to the floor (nothing hangs over a
// hole). Where the pair can reach every column and orientation in the open band (in any
// field, since moves and turns there meet only the band's empty cells), it can reach them
// here, and nothing else: it never enters a wall column. In each column and orientation it
// then rests in one row only, the one where a blob first stands on a filled cell, which the
// pair reaches by falling from the band: each of its cells is empty exactly above the top of
// its column. So the exploration would find these resting states, in this order.
bool PairExplorer::OpenFieldResting(const PlayGrid& field, std::vector<RestingState>& out) {
    if (!OpenBandFree())
        return false;
    std::array<int, kFieldColumns> top{};  // the first filled row of each play column
    for (int column = 0; column < kFieldColumns; ++column) {
        const auto c = static_cast<std::size_t>(column);
        if (field[kFloorRow][c] == Cell::Blank)
            return false;
        if (IsWallColumn(column)) {
            for (int row = 0; row < kFloorRow; ++row) {
                if (field[static_cast<std::size_t>(row)][c] == Cell::Blank)
                    return false;
            }
            continue;
        }
        int row = 0;
        while (field[static_cast<std::size_t>(row)][c] == Cell::Blank)
            ++row;
        if (row <= kLastOpenRow)
            return false;
        top[c] = row;
        for (; row < kFloorRow; ++row) {
            if (field[static_cast<std::size_t>(row)][c] == Cell::Blank)
                return false;
        }
    }
    out.clear();
    for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
        for (int orientation = 0; orientation < kOrientations; ++orientation) {
            const int dx = kOffsetX[orientation];
            const int dy = kOffsetY[orientation];
            const int secondColumn = column + dx;
            if (secondColumn < kFirstPlayColumn || secondColumn > kLastPlayColumn)
                continue;
            // The lowest row of each blob is the row above its column's top.
            const int pivotLowest = top[static_cast<std::size_t>(column)] - 1;
            const int secondLowest = top[static_cast<std::size_t>(secondColumn)] - 1;
            const int y = std::min(pivotLowest, secondLowest - dy);
            const State at{static_cast<std::int8_t>(column), static_cast<std::int8_t>(y),
                           static_cast<std::int8_t>(dx), static_cast<std::int8_t>(dy), false};
            out.push_back(RestingState{at, 0, 0});
        }
    }
    return true;
}

void PairExplorer::Landings(const PlayGrid& field, std::vector<PairLanding>& out) {
    if (!OpenFieldLandings(field, out))
        ExploredLandings(field, out);
}

bool PairExplorer::OpenFieldLandings(const PlayGrid& field, std::vector<PairLanding>& out) {
    if (!OpenFieldResting(field, restingScratch_))
        return false;
    state_.PlayField = field;  // where Rest settles the pair
    LandingsOf(restingScratch_, out);
    return true;
}

void PairExplorer::ExploredLandings(const PlayGrid& field, std::vector<PairLanding>& out) {
    Explore(field, false, false);
    Resting(false, restingScratch_);
    LandingsOf(restingScratch_, out);
}

void PairExplorer::LandingsOf(const std::vector<RestingState>& resting,
                              std::vector<PairLanding>& out) {
    out.clear();
    for (const RestingState& r : resting) {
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

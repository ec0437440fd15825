// The two ways the search plays a placement and keeps a position: the bit-board model,
// and a TestRun for fields the planes cannot hold (and for measuring). Each gives the
// search the same operations: the start, the occupied cells (for the pair explorer), the
// field as a grid, placing a pair, resolving the landing and the position's table key.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "core/model.h"
#include "engine/playtypes.h"
#include "solver/bounds.h"
#include "solver/engineresolver.h"
#include "solver/fastfield.h"
#include "solver/pairexplorer.h"
#include "solver/search.h"
#include "solver/table.h"

namespace zeka::solver {

inline std::size_t Index(int value) {
    return static_cast<std::size_t>(value);
}

// What of the carried counters a later judgement reads: Erased for the two kinds judged on
// a total, ConnectHit for the connect kind. Positions that differ only elsewhere have the
// same future.
inline std::uint64_t JudgedCounters(const CarriedCounters& counters, const JudgeRules& judge) {
    switch (judge.Kind) {
        case QuestKind::EraseCount:
            return static_cast<std::uint16_t>(counters.Erased[kTotalSlot]);
        case QuestKind::EraseColourCount:
            if (judge.QuestCol < 1 || judge.QuestCol > kGarbageSlot)
                return 0;
            return static_cast<std::uint16_t>(counters.Erased[Index(judge.QuestCol)]);
        case QuestKind::Connect:
            return counters.ConnectHit ? 1 : 0;
        default:
            return 0;
    }
}

struct FastState {
    FastField Field;
    CarriedCounters Counters;
};

class FastModel {
  public:
    using State = FastState;
    FastModel(const SearchSetup&, const JudgeRules& judge, const ConditionBounds& bounds)
        : judge_(judge), bounds_(bounds), quietAlike_(QuietLandingsJudgedAlike(judge)) {}

    State Start(const PlayGrid& grid) const { return State{ToFastField(grid), {}}; }
    Board Occupancy(const State& state) const { return state.Field.Occupied(); }
    PlayGrid Grid(const State& state) const { return ToPlayGrid(state.Field); }
    bool SameField(const State& a, const State& b) const { return a.Field == b.Field; }
    void Place(State& state, const PairLanding& at, CellCode pivot, CellCode second) {
        state.Field.Set(at.PivotRow, at.PivotColumn, pivot);
        state.Field.Set(at.SecondRow, at.SecondColumn, at.SecondVanished ? Cell::Blank : second);
    }
    LandingResult Resolve(State& state, bool first, int moveCount, Board placed,
                          const ChainBudget* budget = nullptr) {
        return ResolveFast(state.Field, state.Counters, judge_, first, moveCount,
                           first ? Board{} : placed, budget);
    }
    // Whether the landing of a placement that MayErase passes over may be judged without
    // a scan (QuietLanding) on a position that went on.
    bool JudgesQuietLandings() const { return quietAlike_; }
    LandingResult ResolveQuiet(State& state, int moveCount) {
        return QuietLanding(state.Field, state.Counters, judge_, moveCount);
    }
    bool MayStillSucceed(const State& state, int done, int limit) const {
        return bounds_.MayStillSucceed(state.Field, state.Counters, done, limit);
    }
    using ColumnBudget = ConditionBounds::ColumnBudget;
    bool ReadsColumns() const { return bounds_.ReadsColumns(); }
    void ColumnsOf(const State& state, int done, int limit, ColumnBudget& budget) const {
        bounds_.FieldAllows(state.Field, state.Counters, done, limit, &budget);
    }
    bool FieldAllowsAfterQuiet(const ColumnBudget& before, const State& state, int done, int limit,
                               CellCode pivot, CellCode second) const {
        return bounds_.FieldAllowsAfterQuiet(before, state.Field, state.Counters, done, limit,
                                             pivot, second);
    }
    // Where the pair of a move can make a group on a position that went on; `levels` as
    // ReachOf: 3 for MayErase and SurelyErases, 4 + the largest spare for StartsOneGroup.
    struct Triggers {
        GroupReach Pivot;
        GroupReach Second;
        bool Same = false;
    };
    Triggers TriggersOf(const State& state, CellCode pivot, CellCode second,
                        int levels = kReachLevels) const {
        Triggers triggers;
        triggers.Same = pivot == second;
        triggers.Pivot = ReachOf(state.Field, pivot, judge_, levels);
        triggers.Second =
            triggers.Same ? triggers.Pivot : ReachOf(state.Field, second, judge_, levels);
        return triggers;
    }
    // True only when the placement makes a group of four or more: a blob with groups of
    // its code beside it of three or more in all.
    static bool SurelyErases(const Triggers& triggers, const PairLanding& at) {
        return (CellBit(at.PivotRow, at.PivotColumn) & triggers.Pivot.Beside[2]) != 0 ||
               (!at.SecondVanished &&
                (CellBit(at.SecondRow, at.SecondColumn) & triggers.Second.Beside[2]) != 0);
    }
    bool ErasureIsFatal(const State& state, int done, int limit) const {
        return bounds_.ErasureIsFatal(state.Counters, done, limit);
    }
    bool OneGroupPerStep(const State& state, int limit, ChainBudget& budget) const {
        return bounds_.OneGroupPerStep(state.Counters, limit, budget);
    }
    // Where each step must erase one group, with a group of a colour of at most four blobs
    // and the colour's spare: whether the placement can start such a chain. Told apart for
    // a pair of two colours only (each blob's group is then its own).
    static bool StartsOneGroup(const Triggers& triggers, const PairLanding& at, CellCode pivot,
                               CellCode second, const ChainBudget& budget) {
        if (triggers.Same)
            return true;
        const Board pivotCell = CellBit(at.PivotRow, at.PivotColumn);
        const Board secondCell =
            at.SecondVanished ? Board{} : CellBit(at.SecondRow, at.SecondColumn);
        const bool pivotGroup = (pivotCell & triggers.Pivot.Beside[2]) != 0;
        const bool secondGroup = (secondCell & triggers.Second.Beside[2]) != 0;
        if (pivotGroup == secondGroup)
            return false;  // no group, or two at once
        const auto tooLarge = [&](const GroupReach& reach, Board cell, CellCode code) {
            const int allowed = 3 + budget.Spare[static_cast<std::size_t>(code)];
            return allowed < kReachLevels &&
                   (cell & reach.Beside[static_cast<std::size_t>(allowed)]) != 0;
        };
        return pivotGroup ? !tooLarge(triggers.Pivot, pivotCell, pivot)
                          : !tooLarge(triggers.Second, secondCell, second);
    }
    // False only when no placement of the pair can make a group of four or more.
    static bool AnyGroupPossible(const Triggers& triggers) {
        // Two blobs of one code make a group with groups of one or more beside them.
        return triggers.Same ? triggers.Pivot.Beside[0] != 0
                             : (triggers.Pivot.Beside[2] | triggers.Second.Beside[2]) != 0;
    }
    // False only when the placement cannot make a group of four or more.
    static bool MayErase(const Triggers& triggers, const PairLanding& at) {
        return MayFormGroup(triggers.Pivot, triggers.Second, triggers.Same,
                            CellBit(at.PivotRow, at.PivotColumn),
                            at.SecondVanished ? Board{} : CellBit(at.SecondRow, at.SecondColumn));
    }
    TableKey Key(const State& state, std::uint64_t meta) const {
        std::array<std::uint64_t, 2 * kPlaneCount> words{};
        for (std::size_t p = 0; p < kPlaneCount; ++p) {
            words[2 * p] = state.Field.Plane[p].Lo;
            words[2 * p + 1] = state.Field.Plane[p].Hi;
        }
        return HashWords(words.data(), words.size(),
                         meta ^ (JudgedCounters(state.Counters, judge_) << 32));
    }

  private:
    const JudgeRules& judge_;
    const ConditionBounds& bounds_;
    const bool quietAlike_;
};

struct GridState {
    PlayGrid Field{};
    CarriedCounters Counters;
};

class EngineModel {
  public:
    using State = GridState;
    EngineModel(const SearchSetup& setup, const JudgeRules& judge, const ConditionBounds&)
        : judge_(judge), resolver_(setup.TheProblem, setup.Rules) {}

    State Start(const PlayGrid& grid) const { return State{grid, {}}; }
    Board Occupancy(const State& state) const {
        Board occupied = 0;
        for (int row = 0; row < kFieldRows; ++row) {
            for (int column = 0; column < kFieldColumns; ++column) {
                if (state.Field[Index(row)][Index(column)] != Cell::Blank)
                    occupied |= CellBit(row, column);
            }
        }
        return occupied;
    }
    PlayGrid Grid(const State& state) const { return state.Field; }
    bool SameField(const State& a, const State& b) const { return a.Field == b.Field; }
    void Place(State& state, const PairLanding& at, CellCode pivot, CellCode second) {
        resolver_.Place(state.Field, at, pivot, second);
    }
    LandingResult Resolve(State& state, bool first, int moveCount, Board,
                          const ChainBudget* = nullptr) {
        return resolver_.Resolve(state.Field, state.Counters, first, moveCount);
    }
    // Fields the planes cannot hold are searched without cuts, and every landing is
    // resolved in full.
    bool JudgesQuietLandings() const { return false; }
    LandingResult ResolveQuiet(State& state, int moveCount) {
        return Resolve(state, false, moveCount, Board{});
    }
    bool MayStillSucceed(const State&, int, int) const { return true; }
    struct ColumnBudget {};
    bool ReadsColumns() const { return false; }
    void ColumnsOf(const State&, int, int, ColumnBudget&) const {}
    bool FieldAllowsAfterQuiet(const ColumnBudget&, const State&, int, int, CellCode,
                               CellCode) const {
        return true;
    }
    struct Triggers {};
    Triggers TriggersOf(const State&, CellCode, CellCode, int = 0) const { return {}; }
    static bool AnyGroupPossible(const Triggers&) { return true; }
    static bool MayErase(const Triggers&, const PairLanding&) { return true; }
    static bool SurelyErases(const Triggers&, const PairLanding&) { return false; }
    bool ErasureIsFatal(const State&, int, int) const { return false; }
    bool OneGroupPerStep(const State&, int, ChainBudget&) const { return false; }
    static bool StartsOneGroup(const Triggers&, const PairLanding&, CellCode, CellCode,
                               const ChainBudget&) {
        return true;
    }
    TableKey Key(const State& state, std::uint64_t meta) const {
        std::array<std::uint64_t, sizeof(PlayGrid) / sizeof(std::uint64_t)> words{};
        std::memcpy(words.data(), &state.Field, sizeof(PlayGrid));
        return HashWords(words.data(), words.size(),
                         meta ^ (JudgedCounters(state.Counters, judge_) << 32));
    }

  private:
    const JudgeRules& judge_;
    EngineResolver resolver_;
};

}  // namespace zeka::solver

// Cuts by the clear condition: from what can still exist below a position (the blobs of
// every code on the field and in the pairs still to come, the counters the condition
// reads, the moves left), whether any way to play on can still clear the problem. A cut
// is only ever made where no solution can lie, so every answer of the search stays as
// the full tree gives it.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "core/model.h"
#include "engine/judgement.h"
#include "solver/fastfield.h"

namespace zeka::solver {

class ConditionBounds {
  public:
    // `start`: the problem's field; `pairs`: the pairs of moves 1..K as they enter (pivot,
    // second).
    ConditionBounds(const JudgeRules& judge, const FastField& start,
                    const std::vector<std::pair<CellCode, CellCode>>& pairs, bool enabled);

    // False when no way to play moves done + 1 .. limit from this position (the field and
    // counters after `done` moves that went on) can clear the problem.
    bool MayStillSucceed(const FastField& field, const CarriedCounters& counters, int done,
                         int limit) const;

    bool Enabled() const { return enabled_; }

    // True when MayStillSucceed reads only the counters and the pass's limit, besides what
    // FieldAllows reads: the same counters then get the same answer at every move of the
    // pass, FieldAllows apart.
    bool ReadsOnlyCounters() const { return countersOnly_; }

    // What each colour counts for in FieldAllows: the groups its columns leave room for.
    struct ColumnBudget {
        std::array<int, kLargestPlaneCode + 1> Groups{};
    };
    // The part of MayStillSucceed that reads the field where ReadsOnlyCounters: for N
    // chains or N places at once, whether the columns that hold each colour leave room for
    // the N groups. Always true for the other kinds. `budget`, when given, gets what each
    // colour counts for, for FieldAllowsAfterQuiet.
    bool FieldAllows(const FastField& field, const CarriedCounters& counters, int done, int limit,
                     ColumnBudget* budget = nullptr) const;
    // FieldAllows for the position after a landing that erased nothing, of a pair of
    // `pivot` and `second`, from the position whose budget is `before`: the other colours
    // count as they did there (their blobs, and those still to come, are the same).
    bool FieldAllowsAfterQuiet(const ColumnBudget& before, const FastField& field,
                               const CarriedCounters& counters, int done, int limit, CellCode pivot,
                               CellCode second) const;
    // Whether FieldAllows looks at the field at all.
    bool ReadsColumns() const { return columnsCut_; }

    // True when, from a position that went on, only a landing with an erase step can clear
    // the problem: the search may then pass over placements that make no group.
    bool SuccessNeedsErasure() const { return needsErasure_; }

    // True when, from this position (after `done` moves, not the first), a landing of the
    // next move that erases anything cannot clear the problem and leaves none of the
    // positions after it able to.
    bool ErasureIsFatal(const CarriedCounters& counters, int done, int limit) const;

    // For the landing of move `limit`, the last: true when only a chain that erases one
    // group in each step can clear the problem there. `budget` then holds each colour's
    // blobs beyond its groups of four (its material modulo four), all that its groups
    // together may take beyond four blobs each.
    bool OneGroupPerStep(const CarriedCounters& counters, int limit, ChainBudget& budget) const;

  private:
    using CodeCounts = std::array<int, kLargestPlaneCode + 1>;
    // Groups of four that the colours' material allows, with the pairs of moves up to `to`.
    int ColourGroups(const CarriedCounters& counters, int to) const;
    // FieldAllows' share of one colour: the groups its columns leave room for.
    int ColumnGroups(const FastField& field, const CarriedCounters& counters, int code, int done,
                     int limit) const;

    JudgeRules judge_;
    bool enabled_;
    bool needsErasure_ = false;
    bool columnsCut_ = false;  // FieldAllows looks at the field
    bool countersOnly_ = false;
    bool unusual_ = false;            // codes 6, 7, 11 or 12 in the field or the pairs
    CodeCounts start_{};              // blobs of each code in the play area of the problem's field
    std::vector<CodeCounts> prefix_;  // prefix_[k]: blobs of each code in the pairs of moves 1..k
};

}  // namespace zeka::solver

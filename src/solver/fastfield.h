// A compact model of the play field and of what happens after a placement: the field as
// four bit planes of 128 cells (one bit of the cell code each), and the settling, erasing,
// counting and judging of a landing done with whole-board bit operations.
//
// It gives exactly the field, counters and judgement that TestRun::ResolvePlacement,
// JudgeLanding and Decide give for every field whose codes are 0..15 (the test suite
// compares the two on random positions). Bit (column * 16 + row) of a board is one cell.
#pragma once

#include <array>
#include <cstdint>

#include "core/model.h"
#include "engine/judgement.h"
#include "engine/playtypes.h"
#include "solver/board.h"

namespace zeka::solver {

inline constexpr int kBoardColumnBits = 16;
inline constexpr int kPlaneCount = 4;
inline constexpr CellCode kLargestPlaneCode = 15;

inline constexpr int BitOf(int row, int column) {
    return column * kBoardColumnBits + row;
}
inline constexpr Board CellBit(int row, int column) {
    const int bit = BitOf(row, column);
    return bit < 64 ? Board{std::uint64_t{1} << bit, 0} : Board{0, std::uint64_t{1} << (bit - 64)};
}

// The field: plane p holds bit p of every cell's code.
struct FastField {
    std::array<Board, kPlaneCount> Plane{};

    bool operator==(const FastField&) const = default;
    CellCode At(int row, int column) const;
    void Set(int row, int column, CellCode code) {
        const Board bit = CellBit(row, column);
        for (std::size_t p = 0; p < kPlaneCount; ++p) {
            const Board set = ((code >> p) & 1) != 0 ? bit : Board{};
            Plane[p] = (Plane[p] & ~bit) | set;
        }
    }
    Board Holding(int code) const;  // the cells whose code is `code`
    Board Occupied() const { return Plane[0] | Plane[1] | Plane[2] | Plane[3]; }
};

// True when every cell code can be held by the planes (0..15).
bool FitsPlanes(const PlayGrid& grid);
FastField ToFastField(const PlayGrid& grid);
PlayGrid ToPlayGrid(const FastField& field);

// The counters a landing carries over from the one before: Erased, and MaxGroup and
// ConnectHit, which only an erase step clears. Everything else starts at 0 in a landing.
struct CarriedCounters {
    CountRow Erased{};
    std::int16_t MaxGroup = 0;
    bool ConnectHit = false;
    bool operator==(const CarriedCounters&) const = default;
};

using rules::JudgeRules;
using rules::MakeJudgeRules;

// How a landing ended.
struct LandingResult {
    LandingOutcome Outcome = LandingOutcome::Continue;
    Judgement Verdict = Judgement::Undecided;
    int Chain = 0;         // ChainCount as JudgeLanding found it
    CountRow Remaining{};  // as Decide saw it (see JudgeRules::FullCounters)
};

// Resolves the placed field as ResolvePlacement(first), then JudgeLanding and Decide with
// `moveCount`. `settledExcept`: when not 0, the field before the placement had been left
// by a chain (no group of four in the scanned rows, its groups already counted into
// MaxGroup and ConnectHit) and these are the cells placed since; the first scan then only
// looks at the groups that touch them, which gives the same counters.
//
// `budget`, when given: a landing that can only clear the problem by erasing one group of
// a colour in each step, within the colour's spare blobs beyond four in all (see
// ConditionBounds::OneGroupPerStep). At the first step that does not, the landing is left
// half way and reported as a Failure, its field and counters as they were then.
struct ChainBudget {
    std::array<int, Cell::Purple + 1> Spare{};
};
LandingResult ResolveFast(FastField& field, CarriedCounters& counters, const JudgeRules& rules,
                          bool first, int moveCount, Board settledExcept,
                          const ChainBudget* budget = nullptr);

// Whether QuietLanding may stand in for ResolveFast: where no judgement reads MaxGroup or
// ConnectHit, which the scan of a quiet landing would still update.
inline bool QuietLandingsJudgedAlike(const JudgeRules& rules) {
    return !rules.FullCounters && rules.Kind != QuestKind::Connect;
}
// The landing of a pair that makes no group of four (MayFormGroup is false for it) on a
// field a landing has left: no erase step, so only the landing's judgement, which leaves
// field and counters as they are; the same outcome and verdict as ResolveFast.
LandingResult QuietLanding(const FastField& field, const CarriedCounters& counters,
                           const JudgeRules& rules, int moveCount);

// Where one more blob of a code would join a group of four or more, on a field a landing
// has left (no group of four or more in the scanned rows). Beside[k]: the blank cells of
// the scanned rows where a blob of a pair can come to rest, beside groups of that code
// whose sizes add up to at least k + 1, each group beside a cell counted once. A blob at
// a cell of Beside[2] makes a group of four or more; of Beside[k] for k >= 3, one of
// k + 2 or more.
// `levels`: only Beside[0 .. levels - 1] are worked out (the others stay empty).
inline constexpr int kReachLevels = 7;
struct GroupReach {
    std::array<Board, kReachLevels> Beside{};
};
GroupReach ReachOf(const FastField& field, CellCode code, const JudgeRules& rules,
                   int levels = kReachLevels);

// Whether a pair placed on such a field at `pivotCell` and `secondCell` (0 when the second
// blob vanished) can make a group of four or more, so that the landing erases. False
// only when it cannot; `same`: the two blobs have one code.
inline bool MayFormGroup(const GroupReach& pivot, const GroupReach& second, bool same,
                         Board pivotCell, Board secondCell) {
    if (!same || secondCell == 0)
        return (pivotCell & pivot.Beside[2]) != 0 || (secondCell & second.Beside[2]) != 0;
    // The two join: the groups beside either of them add up to at least two. A group
    // beside both is counted twice here, which only lets more placements through.
    return ((pivotCell | secondCell) & pivot.Beside[1]) != 0 ||
           ((pivotCell & pivot.Beside[0]) != 0 && (secondCell & pivot.Beside[0]) != 0);
}

}  // namespace zeka::solver

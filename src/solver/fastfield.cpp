#include "solver/fastfield.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace zeka::solver {

namespace {

constexpr int kThreshold = 4;
constexpr int kHiddenRowsEnd = kFirstVisibleRow;  // rows below this are hidden

// Rows first..last of columns first..lastColumn.
constexpr Board Rect(int firstRow, int lastRow, int firstColumn, int lastColumn) {
    Board board = 0;
    for (int column = firstColumn; column <= lastColumn; ++column) {
        for (int row = firstRow; row <= lastRow; ++row)
            board |= CellBit(row, column);
    }
    return board;
}

constexpr Board kPlayArea = Rect(0, kLastVisibleRow, kFirstPlayColumn, kLastPlayColumn);
constexpr Board kVisibleArea =
    Rect(kHiddenRowsEnd, kLastVisibleRow, kFirstPlayColumn, kLastPlayColumn);
// The erase step's removal pass covers the floor row too.
constexpr Board kPlayColumns = Rect(0, kFloorRow, kFirstPlayColumn, kLastPlayColumn);
constexpr Board kFloorCells = Rect(kFloorRow, kFloorRow, kFirstPlayColumn, kLastPlayColumn);
// Rows 0 .. n - 1 of every column: what a shift towards row 0 by n would carry into the
// column before.
constexpr Board kTopRows1 = Rect(0, 0, 0, kFieldColumns - 1);
constexpr Board kTopRows2 = Rect(0, 1, 0, kFieldColumns - 1);
constexpr Board kTopRows4 = Rect(0, 3, 0, kFieldColumns - 1);
constexpr Board kTopRows8 = Rect(0, 7, 0, kFieldColumns - 1);
constexpr Board kSpawnCells =
    CellBit(kPairSpawnRow, kPairSpawnColumn) | CellBit(kPairSpawnRow - 1, kPairSpawnColumn);

// Codes that form groups with equal neighbours: the colours and the codes without a role
// of their own (6, 7, 11, 12); garbage-like codes, iron and walls never do.
constexpr int kGroupCodes[] = {1, 2, 3, 4, 5, 6, 7, 11, 12};

constexpr std::size_t Ix(int index) {
    return static_cast<std::size_t>(index);
}

constexpr unsigned kGroupCodeMask = [] {
    unsigned mask = 0;
    for (int code : kGroupCodes)
        mask |= 1u << code;
    return mask;
}();

constexpr bool FormsGroups(int code) {
    return ((kGroupCodeMask >> code) & 1u) != 0;
}

constexpr bool IsColourCode(int code) {
    return code >= Cell::Red && code <= Cell::Purple;
}

// The side neighbours of a board's cells, for boards of the play area (rows 0..14 of
// columns 1..6) whose result is taken within the play area again. A step up or down that
// would cross from one word into the other only moves a bit between row 15 of column 3
// and row 0 of column 4, which is never both in such a board and kept, so the two words
// step apart.
constexpr Board Neighbours(Board board) {
    constexpr int kAcross = 64 - kBoardColumnBits;
    const std::uint64_t lo = board.Lo;
    const std::uint64_t hi = board.Hi;
    return Board{(lo << 1) | (lo >> 1) | (lo << kBoardColumnBits) | (lo >> kBoardColumnBits) |
                     (hi << kAcross),
                 (hi << 1) | (hi >> 1) | (hi << kBoardColumnBits) | (hi >> kBoardColumnBits) |
                     (lo >> kAcross)};
}

constexpr Board Spread(Board board) {
    return board | Neighbours(board);
}

// The cells of `within` connected to `seed` through side neighbours; `spread` receives the
// group with its side neighbours.
Board Flood(Board seed, Board within, Board& spread) {
    Board group = seed;
    for (;;) {
        spread = Spread(group);
        const Board next = spread & within;
        if (next == group)
            return group;
        group = next;
    }
}
Board Flood(Board seed, Board within) {
    Board spread;
    return Flood(seed, within, spread);
}

// The step counters, which start at 0 in every landing and after every erase step.
struct StepCounters {
    CountRow StepErased{};
    int ColourFlags = 0;  // bit code - 1: a group of that colour is erased in this step
    int PlacesAtOnce = 0;
};

CountRow RemainingOf(const FastField& field, const JudgeRules& rules) {
    const Board counted = rules.InvCount ? kPlayArea : kVisibleArea;
    CountRow remaining{};
    remaining[kGarbageSlot] = static_cast<std::int16_t>(PopCount(
        (field.Holding(Cell::Garbage) | field.Holding(Cell::Hard) | field.Holding(Cell::HardHit)) &
        counted));
    remaining[kTotalSlot] = remaining[kGarbageSlot];
    for (int colour = Cell::Red; colour <= Cell::Purple; ++colour) {
        remaining[Ix(colour)] =
            static_cast<std::int16_t>(PopCount(field.Holding(colour) & counted));
        remaining[kTotalSlot] =
            static_cast<std::int16_t>(remaining[kTotalSlot] + remaining[Ix(colour)]);
    }
    return remaining;
}

// JudgeLanding after a landing of `chain` erase steps whose judgement so far is `verdict`,
// then Decide.
LandingResult JudgeOf(const FastField& field, const CarriedCounters& counters,
                      const JudgeRules& rules, Judgement verdict, int chain, int moveCount) {
    LandingResult result;
    result.Chain = chain;
    if (rules.FullCounters || rules::ReadsRemaining(rules.Kind))
        result.Remaining = RemainingOf(field, rules);
    const rules::LandingCounts counts{moveCount, chain, counters.Erased, result.Remaining};
    result.Verdict = rules::JudgeLanding(verdict, rules, counts);
    const bool blocked = (field.Occupied() & kSpawnCells) != 0;
    result.Outcome = rules::Decide(result.Verdict, rules, moveCount, blocked);
    return result;
}

class Landing {
  public:
    Landing(FastField& field, CarriedCounters& counters, const JudgeRules& rules)
        : field_(field),
          counters_(counters),
          rules_(rules),
          scanArea_(rules.InvErase ? kPlayArea : kVisibleArea) {}

    LandingResult Resolve(bool first, int moveCount, Board settledExcept) {
        bool found = false;
        if (first) {
            if (rules_.Float && Scan())
                EraseStep();
            Gravity();
            settled_ = true;
            found = Scan();
        } else {
            found = settledExcept != 0 ? ScanAround(settledExcept) : Scan();
        }
        // After an erase step, a group of four or more holds a cell the step changed or
        // emptied: one whose cells all hold the codes they held before was a group before
        // (a group is a matter of codes in cells, whichever blobs they are), or part of
        // one, and so was emptied in the step. Only the groups of those cells need a look,
        // unless every group's size is counted.
        const bool everySize = rules_.FullCounters || rules_.Kind == QuestKind::Connect;
        while (found) {
            if (budget_ != nullptr && !WithinBudget())
                return Abandoned();
            EraseStep();
            found = everySize ? Scan() : ScanAround(changed_);
        }
        return Judge(moveCount);
    }

    void SetBudget(const ChainBudget* budget) {
        budget_ = budget;
        if (budget != nullptr)
            spare_ = budget->Spare;
    }

  private:
    // Whether the groups about to be erased are one group of a colour, within what is
    // left of that colour's spare blobs beyond four.
    bool WithinBudget() {
        const unsigned flags = static_cast<unsigned>(step_.ColourFlags);
        if (step_.PlacesAtOnce != 1 || flags == 0 || (flags & (flags - 1)) != 0)
            return false;
        const int colour = std::countr_zero(flags) + 1;
        int& spare = spare_[Ix(colour)];
        spare -= PopCount(erase_) - kThreshold;
        return spare >= 0;
    }

    // A landing left half way: it cannot clear the problem.
    LandingResult Abandoned() const {
        LandingResult result;
        result.Chain = chain_;
        result.Outcome = LandingOutcome::Failure;
        return result;
    }

    // Codes 6, 7, 11, 12 and 13 (only from a file): none of them in most fields, and none
    // comes in during a landing.
    bool Unusual() {
        if (!unusualKnown_) {
            const std::array<Board, kPlaneCount>& p = field_.Plane;
            unusual_ =
                ((p[2] & p[1] & ~p[3]) | (p[3] & ~p[2] & p[1] & p[0]) | (p[3] & p[2] & ~p[1])) != 0;
            unusualKnown_ = true;
        }
        return unusual_;
    }

    // What a group found by a scan counts for; true when it is erased.
    bool CountGroup(Board group, int code) {
        const int size = PopCount(group);
        if (rules_.Kind == QuestKind::Connect && size == rules_.QuestNum)
            counters_.ConnectHit = true;
        if (size > counters_.MaxGroup)
            counters_.MaxGroup = static_cast<std::int16_t>(size);
        if (size < kThreshold)
            return false;
        if (IsColourCode(code))
            step_.ColourFlags |= 1 << (code - 1);
        ++step_.PlacesAtOnce;
        erase_ |= group;
        return true;
    }

    // ScanGroups. Returns true when a group of four or more was found (erase_ holds them).
    bool Scan() { return ScanFrom(scanArea_); }

    // ScanGroups on a field whose other groups an earlier scan has counted: only the groups
    // of the `seeds` cells can have changed.
    bool ScanAround(Board seeds) { return ScanFrom(seeds & scanArea_ & field_.Occupied()); }

    // Counts the groups that hold a cell of `from`.
    bool ScanFrom(Board from) {
        erase_ = 0;
        if (from == 0)
            return false;
        bool found = false;
        // Without the connect kind or a request for exact counters no group below four
        // matters but to MaxGroup, which nothing judges: lone blobs need no fill then.
        const bool everySize = rules_.FullCounters || rules_.Kind == QuestKind::Connect;
        const bool unusual = Unusual();
        // The seeds not yet looked at: once none is left, no later code has any.
        Board left = from & field_.Occupied();
        for (int code : kGroupCodes) {
            if ((!unusual && code > Cell::Purple) || left == 0)
                break;
            const Board cells = field_.Holding(code) & scanArea_;
            Board todo = from & cells;
            left &= ~cells;
            if (todo != 0 && !everySize)
                todo &= Neighbours(cells);
            while (todo != 0) {
                const Board group = Flood(LowestBit(todo), cells);
                todo &= ~group;
                found = CountGroup(group, code) || found;
            }
        }
        return found;
    }

    void EraseStep() {
        const std::array<Board, kPlaneCount> before = field_.Plane;
        if (!settled_)
            settled_ = NothingFloats();
        const Board groups = erase_;
        // Each erased blob reaches its four neighbours once: garbage and hit hard blobs
        // reached at least once are erased, hard blobs reached twice too, once turns them
        // into garbage.
        // Garbage, hard and hit hard blobs (8, 9, 13) are among the codes with bit 3 set and
        // bit 1 clear: most fields have none.
        const bool garbageLike = ((before[3] & ~before[1]) & kPlayColumns) != 0;
        Board once = 0;
        Board twice = 0;
        if (garbageLike) {
            const Board reach[] = {groups << 1, groups >> 1, groups << kBoardColumnBits,
                                   groups >> kBoardColumnBits};
            for (Board r : reach) {
                twice |= once & r;
                once |= r;
            }
            once &= scanArea_;
            twice &= scanArea_;
        }
        const Board hard = garbageLike ? field_.Holding(Cell::Hard) : Board{};
        const bool unusual = Unusual();
        const Board hardHit =
            unusual && garbageLike ? field_.Holding(Cell::HardHit) & kPlayColumns : Board{};
        const Board garbageErased =
            garbageLike ? (field_.Holding(Cell::Garbage) | hardHit) & once : Board{};
        const Board hardErased = hard & twice;
        const Board hardToGarbage = hard & once & ~twice;

        CountRow& erased = step_.StepErased;
        erased[kGarbageSlot] = static_cast<std::int16_t>(PopCount(garbageErased | hardErased));
        // A colour's blobs are in the step's groups only when a group of it was found.
        for (int colour = Cell::Red; colour <= Cell::Purple; ++colour) {
            if ((step_.ColourFlags & (1 << (colour - 1))) == 0)
                continue;
            erased[Ix(colour)] =
                static_cast<std::int16_t>(PopCount(groups & field_.Holding(colour)));
            erased[kTotalSlot] = static_cast<std::int16_t>(erased[kTotalSlot] + erased[Ix(colour)]);
        }
        for (int slot = 0; slot < kCountSlots; ++slot)
            counters_.Erased[Ix(slot)] =
                static_cast<std::int16_t>(counters_.Erased[Ix(slot)] + erased[Ix(slot)]);

        // Removal: every Erasing cell of the playing columns becomes blank, every HardHit
        // cell garbage (a hard blob hit once, or one from the problem left unhit).
        const Board erasing = unusual ? field_.Holding(Cell::Erasing) & kPlayColumns : 0;
        const Board toBlank = groups | garbageErased | hardErased | erasing;
        const Board toGarbage = (hardToGarbage | hardHit) & ~toBlank;
        for (Board& plane : field_.Plane)
            plane &= ~(toBlank | toGarbage);
        field_.Plane[3] |= toGarbage;  // Garbage is 8

        ++chain_;
        if (settled_ && (toBlank & ~kPlayArea) == 0 && OnFloorWithoutWalls())
            CloseGaps(toBlank);
        else
            Gravity();
        settled_ = true;
        // The cells whose code changed, and those emptied: a blob of the same code may
        // have fallen into an emptied cell, which then reads as unchanged.
        changed_ = (before[0] ^ field_.Plane[0]) | (before[1] ^ field_.Plane[1]) |
                   (before[2] ^ field_.Plane[2]) | (before[3] ^ field_.Plane[3]) | toBlank;
        JudgeStep();
        step_ = StepCounters{};
        counters_.MaxGroup = 0;
        counters_.ConnectHit = false;
    }

    // ApplyGravity: in every playing column, what stands between two walls (or above the
    // lowest wall) drops onto the wall below it, keeping its order.
    void Gravity() {
        const std::array<Board, kPlaneCount>& plane = field_.Plane;
        const Board occupied = field_.Occupied();
        const Board walls = plane[3] & plane[2] & plane[1];  // codes 14 and 15
        const Board moving = occupied & ~walls & kPlayArea & (~occupied >> 1);
        if (moving == 0)
            return;
        if ((walls & kPlayArea) == 0 && (occupied & kFloorCells) == kFloorCells) {
            SettleOntoFloor();
            return;
        }
        constexpr unsigned kLane = 0xffff;
        for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
            if (Lane(moving, column) == 0)
                continue;
            const unsigned wallLane = Lane(walls, column);
            const unsigned occupiedLane = Lane(occupied, column);
            std::array<unsigned, kPlaneCount> lanes{};
            std::array<unsigned, kPlaneCount> settled{};
            for (std::size_t p = 0; p < kPlaneCount; ++p)
                lanes[p] = Lane(plane[p], column);
            int write = kFieldRows - 1;
            for (int row = kFieldRows - 1; row >= 0; --row) {
                const unsigned bit = 1u << row;
                if ((wallLane & bit) != 0) {
                    for (std::size_t p = 0; p < kPlaneCount; ++p)
                        settled[p] |= lanes[p] & bit;
                    write = row - 1;
                } else if ((occupiedLane & bit) != 0) {
                    for (std::size_t p = 0; p < kPlaneCount; ++p) {
                        if ((lanes[p] & bit) != 0)
                            settled[p] |= 1u << write;
                    }
                    --write;
                }
            }
            for (std::size_t p = 0; p < kPlaneCount; ++p) {
                field_.Plane[p] =
                    (field_.Plane[p] & ~LaneBoard(kLane, column)) | LaneBoard(settled[p], column);
            }
        }
    }

    // No blob of the play area has a blank cell right below it (nor then anywhere below).
    bool NothingFloats() const {
        const Board occupied = field_.Occupied();
        return (occupied & kPlayArea & (~occupied >> 1)) == 0;
    }

    bool OnFloorWithoutWalls() const {
        const std::array<Board, kPlaneCount>& plane = field_.Plane;
        const Board walls = plane[3] & plane[2] & plane[1];  // codes 14 and 15
        return (walls & kPlayArea) == 0 && (field_.Occupied() & kFloorCells) == kFloorCells;
    }

    // Gravity as SettleOntoFloor gives it, on a field whose blobs were all settled before
    // the cells `gaps` of the play area became blank: what stands above each gap drops one
    // row, gap by gap from the top of each column down. (A column lies within one word.)
    void CloseGaps(Board gaps) {
        for (int word = 0; word < 2; ++word) {
            std::uint64_t left = word == 0 ? gaps.Lo : gaps.Hi;
            while (left != 0) {
                const int bit = std::countr_zero(left);
                left &= left - 1;
                const std::uint64_t gap = std::uint64_t{1} << bit;
                const int columnStart = bit & ~(kBoardColumnBits - 1);
                const std::uint64_t above = (gap - 1) & ~((std::uint64_t{1} << columnStart) - 1);
                for (Board& plane : field_.Plane) {
                    std::uint64_t& bits = word == 0 ? plane.Lo : plane.Hi;
                    bits = (bits & ~(above | gap)) | ((bits & above) << 1);
                }
            }
        }
    }

    // Gravity where no wall stands in the play area and the floor row is taken: every blob
    // with a blank cell anywhere below it drops one row, all columns at once, until none
    // has one. (A blob with a blank below has the whole stack above it dropping with it.)
    void SettleOntoFloor() {
        for (;;) {
            const Board occupied = field_.Occupied();
            Board below = (~occupied & kPlayArea & ~kTopRows1) >> 1;
            below |= (below & ~kTopRows1) >> 1;
            below |= (below & ~kTopRows2) >> 2;
            below |= (below & ~kTopRows4) >> 4;
            below |= (below & ~kTopRows8) >> 8;
            const Board moving = occupied & kPlayArea & below;
            if (moving == 0)
                return;
            for (Board& plane : field_.Plane)
                plane = (plane & ~moving) | ((plane & moving) << 1);
        }
    }

    void JudgeStep() {
        const rules::StepCounts counts{step_.StepErased[kTotalSlot],
                                       PopCount64(static_cast<unsigned>(step_.ColourFlags)),
                                       step_.PlacesAtOnce, counters_.ConnectHit};
        verdict_ = rules::JudgeStep(verdict_, rules_, counts);
    }

    // JudgeLanding, then Decide.
    LandingResult Judge(int moveCount) {
        LandingResult result = JudgeOf(field_, counters_, rules_, verdict_, chain_, moveCount);
        verdict_ = result.Verdict;
        return result;
    }

    FastField& field_;
    CarriedCounters& counters_;
    const JudgeRules& rules_;
    const Board scanArea_;
    StepCounters step_;
    Board erase_ = 0;
    Board changed_ = 0;  // the cells the last erase step changed
    Judgement verdict_ = Judgement::Undecided;
    int chain_ = 0;
    const ChainBudget* budget_ = nullptr;
    std::array<int, Cell::Purple + 1> spare_{};
    bool unusual_ = false;
    bool unusualKnown_ = false;
    bool settled_ = false;  // known: no blob of the play area has a blank cell below it
};

}  // namespace

CellCode FastField::At(int row, int column) const {
    const int bit = BitOf(row, column);
    int code = 0;
    for (std::size_t p = 0; p < kPlaneCount; ++p)
        code |= static_cast<int>(((Plane[p] >> bit).Lo) & 1) << p;
    return static_cast<CellCode>(code);
}

Board FastField::Holding(int code) const {
    Board cells = ~Board{0};
    for (std::size_t p = 0; p < kPlaneCount; ++p)
        cells &= ((code >> p) & 1) ? Plane[p] : ~Plane[p];
    return cells;
}

bool FitsPlanes(const PlayGrid& grid) {
    for (const auto& row : grid) {
        for (CellCode code : row) {
            if (code < 0 || code > kLargestPlaneCode)
                return false;
        }
    }
    return true;
}

FastField ToFastField(const PlayGrid& grid) {
    FastField field;
    for (int row = 0; row < kFieldRows; ++row) {
        for (int column = 0; column < kFieldColumns; ++column)
            field.Set(row, column, grid[Ix(row)][Ix(column)]);
    }
    return field;
}

PlayGrid ToPlayGrid(const FastField& field) {
    PlayGrid grid{};
    for (int row = 0; row < kFieldRows; ++row) {
        for (int column = 0; column < kFieldColumns; ++column)
            grid[Ix(row)][Ix(column)] = field.At(row, column);
    }
    return grid;
}

GroupReach ReachOf(const FastField& field, CellCode code, const JudgeRules& rules, int levels) {
    GroupReach reach;
    if (code < 0 || code > kLargestPlaneCode || !FormsGroups(code))
        return reach;
    const Board scanned = rules.InvErase ? kPlayArea : kVisibleArea;
    const Board cells = field.Holding(code) & scanned;
    const Board occupied = field.Occupied();
    Board open = ~occupied & scanned;
    if ((occupied & kFloorCells) == kFloorCells) {
        // A blob of a pair comes to rest on a blob, a wall or the floor, or on the other
        // blob of the pair: only the groups beside those cells matter.
        const Board resting = ~occupied & kPlayArea & (occupied >> 1);
        open &= resting | (resting >> 1);
    }
    std::array<Board, kReachLevels>& atLeast = reach.Beside;
    for (Board todo = cells & Spread(open); todo != 0;) {
        Board spread;
        const Board group = Flood(LowestBit(todo), cells, spread);
        todo &= ~group;
        const Board beside = spread & open;
        // Adds the group's size to the sums of the cells beside it (atLeast[k]: a sum of
        // k + 1 or more), highest level first so that each reads the sums before.
        const int size = PopCount(group);
        for (int k = std::min(levels, kReachLevels) - 1; k >= 0; --k) {
            atLeast[Ix(k)] |= k < size ? beside : atLeast[Ix(k - size)] & beside;
        }
    }
    return reach;
}

LandingResult ResolveFast(FastField& field, CarriedCounters& counters, const JudgeRules& rules,
                          bool first, int moveCount, Board settledExcept,
                          const ChainBudget* budget) {
    Landing landing(field, counters, rules);
    landing.SetBudget(budget);
    return landing.Resolve(first, moveCount, settledExcept);
}

LandingResult QuietLanding(const FastField& field, const CarriedCounters& counters,
                           const JudgeRules& rules, int moveCount) {
    return JudgeOf(field, counters, rules, Judgement::Undecided, 0, moveCount);
}

}  // namespace zeka::solver

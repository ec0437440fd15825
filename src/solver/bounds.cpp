#include "solver/bounds.h"

#include <algorithm>
#include <array>

namespace zeka::solver {

namespace {

constexpr int kGroupSize = 4;  // blobs of one code that an erasure takes at the least

// Codes that form groups (the colours, and 6, 7, 11, 12 from a file) and the garbage-like
// codes, which only an erasure beside them takes away.
constexpr int kGroupCodes[] = {1, 2, 3, 4, 5, 6, 7, 11, 12};
constexpr int kGarbageCodes[] = {Cell::Garbage, Cell::Hard, Cell::HardHit};

constexpr Board Rect(int firstRow, int lastRow) {
    Board board;
    for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
        for (int row = firstRow; row <= lastRow; ++row)
            board |= CellBit(row, column);
    }
    return board;
}
// Every cell a blob can be in and still move or be erased.
constexpr Board kPlayArea = Rect(0, kLastVisibleRow);
constexpr Board kVisibleArea = Rect(kFirstVisibleRow, kLastVisibleRow);

// Calls visit(blobs, first, last) for each run of neighbouring play columns, first to
// last, that hold cells by `counts` (ColumnCounts), `blobs` of them in all.
template <typename Visit>
void ForEachRun(const Board& counts, Visit visit) {
    int first = 0;
    int blobs = 0;
    for (int column = kFirstPlayColumn; column <= kLastPlayColumn + 1; ++column) {
        const int here = column <= kLastPlayColumn ? ColumnCount(counts, column) : 0;
        if (here != 0) {
            first = blobs == 0 ? column : first;
            blobs += here;
            continue;
        }
        if (blobs != 0)
            visit(blobs, first, column - 1);
        blobs = 0;
    }
}

// Of the cells `counted` (a part of `cells`), those in runs of neighbouring columns
// holding cells of `cells` with fewer than four cells in all.
int InShortRuns(const Board& cells, const Board& counted) {
    const Board some = ColumnCounts(counted);
    int stuck = 0;
    ForEachRun(ColumnCounts(cells), [&](int blobs, int first, int last) {
        for (int column = first; blobs < kGroupSize && column <= last; ++column)
            stuck += ColumnCount(some, column);
    });
    return stuck;
}

}  // namespace

ConditionBounds::ConditionBounds(const JudgeRules& judge, const FastField& start,
                                 const std::vector<std::pair<CellCode, CellCode>>& pairs,
                                 bool enabled)
    : judge_(judge), enabled_(enabled), prefix_(pairs.size() + 1) {
    for (int code = 0; code <= kLargestPlaneCode; ++code)
        start_[static_cast<std::size_t>(code)] = PopCount(start.Holding(code) & kPlayArea);
    prefix_[0].fill(0);
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        prefix_[k + 1] = prefix_[k];
        for (CellCode code : {pairs[k].first, pairs[k].second}) {
            if (code >= 0 && code <= kLargestPlaneCode)
                ++prefix_[k + 1][static_cast<std::size_t>(code)];
            else
                enabled_ = false;  // the planes cannot hold it: no cut is made
        }
    }
    for (int code : {6, 7, 11, 12}) {
        const std::size_t c = static_cast<std::size_t>(code);
        unusual_ = unusual_ || start_[c] != 0 || prefix_.back()[c] != 0;
    }

    // A landing's judgement starts undecided. The step kinds and the connect kind are
    // judged only in erase steps. A chain of one or more is an erase step. The two totals
    // only move in erase steps, and a position that went on had its total judged
    // undecided at its own landing (met or, with Over, exceeded would have cleared it,
    // exceeded without Over ended the run), so an unchanged total judges the same again.
    switch (judge_.Kind) {
        case QuestKind::EraseAtOnce:
        case QuestKind::ColoursAtOnce:
        case QuestKind::PlacesAtOnce:
        case QuestKind::Connect:
        case QuestKind::EraseCount:
        case QuestKind::EraseColourCount:
            needsErasure_ = enabled_;
            break;
        case QuestKind::Chains:
            needsErasure_ = enabled_ && judge_.QuestNum >= 1;
            break;
        default:
            break;
    }
    columnsCut_ = enabled_ && !unusual_ && judge_.QuestNum >= 1 &&
                  (judge_.Kind == QuestKind::Chains || judge_.Kind == QuestKind::PlacesAtOnce);
    // These kinds' cuts read the material (the problem's field, the pairs up to the limit,
    // the counters) and the counters alone, unless codes without a count of their own are
    // about, which are counted on the field.
    switch (judge_.Kind) {
        case QuestKind::EraseAtOnce:
        case QuestKind::ColoursAtOnce:
        case QuestKind::PlacesAtOnce:
        case QuestKind::Connect:
        case QuestKind::Chains:
        case QuestKind::EraseCount:
        case QuestKind::EraseColourCount:
            countersOnly_ = !unusual_;
            break;
        default:
            break;
    }
}

int ConditionBounds::ColourGroups(const CarriedCounters& counters, int to) const {
    int groups = 0;
    for (int code = Cell::Red; code <= Cell::Purple; ++code) {
        const std::size_t c = static_cast<std::size_t>(code);
        groups += std::max(0, start_[c] + prefix_[static_cast<std::size_t>(to)][c] -
                                  counters.Erased[code]) /
                  kGroupSize;
    }
    return groups;
}

// The chains kind, where the colours' material allows no more groups than the chain needs
// (and no other code forms groups). A landing that erases takes four or more blobs of one
// colour, so one group fewer is possible after it: no position below clears. Nor does the
// landing itself, when the material up to it does not hold the groups the chain needs.
bool ConditionBounds::ErasureIsFatal(const CarriedCounters& counters, int done, int limit) const {
    if (!enabled_ || unusual_ || judge_.Kind != QuestKind::Chains || judge_.QuestNum < 1 ||
        done >= limit)
        return false;
    const int number = judge_.QuestNum;
    return ColourGroups(counters, limit) <= number && ColourGroups(counters, done + 1) < number;
}

// N chains, at the last landing, where the colours' material allows no more than N groups
// of four. A chain of N steps erases N groups or more, each of four or more blobs of one
// colour: there is then no group to spare. A step that erased two groups would leave too
// few for the steps after it. A group of g blobs of colour c leaves that colour
// floor((total - g) / 4) more groups, one fewer than before only while g <= 4 + total % 4;
// with more, the other colours cannot make up for it. So every group of c takes four
// blobs, and all of them together at most total % 4 more.
bool ConditionBounds::OneGroupPerStep(const CarriedCounters& counters, int limit,
                                      ChainBudget& budget) const {
    if (!enabled_ || unusual_ || judge_.Kind != QuestKind::Chains || judge_.QuestNum < 1 ||
        ColourGroups(counters, limit) > judge_.QuestNum)
        return false;
    budget.Spare.fill(0);
    for (int code = Cell::Red; code <= Cell::Purple; ++code) {
        const std::size_t c = static_cast<std::size_t>(code);
        budget.Spare[c] = std::max(0, start_[c] + prefix_[static_cast<std::size_t>(limit)][c] -
                                          counters.Erased[code]) %
                          kGroupSize;
    }
    return true;
}

// N chains, or N places at once, need N groups of four or more, none sharing a blob, each
// of one colour. A group is connected: each column it spans holds a blob of its colour at
// the time. Blobs never change columns, and a column gets a blob of a colour only from a
// pair. So each group lies in a run of neighbouring columns that hold its colour once all
// the pairs still to come have landed, and a run of b blobs holds at most b / 4 groups
// (rounded down). Taken over the runs of the columns that hold the colour now, that sum
// grows by at most one with each blob of the colour still to come: one that lands in a
// column holding the colour adds one blob to a run; one that lands in another column
// joins at most the runs on its two sides into one, and (a + b + 1) / 4 is at most one
// more than a / 4 + b / 4. Erasures only take blobs away. Blobs in the hidden rows are in
// their columns too; a blob of a pair that vanishes only makes fewer.
int ConditionBounds::ColumnGroups(const FastField& field, const CarriedCounters& counters, int code,
                                  int done, int limit) const {
    const std::size_t c = static_cast<std::size_t>(code);
    const int material =
        (start_[c] + prefix_[static_cast<std::size_t>(limit)][c] - counters.Erased[code]) /
        kGroupSize;
    const int coming =
        prefix_[static_cast<std::size_t>(limit)][c] - prefix_[static_cast<std::size_t>(done)][c];
    if (material <= 0)
        return 0;
    if (coming >= material)
        return material;
    int byRuns = coming;
    ForEachRun(ColumnCounts(field.Holding(code) & kPlayArea),
               [&](int blobs, int, int) { byRuns += blobs / kGroupSize; });
    return std::min(material, byRuns);
}

bool ConditionBounds::FieldAllows(const FastField& field, const CarriedCounters& counters, int done,
                                  int limit, ColumnBudget* budget) const {
    if (!columnsCut_)
        return true;
    int groups = 0;
    for (int code = Cell::Red; code <= Cell::Purple; ++code) {
        const int share = ColumnGroups(field, counters, code, done, limit);
        if (budget != nullptr)
            budget->Groups[static_cast<std::size_t>(code)] = share;
        groups += share;
    }
    return groups >= judge_.QuestNum;
}

bool ConditionBounds::FieldAllowsAfterQuiet(const ColumnBudget& before, const FastField& field,
                                            const CarriedCounters& counters, int done, int limit,
                                            CellCode pivot, CellCode second) const {
    if (!columnsCut_)
        return true;
    int groups = 0;
    for (int code = Cell::Red; code <= Cell::Purple; ++code) {
        groups += code == pivot || code == second ? ColumnGroups(field, counters, code, done, limit)
                                                  : before.Groups[static_cast<std::size_t>(code)];
    }
    return groups >= judge_.QuestNum;
}

bool ConditionBounds::MayStillSucceed(const FastField& field, const CarriedCounters& counters,
                                      int done, int limit) const {
    if (!enabled_)
        return true;
    const QuestKind kind = judge_.Kind;
    const int number = judge_.QuestNum;
    const int colour = judge_.QuestCol;

    // A kind the judgement does not know is never met.
    if (static_cast<int>(kind) < 0 || static_cast<int>(kind) >= kQuestKinds)
        return false;

    // Dropping: only the landing whose move count is half the number clears, and move
    // counts done + 1 .. limit are still to come.
    if (kind == QuestKind::DropCount)
        return number % 2 == 0 && number / 2 > done && number / 2 <= limit;

    // Material: total[c], at most the blobs of code c that can still take part in an
    // erasure: those of the problem's field (its play area, hidden rows included since
    // they can fall) and of the pairs of the pass, less those erased so far. (A blob
    // covered by the first pair or vanished at the top is not taken off: the bound only
    // grows weaker.) For codes without a count of their own (6, 7, 11, 12), the field as
    // it is plus the pairs to come.
    const CodeCounts& from = prefix_[static_cast<std::size_t>(done)];
    const CodeCounts& to = prefix_[static_cast<std::size_t>(limit)];
    std::array<int, kLargestPlaneCode + 1> total{};
    for (int code = Cell::Red; code <= Cell::Purple; ++code) {
        const std::size_t c = static_cast<std::size_t>(code);
        total[c] = start_[c] + to[c] - counters.Erased[code];
    }
    if (unusual_) {
        for (int code : {6, 7, 11, 12}) {
            const std::size_t c = static_cast<std::size_t>(code);
            total[c] = PopCount(field.Holding(code) & kPlayArea) + to[c] - from[c];
        }
    }
    bool erasable = false;        // some code can still reach a group of four
    int groupsPossible = 0;       // groups of four that the material allows, over all codes
    int coloursPossible = 0;      // colours that can still reach four
    int colourBlobsErasable = 0;  // colour blobs of the colours that can reach four
    int largestGroupPossible = 0;
    for (int code : kGroupCodes) {
        const std::size_t c = static_cast<std::size_t>(code);
        largestGroupPossible = std::max(largestGroupPossible, total[c]);
        if (total[c] >= kGroupSize) {
            erasable = true;
            groupsPossible += total[c] / kGroupSize;
            if (code <= Cell::Purple) {
                ++coloursPossible;
                colourBlobsErasable += total[c];
            }
        }
    }
    // Garbage-like blobs the same way (an erased hard blob counts once, as the counters do).
    int garbageTotal = -counters.Erased[kGarbageSlot];
    for (int code : kGarbageCodes) {
        const std::size_t c = static_cast<std::size_t>(code);
        garbageTotal += start_[c] + to[c];
    }
    // In the rows the counters count, now (only the kinds that judge what is left read it).
    // A blob there never leaves them but by an erasure.
    // stuck[c]: of those, the blobs of a colour that can reach four overall but lie in runs
    // of neighbouring columns holding it with fewer than four blobs in all, while no blob of
    // it is still to come: no group ever takes them (see ColumnGroups), so they stay.
    std::array<int, kLargestPlaneCode + 1> counted{};
    std::array<int, kLargestPlaneCode + 1> stuck{};
    int garbageCounted = 0;
    if (rules::ReadsRemaining(kind)) {
        const Board countedArea = judge_.InvCount ? kPlayArea : kVisibleArea;
        for (int code = Cell::Red; code <= Cell::Purple; ++code) {
            const std::size_t c = static_cast<std::size_t>(code);
            const Board held = field.Holding(code);
            counted[c] = PopCount(held & countedArea);
            if (counted[c] > 0 && total[c] >= kGroupSize && to[c] == from[c])
                stuck[c] = InShortRuns(held & kPlayArea, held & countedArea);
        }
        for (int code : kGarbageCodes)
            garbageCounted += PopCount(field.Holding(code) & countedArea);
    }

    switch (kind) {
        // Judged after erase steps only: a step needs an erasure.
        case QuestKind::EraseAtOnce:
            // One step erases at most every colour blob that can reach four.
            return erasable && (number <= 0 || colourBlobsErasable >= number);
        case QuestKind::ColoursAtOnce:
            return erasable && (number <= 0 || coloursPossible >= number);
        case QuestKind::PlacesAtOnce:
            // Each place is a group of four or more of one code.
            return erasable && (number <= 0 || (groupsPossible >= number &&
                                                FieldAllows(field, counters, done, limit)));
        case QuestKind::Connect:
            // Met in an erase step once a scan has found a group of exactly the number;
            // a group of N needs N blobs of one code.
            if (!erasable)
                return false;
            return counters.ConnectHit || (number >= 1 && largestGroupPossible >= number);

        case QuestKind::Chains:
            // N chains are N erase steps in one landing, each erasing a group of four or
            // more: the material must hold N such groups. (0 chains: any quiet landing.)
            return number <= 0 ||
                   (groupsPossible >= number && FieldAllows(field, counters, done, limit));

        case QuestKind::EraseCount: {
            // The total only grows, by colour blobs of colours that can reach four.
            const int erased = counters.Erased[kTotalSlot];
            if (erased > number && !judge_.Over)
                return false;
            return erased >= number || erased + colourBlobsErasable >= number;
        }
        case QuestKind::EraseColourCount: {
            if (!rules::IsColourNumber(colour))
                return false;
            const int erased = counters.Erased[colour];
            if (erased > number && !judge_.Over)
                return false;
            if (erased >= number)
                return true;
            // Garbage-like blobs count once each when an erasure beside them takes them.
            const int more = colour == kGarbageSlot
                                 ? (erasable ? garbageTotal : 0)
                                 : (total[static_cast<std::size_t>(colour)] >= kGroupSize
                                        ? total[static_cast<std::size_t>(colour)]
                                        : 0);
            return erased + more >= number;
        }

        case QuestKind::EraseColours:
        case QuestKind::EraseAll: {
            // Every counted blob of the colours named must go: a colour with blobs there
            // that can never reach four cannot, nor garbage when nothing can be erased.
            const int mask = kind == QuestKind::EraseAll ? 0x3f : colour;
            for (int bit = 0; bit < kGarbageSlot; ++bit) {
                if ((mask & (1 << bit)) == 0)
                    continue;
                if (bit + 1 == kGarbageSlot) {
                    if (garbageCounted > 0 && !erasable)
                        return false;
                } else {
                    const std::size_t c = static_cast<std::size_t>(bit + 1);
                    if ((counted[c] > 0 && total[c] < kGroupSize) || stuck[c] > 0)
                        return false;
                }
            }
            return true;
        }

        case QuestKind::LeaveCount:
        case QuestKind::LeaveColourCount: {
            // What stays in the counted rows whatever happens: colours that can never
            // reach four, and garbage when nothing can be erased. At the most, every such
            // blob of the play area and of the pairs to come is counted.
            const bool all = kind == QuestKind::LeaveCount;
            if (!all && !rules::IsColourNumber(colour))
                return false;
            int least = 0;
            int most = 0;
            for (int c = Cell::Red; c <= Cell::Purple; ++c) {
                if (!all && c != colour)
                    continue;
                const std::size_t i = static_cast<std::size_t>(c);
                least += total[i] < kGroupSize ? counted[i] : stuck[i];
                most += total[i];
            }
            if (all || colour == kGarbageSlot) {
                if (!erasable)
                    least += garbageCounted;
                most += garbageTotal;
            }
            return least <= number && most >= number;
        }
        default:
            return false;
    }
}

}  // namespace zeka::solver

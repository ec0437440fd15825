// Field mechanics: counting, gravity, group scan, erase steps and the chain loop.
#include "engine/mechanics.h"

#include "engine/mechanics_detail.h"

namespace zeka::rules {

using namespace detail;

namespace {

// Sizes one group by recursive flood fill over the four neighbours. Each visited cell is set to -1
// in GroupSize so it is counted only once, and the caller then writes the total on the start cell.
// Example: an L of four reds returns 4, leaving 4 on the start cell and -1 on the other three.
int SizeFill(PlayState& state, const PlayRules& rules, int row, int column, CellCode code) {
    if (!InPlayArea(row, column))
        return 0;
    // Without InvErase, hidden rows 0..2 never join a group, so no group can reach through them.
    if (!rules.Rules.InvErase && row <= kLastHiddenRow)
        return 0;
    // Stops at any other code and at cells already visited.
    if (state.PlayField[row][column] != code || state.GroupSize[row][column] == -1)
        return 0;
    state.GroupSize[row][column] = -1;
    return 1 + SizeFill(state, rules, row, column - 1, code) +
           SizeFill(state, rules, row, column + 1, code) +
           SizeFill(state, rules, row - 1, column, code) +
           SizeFill(state, rules, row + 1, column, code);
}

// Uses the same flood as SizeFill to mark a group from one start cell. It also hits the
// garbage-like cells the group touches, but does not spread through them.
void EraseFill(PlayState& state, const PlayRules& rules, FieldView& view, int row, int column,
               CellCode code) {
    if (!InPlayArea(row, column))
        return;
    if (!rules.Rules.InvErase && row <= kLastHiddenRow)
        return;
    CellCode& cell = state.PlayField[row][column];
    std::int16_t& mark = state.EraseMark[row][column];
    PlayCounters& counters = state.Counters;
    // Adjacent garbage is marked and counted in the garbage slot only once; the mark check stops a
    // second touch from counting it again.
    if (cell == Cell::Garbage && mark == 0) {
        mark = kMarkErase;
        ++counters.StepErased[kGarbageSlot];
    } else if (cell == Cell::HardHit && mark == 0) {
        mark = kMarkHardHit;
        ++counters.StepErased[kGarbageSlot];
    } else if (cell == Cell::Hard) {
        cell = Cell::HardHit;
        view.DrawCell(column, row, Cell::Garbage);
    } else if (cell == code && mark == 0) {
        mark = kMarkErase;
        // Only colour codes are counted; other group-forming codes are erased without being
        // counted.
        if (IsColour(code)) {
            ++counters.StepErased[code];
            ++counters.StepErased[kTotalSlot];
        }
        // Recursion follows only the group's own code.
        EraseFill(state, rules, view, row, column - 1, code);
        EraseFill(state, rules, view, row, column + 1, code);
        EraseFill(state, rules, view, row - 1, column, code);
        EraseFill(state, rules, view, row + 1, column, code);
    }
}

}  // namespace

// Clears only the per-step counters; Erased, Remaining and ChainCount are left alone.
void ResetStepCounters(PlayCounters& counters) {
    counters.StepErased = {};
    counters.ColourErased = {};
    counters.ColoursAtOnce = 0;
    counters.PlacesAtOnce = 0;
    counters.MaxGroup = 0;
    counters.ConnectHit = false;
}

void RecountRemaining(PlayState& state, const PlayRules& rules) {
    CountRow remaining{};
    // Hidden rows are counted only under InvCount.
    const int firstRow = rules.Rules.InvCount ? 0 : kFirstVisibleRow;
    for (int row = firstRow; row <= kLastVisibleRow; ++row) {
        for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
            const CellCode code = state.PlayField[row][column];
            // Garbage-like codes share one slot; each colour code is counted in the slot equal to
            // its code.
            if (IsGarbageLike(code)) {
                ++remaining[kGarbageSlot];
            } else if (IsColour(code)) {
                ++remaining[code];
            }
        }
    }
    for (int slot = 1; slot < kCountSlots; ++slot) {
        remaining[kTotalSlot] = static_cast<std::int16_t>(remaining[kTotalSlot] + remaining[slot]);
    }
    state.Counters.Remaining = remaining;
}

// Blobs fall one row per pass. The scan runs bottom-up, so a blob already moved down this pass is
// not moved again, but a stack moves together. Passes repeat until one moves nothing. Example: a
// blob with three blanks below takes three moving passes and one still pass, each followed by a
// refresh and a kGravityPassPauseMs pause.
void ApplyGravity(PlayState& state, FieldView& view) {
    PlayGrid& field = state.PlayField;
    bool moved = true;
    while (moved) {
        moved = false;
        for (int row = kLastVisibleRow; row >= 0; --row) {
            for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
                const CellCode code = field[row][column];
                // Walls never fall; a blob drops only into a blank cell directly below it.
                if (code == Cell::Blank || IsWall(code) || field[row + 1][column] != Cell::Blank) {
                    continue;
                }
                field[row + 1][column] = code;
                field[row][column] = Cell::Blank;
                view.DrawCell(column, row, Cell::Blank);
                view.DrawCell(column, row + 1, code);
                moved = true;
            }
        }
        view.RefreshField();
        view.Pause(kGravityPassPauseMs);
    }
    // One longer pause after the last, still pass.
    view.Pause(kGravitySettlePauseMs);
}

bool ScanGroups(PlayState& state, const PlayRules& rules) {
    // In GroupSize, 0 means unvisited and -1 means visited or part of a small group. A positive
    // value sits only on the start cell of a group large enough to erase.
    state.GroupSize = {};
    PlayCounters& counters = state.Counters;
    const Problem& problem = rules.TheProblem;
    bool found = false;
    const int firstRow = rules.Rules.InvErase ? 0 : kFirstVisibleRow;
    for (int row = firstRow; row <= kLastVisibleRow; ++row) {
        for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
            const CellCode code = state.PlayField[row][column];
            // Each group is sized once, from its first cell in row-major order.
            if (state.GroupSize[row][column] != 0 || !FormsGroups(code))
                continue;
            const int size = SizeFill(state, rules, row, column, code);
            state.GroupSize[row][column] = static_cast<std::int16_t>(size);
            // ConnectHit is set for a group of exactly QuestNum, even when that group is too small
            // to erase.
            if (problem.QuestType == QuestKind::Connect && size == problem.QuestNum) {
                counters.ConnectHit = true;
            }
            if (size > counters.MaxGroup)
                counters.MaxGroup = static_cast<std::int16_t>(size);
            // A group below kEraseThreshold (4) still counts toward MaxGroup, but its -1 makes
            // EraseStep pass over it.
            if (size < kEraseThreshold) {
                state.GroupSize[row][column] = -1;
                continue;
            }
            // ColourErased is indexed by code minus one; other group codes set no flag.
            if (IsColour(code))
                counters.ColourErased[code - 1] = true;
            // PlacesAtOnce counts groups, not cells.
            ++counters.PlacesAtOnce;
            found = true;
        }
    }
    return found;
}

// Runs one chain step in a fixed order: mark, show, pause, blank the marked cells, apply gravity,
// recount, judge, reset the step counters. Erasing stays in the field only across the pause, so
// the field and the picture agree while the erase is shown.
void EraseStep(PlayState& state, const PlayRules& rules, FieldView& view) {
    PlayGrid& field = state.PlayField;
    PlayCounters& counters = state.Counters;
    state.EraseMark = {};
    for (int row = 0; row < kFieldRows; ++row) {
        for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
            // Values above 3 occur only on the start cell of each group that ScanGroups kept.
            if (state.GroupSize[row][column] > kEraseThreshold - 1) {
                EraseFill(state, rules, view, row, column, field[row][column]);
            }
        }
    }
    for (int row = 0; row < kFieldRows; ++row) {
        for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
            const std::int16_t mark = state.EraseMark[row][column];
            if (mark == 0)
                continue;
            // Hard blobs erased on a second touch keep their hit picture, while the other marked
            // cells show Erasing. In the field, every marked cell becomes Erasing.
            view.DrawCell(column, row, mark == kMarkHardHit ? Cell::HardHit : Cell::Erasing);
            field[row][column] = Cell::Erasing;
        }
    }

    // The step's counts are added to the running totals.
    for (int slot = 0; slot < kCountSlots; ++slot) {
        counters.Erased[slot] =
            static_cast<std::int16_t>(counters.Erased[slot] + counters.StepErased[slot]);
    }
    for (const bool erased : counters.ColourErased) {
        if (erased)
            ++counters.ColoursAtOnce;
    }
    RecountRemaining(state, rules);
    // ChainCount grows once per step; JudgeLanding resets it.
    ++counters.ChainCount;
    view.ShowCounters();
    view.RefreshField();
    view.Pause(kErasePauseMs);

    for (int row = 0; row < kFieldRows; ++row) {
        for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
            CellCode& cell = field[row][column];
            if (cell == Cell::Erasing) {
                view.DrawCell(column, row, Cell::Blank);
                cell = Cell::Blank;
            } else if (cell == Cell::HardHit) {
                cell = Cell::Garbage;
            }
        }
    }
    ApplyGravity(state, view);
    RecountRemaining(state, rules);
    view.ShowCounters();
    JudgeStep(state, rules);
    view.StepJudged(state);
    // Reset only after the view's StepJudged has read the step counters.
    ResetStepCounters(counters);
}

// The chain repeats erase steps while ScanGroups finds a group, so gravity in one step can set up
// the next. On the first placement, under Float, groups that already exist are erased before
// gravity acts, and gravity always runs once.
void ResolvePlacement(PlayState& state, const PlayRules& rules, FieldView& view, bool first) {
    if (first) {
        if (rules.Rules.Float && ScanGroups(state, rules))
            EraseStep(state, rules, view);
        ApplyGravity(state, view);
        // The problem's floating blobs may have fallen into or out of the counted rows.
        RecountRemaining(state, rules);
        view.ShowCounters();
    }
    while (ScanGroups(state, rules))
        EraseStep(state, rules, view);
}

}  // namespace zeka::rules

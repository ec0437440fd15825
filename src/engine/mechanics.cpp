// Field mechanics: counting, gravity, group scan, erase steps and the chain loop.
#include "engine/mechanics_detail.h"
#include "engine/testrun.h"

namespace zeka {

using namespace detail;

void TestRun::ResetStepCounters() {
    Counters.StepErased = {};
    Counters.ColourErased = {};
    Counters.ColoursAtOnce = 0;
    Counters.PlacesAtOnce = 0;
    Counters.MaxGroup = 0;
    Counters.ConnectHit = false;
}

void TestRun::RecountRemaining() {
    CountRow remaining{};
    const int firstRow = rules_.InvCount ? 0 : kFirstVisibleRow;
    for (int row = firstRow; row <= kLastVisibleRow; ++row) {
        for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
            const CellCode code = PlayField[row][column];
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
    Counters.Remaining = remaining;
}

void TestRun::ApplyGravity() {
    bool moved = true;
    while (moved) {
        moved = false;
        for (int row = kLastVisibleRow; row >= 0; --row) {
            for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
                const CellCode code = PlayField[row][column];
                if (code == Cell::Blank || IsWall(code) ||
                    PlayField[row + 1][column] != Cell::Blank) {
                    continue;
                }
                PlayField[row + 1][column] = code;
                PlayField[row][column] = Cell::Blank;
                ports_.View.DrawCell(column, row, Cell::Blank);
                ports_.View.DrawCell(column, row + 1, code);
                moved = true;
            }
        }
        ports_.View.RefreshField();
        Wait(kGravityPassPauseMs);
    }
    Wait(kGravitySettlePauseMs);
}

int TestRun::SizeFill(int row, int column, CellCode code) {
    if (!InPlayArea(row, column))
        return 0;
    if (!rules_.InvErase && row <= kLastHiddenRow)
        return 0;
    if (PlayField[row][column] != code || GroupSize[row][column] == -1)
        return 0;
    GroupSize[row][column] = -1;
    return 1 + SizeFill(row, column - 1, code) + SizeFill(row, column + 1, code) +
           SizeFill(row - 1, column, code) + SizeFill(row + 1, column, code);
}

bool TestRun::ScanGroups() {
    GroupSize = {};
    bool found = false;
    const int firstRow = rules_.InvErase ? 0 : kFirstVisibleRow;
    for (int row = firstRow; row <= kLastVisibleRow; ++row) {
        for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
            const CellCode code = PlayField[row][column];
            if (GroupSize[row][column] != 0 || !FormsGroups(code))
                continue;
            const int size = SizeFill(row, column, code);
            GroupSize[row][column] = static_cast<std::int16_t>(size);
            if (problem_.QuestType == QuestKind::Connect && size == problem_.QuestNum) {
                Counters.ConnectHit = true;
            }
            if (size > Counters.MaxGroup)
                Counters.MaxGroup = static_cast<std::int16_t>(size);
            if (size < kEraseThreshold) {
                GroupSize[row][column] = -1;
                continue;
            }
            if (IsColour(code))
                Counters.ColourErased[code - 1] = true;
            ++Counters.PlacesAtOnce;
            found = true;
        }
    }
    return found;
}

void TestRun::EraseFill(int row, int column, CellCode code) {
    if (!InPlayArea(row, column))
        return;
    if (!rules_.InvErase && row <= kLastHiddenRow)
        return;
    CellCode& cell = PlayField[row][column];
    std::int16_t& mark = EraseMark[row][column];
    if (cell == Cell::Garbage && mark == 0) {
        mark = kMarkErase;
        ++Counters.StepErased[kGarbageSlot];
    } else if (cell == Cell::HardHit && mark == 0) {
        mark = kMarkHardHit;
        ++Counters.StepErased[kGarbageSlot];
    } else if (cell == Cell::Hard) {
        cell = Cell::HardHit;
        ports_.View.DrawCell(column, row, Cell::Garbage);
    } else if (cell == code && mark == 0) {
        mark = kMarkErase;
        if (IsColour(code)) {
            ++Counters.StepErased[code];
            ++Counters.StepErased[kTotalSlot];
        }
        EraseFill(row, column - 1, code);
        EraseFill(row, column + 1, code);
        EraseFill(row - 1, column, code);
        EraseFill(row + 1, column, code);
    }
}

void TestRun::EraseStep() {
    EraseMark = {};
    for (int row = 0; row < kFieldRows; ++row) {
        for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
            if (GroupSize[row][column] > kEraseThreshold - 1) {
                EraseFill(row, column, PlayField[row][column]);
            }
        }
    }
    for (int row = 0; row < kFieldRows; ++row) {
        for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
            const std::int16_t mark = EraseMark[row][column];
            if (mark == 0)
                continue;
            ports_.View.DrawCell(column, row, mark == kMarkHardHit ? Cell::HardHit : Cell::Erasing);
            PlayField[row][column] = Cell::Erasing;
        }
    }

    for (int slot = 0; slot < kCountSlots; ++slot) {
        Counters.Erased[slot] =
            static_cast<std::int16_t>(Counters.Erased[slot] + Counters.StepErased[slot]);
    }
    for (const bool erased : Counters.ColourErased) {
        if (erased)
            ++Counters.ColoursAtOnce;
    }
    RecountRemaining();
    ++Counters.ChainCount;
    ports_.View.ShowCounters();
    ports_.View.RefreshField();
    Wait(kErasePauseMs);

    for (int row = 0; row < kFieldRows; ++row) {
        for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
            CellCode& cell = PlayField[row][column];
            if (cell == Cell::Erasing) {
                ports_.View.DrawCell(column, row, Cell::Blank);
                cell = Cell::Blank;
            } else if (cell == Cell::HardHit) {
                cell = Cell::Garbage;
            }
        }
    }
    ApplyGravity();
    RecountRemaining();
    ports_.View.ShowCounters();
    JudgeStep();
    if (ports_.Trace != nullptr)
        ports_.Trace->StepJudged(*this);
    ResetStepCounters();
}

void TestRun::ResolvePlacement(bool first) {
    if (first) {
        if (rules_.Float && ScanGroups())
            EraseStep();
        ApplyGravity();
        // The problem's floating blobs may have fallen into or out of the counted rows.
        RecountRemaining();
        ports_.View.ShowCounters();
    }
    while (ScanGroups())
        EraseStep();
}

}  // namespace zeka

// The falling pair: spawn, moves, turns with push-away and quick turn, placement.
#include "engine/mechanics_detail.h"
#include "engine/testrun.h"

namespace zeka {

using namespace detail;

void TestRun::SpawnPair(CellCode upper, CellCode lower) {
    ++MoveCount;
    Pair.PivotColour = lower;
    Pair.SecondColour = upper;
    Pair.X = kPairSpawnColumn;
    Pair.Y = kPairSpawnRow;
    Pair.DX = 0;
    Pair.DY = -1;
}

bool TestRun::CanShift(int dx, int dy) const {
    const auto isFree = [this](int row, int column) {
        return InGrid(row, column) && PlayField[row][column] == Cell::Blank;
    };
    return isFree(Pair.Y + dy, Pair.X + dx) && isFree(Pair.Y + Pair.DY + dy, Pair.X + Pair.DX + dx);
}

void TestRun::DrawPair() {
    ports_.View.DrawCell(Pair.X, Pair.Y, Pair.PivotColour);
    ports_.View.DrawCell(Pair.X + Pair.DX, Pair.Y + Pair.DY, Pair.SecondColour);
}

void TestRun::WipePair() {
    ports_.View.DrawCell(Pair.X, Pair.Y, Cell::Blank);
    ports_.View.DrawCell(Pair.X + Pair.DX, Pair.Y + Pair.DY, Cell::Blank);
}

void TestRun::MovePair(int dx, int dy) {
    ports_.Timer.Stop();
    if (CanShift(dx, dy)) {
        WipePair();
        Pair.X = static_cast<std::int16_t>(Pair.X + dx);
        Pair.Y = static_cast<std::int16_t>(Pair.Y + dy);
        DrawPair();
    } else if (dy == 1) {
        LandingSequence();
    }
    ports_.Timer.Start();
}

void TestRun::TurnPair(int dir) {
    ports_.Timer.Stop();
    const std::int16_t oldDX = Pair.DX;
    const std::int16_t oldDY = Pair.DY;
    WipePair();
    if (dir > 0) {
        Pair.DX = static_cast<std::int16_t>(-oldDY);
        Pair.DY = oldDX;
    } else {
        Pair.DX = oldDY;
        Pair.DY = static_cast<std::int16_t>(-oldDX);
    }
    const int secondRow = Pair.Y + Pair.DY;
    const int secondColumn = Pair.X + Pair.DX;
    if (InGrid(secondRow, secondColumn) && PlayField[secondRow][secondColumn] == Cell::Blank) {
        QuickTurnPending = false;
    } else if (CanShift(-Pair.DX, -Pair.DY)) {
        QuickTurnPending = false;
        Pair.X = static_cast<std::int16_t>(Pair.X - Pair.DX);
        Pair.Y = static_cast<std::int16_t>(Pair.Y - Pair.DY);
    } else {
        Pair.DX = oldDX;
        Pair.DY = oldDY;
        if (Pair.DY != 0 && QuickTurnPending) {
            QuickTurnPending = false;
            Pair.Y = static_cast<std::int16_t>(Pair.Y + Pair.DY);
            Pair.DY = static_cast<std::int16_t>(-Pair.DY);
        } else if (rules_.QTurn) {
            QuickTurnPending = true;
        }
    }
    DrawPair();
    ports_.Timer.Start();
}

void TestRun::PlacePair() {
    int row = Pair.Y + Pair.DY;
    const int column = Pair.X + Pair.DX;
    const auto blankBelow = [this](int r, int c) {
        return InGrid(r + 1, c) && PlayField[r + 1][c] == Cell::Blank;
    };
    if (Pair.DY != -1) {
        while (blankBelow(row, column)) {
            ports_.View.DrawCell(column, row, Cell::Blank);
            ++row;
            ports_.View.DrawCell(column, row, Pair.SecondColour);
            ports_.View.RefreshField();
            Wait(kSplitPauseMs);
        }
    }
    if (Pair.DY != 1) {
        while (blankBelow(Pair.Y, Pair.X)) {
            ports_.View.DrawCell(Pair.X, Pair.Y, Cell::Blank);
            ++Pair.Y;
            ports_.View.DrawCell(Pair.X, Pair.Y, Pair.PivotColour);
            ports_.View.RefreshField();
            Wait(kSplitPauseMs);
        }
    }
    // Line14: Erase drops a second blob resting in rows 0 and 1, Keep only in row 0; any
    // other value (Ceiling, or 3 from a file) keeps it.
    if ((rules_.Line14 == Line14Rule::Erase && row <= 1) ||
        (rules_.Line14 == Line14Rule::Keep && row == 0)) {
        Pair.SecondColour = Cell::Blank;
        ports_.View.DrawCell(column, row, Cell::Blank);
    }
    PlayField[Pair.Y][Pair.X] = Pair.PivotColour;
    PlayField[row][column] = Pair.SecondColour;
    RecountRemaining();
    ports_.View.ShowCounters();
}

}  // namespace zeka

// The falling pair: spawn, moves, turns with push-away and quick turn, placement.
#include "engine/mechanics.h"
#include "engine/mechanics_detail.h"

namespace zeka::rules {

using namespace detail;

// The pivot is the lower blob, at the spawn cell. The second blob starts one row above it (DY -1),
// since rows grow downward.
void SpawnPair(PlayState& state, CellCode upper, CellCode lower) {
    ++state.MoveCount;
    ActivePair& pair = state.Pair;
    pair.PivotColour = lower;
    pair.SecondColour = upper;
    pair.X = kPairSpawnColumn;
    pair.Y = kPairSpawnRow;
    pair.DX = 0;
    pair.DY = -1;
}

bool CanShift(const PlayState& state, int dx, int dy) {
    const auto isFree = [&state](int row, int column) {
        return InGrid(row, column) && state.PlayField[row][column] == Cell::Blank;
    };
    const ActivePair& pair = state.Pair;
    // Both target cells must be inside the grid and blank. The pair itself is not in the field, so
    // it never blocks itself.
    return isFree(pair.Y + dy, pair.X + dx) && isFree(pair.Y + pair.DY + dy, pair.X + pair.DX + dx);
}

bool MovePair(PlayState& state, int dx, int dy) {
    if (!CanShift(state, dx, dy))
        return false;
    state.Pair.X = static_cast<std::int16_t>(state.Pair.X + dx);
    state.Pair.Y = static_cast<std::int16_t>(state.Pair.Y + dy);
    return true;
}

// Rotates the second blob's offset about the pivot. Clockwise maps (DX,DY) to (-DY,DX), so up
// (0,-1) becomes right (1,0).
void TurnPair(PlayState& state, const PlayRules& rules, int dir) {
    ActivePair& pair = state.Pair;
    const std::int16_t oldDX = pair.DX;
    const std::int16_t oldDY = pair.DY;
    if (dir > 0) {
        pair.DX = static_cast<std::int16_t>(-oldDY);
        pair.DY = oldDX;
    } else {
        pair.DX = oldDY;
        pair.DY = static_cast<std::int16_t>(-oldDX);
    }
    const int secondRow = pair.Y + pair.DY;
    const int secondColumn = pair.X + pair.DX;
    if (InGrid(secondRow, secondColumn) &&
        state.PlayField[secondRow][secondColumn] == Cell::Blank) {
        state.QuickTurnPending = false;
    } else if (CanShift(state, -pair.DX, -pair.DY)) {
        state.QuickTurnPending = false;
        pair.X = static_cast<std::int16_t>(pair.X - pair.DX);
        pair.Y = static_cast<std::int16_t>(pair.Y - pair.DY);
    } else {
        // Neither fits, so the turn is undone. A blocked turn of a vertical pair with the quick
        // turn armed swaps the two ends: the pivot moves to the second blob's row and the offset
        // flips.
        pair.DX = oldDX;
        pair.DY = oldDY;
        if (pair.DY != 0 && state.QuickTurnPending) {
            state.QuickTurnPending = false;
            pair.Y = static_cast<std::int16_t>(pair.Y + pair.DY);
            pair.DY = static_cast<std::int16_t>(-pair.DY);
        } else if (rules.Rules.QTurn) {
            state.QuickTurnPending = true;
        }
    }
}

int PlacePair(PlayState& state, const PlayRules& rules, FieldView& view) {
    PlayGrid& field = state.PlayField;
    ActivePair& pair = state.Pair;
    // row follows the second blob as it falls, and is the value returned.
    int row = pair.Y + pair.DY;
    const int column = pair.X + pair.DX;
    const auto blankBelow = [&field](int r, int c) {
        return InGrid(r + 1, c) && field[r + 1][c] == Cell::Blank;
    };
    // The field does not hold the pair yet, so a blob resting on the other would see that cell as
    // blank and fall into it. The two checks keep the upper blob of a vertical pair in place; in a
    // horizontal pair both blobs fall.
    if (pair.DY != -1) {
        while (blankBelow(row, column)) {
            view.DrawCell(column, row, Cell::Blank);
            ++row;
            view.DrawCell(column, row, pair.SecondColour);
            view.RefreshField();
            view.Pause(kSplitPauseMs);
        }
    }
    if (pair.DY != 1) {
        while (blankBelow(pair.Y, pair.X)) {
            view.DrawCell(pair.X, pair.Y, Cell::Blank);
            ++pair.Y;
            view.DrawCell(pair.X, pair.Y, pair.PivotColour);
            view.RefreshField();
            view.Pause(kSplitPauseMs);
        }
    }
    // Line14: Erase drops a second blob resting in rows 0 and 1, Keep only in row 0; any
    // other value (Ceiling, or 3 from a file) keeps it.
    const Line14Rule line14 = rules.Rules.Line14;
    if ((line14 == Line14Rule::Erase && row <= 1) || (line14 == Line14Rule::Keep && row == 0)) {
        pair.SecondColour = Cell::Blank;
        view.DrawCell(column, row, Cell::Blank);
    }
    // The pivot is written first, then the second blob, which may now be Blank.
    field[pair.Y][pair.X] = pair.PivotColour;
    field[row][column] = pair.SecondColour;
    // Counts are refreshed on placement, before any erase.
    RecountRemaining(state, rules);
    view.ShowCounters();
    return row;
}

}  // namespace zeka::rules

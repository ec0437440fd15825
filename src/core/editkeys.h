// The keyboard and pointer rules of the field and next-pair editors as plain functions:
// which key writes which code, how the cursors move and wrap, and where a pointer hits.
//
// Keys are given as virtual-key codes (the digits and letters as their upper-case
// character codes, numeric-pad digits 96..105); the window turns its key events into
// these codes (editor/virtualkey.h).
#pragma once

#include <optional>

#include "core/model.h"

namespace zeka {

namespace VirtualKey {
inline constexpr int None = 0;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Digit0 = 48;   // '0'..'9' of the main keyboard: 48..57
inline constexpr int LetterA = 65;  // 'A'..'Z': 65..90
inline constexpr int Numpad0 = 96;  // numeric-pad digits: 96..105
inline constexpr int Numpad2 = 98;
inline constexpr int Numpad4 = 100;
inline constexpr int Numpad6 = 102;
inline constexpr int Numpad8 = 104;
}  // namespace VirtualKey

// ---- Field ----------------------------------------------------------------------------

// InputDir: where the field cursor goes after a typed cell. Page Up and Page Down turn
// it through the five values in this order.
enum class InputDirection { Stay = 0, Left = 1, Right = 2, Up = 3, Down = 4 };
inline constexpr int kInputDirections = 5;

struct FieldCursor {
    int Column = kFirstPlayColumn;  // 1..6
    int Row = kFirstEditableRow;    // 2..14
    bool operator==(const FieldCursor&) const = default;
};

// Whether a cell lies in the part of the field that the editor may change.
constexpr bool InPlayingArea(int column, int row) {
    return column >= kFirstPlayColumn && column <= kLastPlayColumn && row >= kFirstEditableRow &&
           row <= kLastVisibleRow;
}

// The cell under a pointer at pixel (x, y) of the field surface (16 x 16 cells). The
// division truncates, as the surface's own coordinates do: -5 lies in column 0.
FieldCursor FieldCellAt(int x, int y);

enum class FieldKeyKind { None, Write, DirectionUp, DirectionDown, FlipSign, Move };

struct FieldKeyAction {
    FieldKeyKind Kind = FieldKeyKind::None;
    CellCode Code = Cell::Blank;  // Write: the code written
    int ColumnStep = 0;           // Move: -1, 0 or +1
    int RowStep = 0;
};

// What a key does on the field (Space, digits and letters write, Page Up/Down turn the
// typing direction, Home flips the sign, arrows and numeric-pad 2/4/6/8 move).
FieldKeyAction FieldKey(int virtualKey);

// The cursor after a written cell, typing in `inputDir` and continuing on the
// neighbouring line given by `dirSign` (+1 / -1). It never leaves the playing area.
FieldCursor AdvanceFieldCursor(FieldCursor cursor, InputDirection inputDir, int dirSign);

// The cursor after an arrow key: one step, wrapping within the same row or column.
FieldCursor MoveFieldCursor(FieldCursor cursor, int columnStep, int rowStep);

// Page Up turns InputDir forwards, Page Down backwards, wrapping from Down to Stay.
constexpr InputDirection NextInputDir(InputDirection inputDir) {
    return static_cast<InputDirection>((static_cast<int>(inputDir) + 1) % kInputDirections);
}
constexpr InputDirection PreviousInputDir(InputDirection inputDir) {
    return static_cast<InputDirection>((static_cast<int>(inputDir) + kInputDirections - 1) %
                                       kInputDirections);
}

// ---- Mouse buttons --------------------------------------------------------------------

// The button value of the editors from the buttons held: 1 left, 2 right, 3 left and
// right together, 4 middle (other combinations give sums above 4 and paint nothing).
constexpr int ButtonValue(bool left, bool right, bool middle) {
    return (left ? 1 : 0) + (right ? 2 : 0) + (middle ? 4 : 0);
}
// Whether a button value paints, with CurSel entry (value - 1).
constexpr bool PaintsWith(int buttonValue) {
    return buttonValue >= 1 && buttonValue <= 3;
}

// ---- Next pairs -----------------------------------------------------------------------

struct NextCursor {
    int Pair = 0;  // 0..15
    int Blob = 0;  // 0 the first blob (drawn on top), 1 the second
    bool operator==(const NextCursor&) const = default;
};

// How many pairs the editor may change: min(Limit, 16), none for a Limit of 0 or less.
int EditablePairs(std::int16_t limit);

// The blob under a pointer at pixel (x, y) of next box `box` (0 or 1), or nothing when
// the pointer is off the box or in the 8-pixel gap after a pair.
std::optional<NextCursor> NextBlobAt(int box, int x, int y);

// The code a palette selection writes into a next blob: a colour as it is, empty as a
// random blob, anything else (garbage, hard, iron, wall) nothing.
std::optional<CellCode> NextPaintCode(CellCode selection);

enum class NextKeyKind { None, Write, PreviousPair, NextPair, OtherBlob };

struct NextKeyAction {
    NextKeyKind Kind = NextKeyKind::None;
    CellCode Code = Cell::Random;  // Write: the code written
};

// What a key does on a next box (Space and 6 write a random blob, 1..5 and R B Y G P
// colours, Left/Right step through the pairs, Up/Down switch blobs).
NextKeyAction NextKey(int virtualKey);

// The cursor after a written blob: first blob to second, second to the next pair's
// first, the last editable pair back to pair 0. `pairs` is EditablePairs (at least 1).
NextCursor AdvanceNextCursor(NextCursor cursor, int pairs);

// The cursor after a key that moves it (PreviousPair, NextPair, OtherBlob).
NextCursor MoveNextCursor(NextCursor cursor, NextKeyKind kind, int pairs);

// A cursor left beyond the editable pairs (the limit was lowered, or a file brought a
// small limit) is brought back onto the last editable pair, keeping its blob. With no
// editable pair the cursor is left where it is.
NextCursor KeepNextCursorEditable(NextCursor cursor, int pairs);

// ---- Random colours -------------------------------------------------------------------

// The cell of the random strip under a pointer at x, or nothing in a gap or beyond.
std::optional<int> RandomCellAt(int x);

// Switches random colour `colour` (0..4); the last allowed colour stays allowed.
void ToggleRandomColour(Problem& problem, int colour);

}  // namespace zeka

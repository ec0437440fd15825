/*
 * Turns virtual-key codes and pointer pixels into editor actions and moves the field and next-pair
 * cursors, all as stateless functions over values the caller keeps. On the field, FieldKey decides
 * the action; a Write is followed by AdvanceFieldCursor with the editor's InputDir and sign, and a
 * Move by MoveFieldCursor. On the next boxes, NextKey decides the action, then AdvanceNextCursor
 * or MoveNextCursor moves the cursor, bounded by EditablePairs, and KeepNextCursorEditable pulls
 * it back when that bound shrinks. Pointer hits divide pixels by fixed pitches and reject the gaps
 * between cells.
 */
#include "core/editkeys.h"

#include <algorithm>
#include <array>

namespace zeka {

namespace {

constexpr int kCellPixels = 16;
constexpr int kNextPairPitch = 24;  // 16 pixels of pair, 8 of gap
constexpr int kPairsPerBox = 8;
// Eight pairs at a 24-pixel pitch, minus the gap after the last: 7 * 24 + 16 = 184; the height is
// two 16-pixel blobs stacked.
constexpr int kNextBoxWidth = 184;
constexpr int kNextBoxHeight = 32;
constexpr int kRandomPitch = 24;
constexpr int kRandomStripWidth = 113;

struct Step {
    int Column;
    int Row;
};
// Indexed by the InputDirection value, so the order must follow the enum: Stay, Left, Right, Up,
// Down.
constexpr std::array<Step, kInputDirections> kDirectionSteps{
    {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

// Codes written by the letters and main-keyboard digits, shared by both editors.
std::optional<CellCode> ColourKey(int key) {
    // Only the main keyboard's 1..5 are matched here; the numeric-pad digits are not colour keys.
    switch (key) {
        case VirtualKey::Digit0 + 1:
        case 'R':
            return Cell::Red;
        case VirtualKey::Digit0 + 2:
        case 'B':
            return Cell::Blue;
        case VirtualKey::Digit0 + 3:
        case 'Y':
            return Cell::Yellow;
        case VirtualKey::Digit0 + 4:
        case 'G':
            return Cell::Green;
        case VirtualKey::Digit0 + 5:
        case 'P':
            return Cell::Purple;
        default:
            return std::nullopt;
    }
}

// Only one step past an end is expected: anything below `first` becomes `last` and anything above
// `last` becomes `first`, so Wrap(9, 1, 6) gives 1, not a modulo.
int Wrap(int value, int first, int last) {
    if (value < first)
        return last;
    if (value > last)
        return first;
    return value;
}

}  // namespace

FieldCursor FieldCellAt(int x, int y) {
    // No clamping: the caller checks the result with InPlayingArea. Pixel (40, 20) gives column 2,
    // row 1.
    return {x / kCellPixels, y / kCellPixels};
}

FieldKeyAction FieldKey(int key) {
    // Colour keys are checked first, so R, B, Y, G, P and 1..5 never reach the switch below.
    if (const std::optional<CellCode> colour = ColourKey(key))
        return {FieldKeyKind::Write, *colour};
    auto write = [](CellCode code) { return FieldKeyAction{FieldKeyKind::Write, code}; };
    auto move = [](int columnStep, int rowStep) {
        return FieldKeyAction{FieldKeyKind::Move, Cell::Blank, columnStep, rowStep};
    };
    switch (key) {
        case VirtualKey::Space:
            return write(Cell::Blank);
        case VirtualKey::Digit0 + 6:
        case 'J':
        case 'O':
            return write(Cell::Garbage);
        case VirtualKey::Digit0 + 7:
        case 'K':
            return write(Cell::Hard);
        case VirtualKey::Digit0 + 8:
        case 'I':
            return write(Cell::Iron);
        case VirtualKey::Digit0 + 9:
        case 'W':
            return write(Cell::WallInner);
        case VirtualKey::PageUp:
            return {FieldKeyKind::DirectionUp};
        case VirtualKey::PageDown:
            return {FieldKeyKind::DirectionDown};
        case VirtualKey::Home:
            return {FieldKeyKind::FlipSign};
        case VirtualKey::Left:
        case VirtualKey::Numpad4:
            return move(-1, 0);
        case VirtualKey::Up:
        case VirtualKey::Numpad8:
            return move(0, -1);
        case VirtualKey::Right:
        case VirtualKey::Numpad6:
            return move(1, 0);
        case VirtualKey::Down:
        case VirtualKey::Numpad2:
            return move(0, 1);
        default:
            return {};
    }
}

FieldCursor AdvanceFieldCursor(FieldCursor cursor, InputDirection inputDir, int dirSign) {
    // A direction outside the table leaves the cursor where it is.
    const auto index = static_cast<std::size_t>(inputDir);
    if (index >= kDirectionSteps.size())
        return cursor;
    const Step step = kDirectionSteps[index];
    // A dirSign of 0 counts as +1.
    const int sign = dirSign >= 0 ? 1 : -1;
    int column = cursor.Column + step.Column;
    int row = cursor.Row + step.Row;
    // Past the end of a row: the start of the neighbouring row.
    if (column < kFirstPlayColumn) {
        column = kLastPlayColumn;
        // Leaving a row moves to the neighbouring row by the sign, e.g. typing Left from
        // kFirstPlayColumn with sign +1 lands on kLastPlayColumn one row lower.
        row += sign;
    } else if (column > kLastPlayColumn) {
        column = kFirstPlayColumn;
        row += sign;
    }
    // Past the end of a column (or of the last row): the other end, and when typing
    // along the columns the neighbouring column.
    if (row < kFirstEditableRow) {
        row = kLastVisibleRow;
        // Only typing Up or Down carries into the neighbouring column; a row wrap caused by the
        // column wrap above just returns to the other end. Typing Right from (kLastPlayColumn,
        // kLastVisibleRow) with sign +1 ends at (kFirstPlayColumn, kFirstEditableRow).
        if (inputDir == InputDirection::Up)
            column += sign;
    } else if (row > kLastVisibleRow) {
        row = kFirstEditableRow;
        if (inputDir == InputDirection::Down)
            column += sign;
    }
    // The column carry can step past either side, e.g. typing Down past the bottom of
    // kLastPlayColumn with sign +1 comes back to kFirstPlayColumn.
    column = Wrap(column, kFirstPlayColumn, kLastPlayColumn);
    return {column, row};
}

FieldCursor MoveFieldCursor(FieldCursor cursor, int columnStep, int rowStep) {
    // Each axis wraps on its own, with no carry into the neighbouring line.
    return {Wrap(cursor.Column + columnStep, kFirstPlayColumn, kLastPlayColumn),
            Wrap(cursor.Row + rowStep, kFirstEditableRow, kLastVisibleRow)};
}

int EditablePairs(std::int16_t limit) {
    // A negative limit gives 0 and a limit above kNextPairs gives kNextPairs.
    return std::clamp<int>(limit, 0, kNextPairs);
}

std::optional<NextCursor> NextBlobAt(int box, int x, int y) {
    if (x < 0 || x >= kNextBoxWidth || y < 0 || y >= kNextBoxHeight)
        return std::nullopt;
    // Each pitch is 16 pixels of blob and 8 of gap: x = 20 has 20 % 24 = 20, so it is in the gap.
    if (x % kNextPairPitch >= kCellPixels)
        return std::nullopt;
    // Box 1, x = 50, y = 20 gives pair 50 / 24 + 8 = 10, blob 1.
    return NextCursor{x / kNextPairPitch + kPairsPerBox * box, y / kCellPixels};
}

std::optional<CellCode> NextPaintCode(CellCode selection) {
    // An empty palette selection paints a random blob rather than clearing it.
    if (selection == Cell::Blank)
        return Cell::Random;
    if (selection >= Cell::Red && selection <= Cell::Purple)
        return selection;
    return std::nullopt;
}

NextKeyAction NextKey(int key) {
    // Unlike on the field, Space and 6 both write a random blob here.
    if (const std::optional<CellCode> colour = ColourKey(key))
        return {NextKeyKind::Write, *colour};
    switch (key) {
        case VirtualKey::Space:
        case VirtualKey::Digit0 + 6:
            return {NextKeyKind::Write, Cell::Random};
        case VirtualKey::Left:
        case VirtualKey::Numpad4:
            return {NextKeyKind::PreviousPair};
        case VirtualKey::Right:
        case VirtualKey::Numpad6:
            return {NextKeyKind::NextPair};
        case VirtualKey::Up:
        case VirtualKey::Down:
        case VirtualKey::Numpad8:
        case VirtualKey::Numpad2:
            return {NextKeyKind::OtherBlob};
        default:
            return {};
    }
}

NextCursor AdvanceNextCursor(NextCursor cursor, int pairs) {
    // Any blob other than 0 is treated as the second one.
    if (cursor.Blob == 0)
        return {cursor.Pair, 1};
    const int pair = cursor.Pair + 1;
    // With 3 pairs, the second blob of pair 2 goes to pair 0, blob 0.
    return {pair >= pairs ? 0 : pair, 0};
}

NextCursor MoveNextCursor(NextCursor cursor, NextKeyKind kind, int pairs) {
    switch (kind) {
        case NextKeyKind::PreviousPair:
            return {cursor.Pair <= 0 ? pairs - 1 : cursor.Pair - 1, cursor.Blob};
        case NextKeyKind::NextPair:
            return {cursor.Pair + 1 >= pairs ? 0 : cursor.Pair + 1, cursor.Blob};
        case NextKeyKind::OtherBlob:
            // Swaps blob 0 and 1.
            return {cursor.Pair, 1 - cursor.Blob};
        default:
            return cursor;
    }
}

NextCursor KeepNextCursorEditable(NextCursor cursor, int pairs) {
    // A cursor already inside the editable pairs is returned unchanged.
    if (pairs <= 0 || cursor.Pair < pairs)
        return cursor;
    return {pairs - 1, cursor.Blob};
}

std::optional<int> RandomCellAt(int x) {
    if (x < 0 || x >= kRandomStripWidth || x % kRandomPitch >= kCellPixels)
        return std::nullopt;
    // x = 50 gives cell 2.
    return x / kRandomPitch;
}

void ToggleRandomColour(Problem& problem, int colour) {
    if (colour < 0 || colour >= kRandomColours)
        return;
    auto& flags = problem.RandomCol;
    bool& flag = flags[static_cast<std::size_t>(colour)];
    flag = !flag;
    // When the flip turned off the only allowed colour, it is turned back on, so at least one
    // colour always stays allowed.
    if (std::none_of(flags.begin(), flags.end(), [](bool f) { return f; }))
        flag = true;
}

}  // namespace zeka

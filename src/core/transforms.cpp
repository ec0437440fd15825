/*
 * Mirrors or shifts by one cell the playing-area codes of a problem's Field in place; rows and
 * columns outside the editable rows and play columns are never read or written. Each function
 * works through the reference that At returns. A shift loses the line pushed past the edge and
 * writes Cell::Blank into the line it vacates.
 */
#include "core/transforms.h"

namespace zeka {
namespace {

// Returns a reference into problem.Field, so that swap and assignment change the problem itself;
// FieldIndex does the row and column to slot conversion, and no bounds are checked here.
CellCode& At(Problem& problem, int row, int column) {
    return problem.Field[static_cast<std::size_t>(FieldIndex(row, column))];
}

}  // namespace

void RevField(Problem& problem) {
    for (int row = kFirstEditableRow; row <= kLastVisibleRow; ++row) {
        // The two indices close in from both ends and stop once they meet, so a middle column in
        // an odd width is left where it is.
        for (int left = kFirstPlayColumn, right = kLastPlayColumn; left < right; ++left, --right) {
            std::swap(At(problem, row, left), At(problem, row, right));
        }
    }
}

void UpField(Problem& problem) {
    // Going top to bottom reads each row before it is overwritten; going bottom to top would copy
    // the last row into every row above it.
    for (int row = kFirstEditableRow + 1; row <= kLastVisibleRow; ++row) {
        for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
            At(problem, row - 1, column) = At(problem, row, column);
        }
    }
    // The last visible row has been copied up, so it is blanked.
    for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
        At(problem, kLastVisibleRow, column) = Cell::Blank;
    }
}

void DownField(Problem& problem) {
    // Runs bottom to top for the same reason UpField runs top to bottom.
    for (int row = kLastVisibleRow - 1; row >= kFirstEditableRow; --row) {
        for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
            At(problem, row + 1, column) = At(problem, row, column);
        }
    }
    for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
        At(problem, kFirstEditableRow, column) = Cell::Blank;
    }
}

void LeftField(Problem& problem) {
    for (int row = kFirstEditableRow; row <= kLastVisibleRow; ++row) {
        for (int column = kFirstPlayColumn + 1; column <= kLastPlayColumn; ++column) {
            At(problem, row, column - 1) = At(problem, row, column);
        }
        // The rightmost play column was copied left and now empties.
        At(problem, row, kLastPlayColumn) = Cell::Blank;
    }
}

void RightField(Problem& problem) {
    for (int row = kFirstEditableRow; row <= kLastVisibleRow; ++row) {
        for (int column = kLastPlayColumn - 1; column >= kFirstPlayColumn; --column) {
            At(problem, row, column + 1) = At(problem, row, column);
        }
        // The leftmost play column was copied right and now empties.
        At(problem, row, kFirstPlayColumn) = Cell::Blank;
    }
}

}  // namespace zeka

// The editor's own state, held by the main window for the whole run (not per problem,
// not saved): palette selections, cursors and the typing direction.
#pragma once

#include <array>

#include "core/editkeys.h"
#include "core/model.h"

namespace zeka {

struct EditorState {
    // CurSel: code of the left button, the right button, both buttons together.
    std::array<CellCode, 3> CurSel{Cell::Red, Cell::Blank, Cell::Blank};
    int FieldCursorColumn = kFirstPlayColumn;
    int FieldCursorRow = kFirstEditableRow;
    InputDirection InputDir = InputDirection::Right;
    int DirSign = 1;  // +1 row below / column to the right, -1 the other way
    bool MouseDrag = false;
    int NextCursorPair = 0;
    int NextCursorBlob = 0;  // 0 the first blob (drawn on top), 1 the second

    FieldCursor FieldCursorPlace() const { return {FieldCursorColumn, FieldCursorRow}; }
    void SetFieldCursor(FieldCursor cursor) {
        FieldCursorColumn = cursor.Column;
        FieldCursorRow = cursor.Row;
    }
    NextCursor NextCursorPlace() const { return {NextCursorPair, NextCursorBlob}; }
    void SetNextCursor(NextCursor cursor) {
        NextCursorPair = cursor.Pair;
        NextCursorBlob = cursor.Blob;
    }
};

// The ImageListDir picture (1..9) that shows a typing direction and sign.
inline int DirectionPicture(InputDirection inputDir, int dirSign) {
    constexpr std::array<std::array<int, 2>, kInputDirections> kPictures{
        {{1, 1}, {3, 5}, {2, 4}, {8, 9}, {6, 7}}};
    const auto index = static_cast<std::size_t>(inputDir);
    if (index >= kPictures.size())
        return 1;
    return kPictures[index][dirSign >= 0 ? 0 : 1];
}

}  // namespace zeka

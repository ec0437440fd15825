// Helpers of the editing tests: a shown and active main window, real mouse and key
// events on the named surfaces, and what a cell or next blob shows.
#pragma once

#include <QtTest>

#include "fieldpicture.h"
#include "ui/pictures/pictures.h"
#include "windowtest.h"

namespace zeka::test {

// The window on screen and active, so that focus changes and shortcuts work.
inline bool Activate(Editor& editor) {
    editor.Window->show();
    editor.Window->activateWindow();
    return QTest::qWaitForWindowActive(editor.Window.get());
}

inline PictureSurface* Field(const Editor& editor) {
    return editor.Surface(QStringLiteral("PictureField"));
}
inline PictureSurface* NextBox(const Editor& editor, int box) {
    return editor.Surface(ControlName(QStringLiteral("PictureNext"), box));
}

// The centre of a field cell and of a next blob, in surface pixels.
inline QPoint CellPoint(int column, int row) {
    return {16 * column + 8, 16 * row + 8};
}
inline QPoint BlobPoint(int pair, int blob) {
    return {24 * (pair % 8) + 8, 16 * blob + 8};
}

// Presses buttons one after the other (so that the last press reports all of them held)
// and releases them in the same order.
inline void Press(QWidget* surface, std::initializer_list<Qt::MouseButton> buttons, QPoint at) {
    for (Qt::MouseButton button : buttons)
        QTest::mousePress(surface, button, {}, at);
}
inline void Release(QWidget* surface, std::initializer_list<Qt::MouseButton> buttons, QPoint at) {
    for (Qt::MouseButton button : buttons)
        QTest::mouseRelease(surface, button, {}, at);
}
// A pointer move; QTest reports the buttons still held by Press.
inline void Drag(QWidget* surface, QPoint at) {
    QTest::mouseMove(surface, at);
}
// A pointer move with no button held, delivered as the window system would deliver it to
// a surface that tracks the mouse.
inline void Hover(QWidget* surface, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, surface->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(surface, &move);
}

inline CellCode FieldCode(const Editor& editor, int column, int row) {
    return editor.State.Current().Field[static_cast<std::size_t>(FieldIndex(row, column))];
}
inline void SetFieldCode(Editor& editor, int column, int row, CellCode code) {
    editor.State.Current().Field[static_cast<std::size_t>(FieldIndex(row, column))] = code;
}
// Row `row` of the playing area as text, in the characters of fieldpicture.h.
inline QString RowText(const Editor& editor, int row) {
    QString text;
    for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
        text += QLatin1Char(PictureSymbol(FieldCode(editor, column, row)));
    }
    return text;
}

inline bool CellShows(const Editor& editor, int column, int row, bool cursor) {
    const CellCode code = FieldCode(editor, column, row);
    return Shows(Field(editor), 16 * column, 16 * row,
                 cursor ? Pictures::Image1B(code) : Pictures::Image1(code));
}

inline CellCode NextCode(const Editor& editor, int pair, int blob) {
    return editor.State.Current().Next[static_cast<std::size_t>(pair + blob * kNextPairs)];
}
inline bool BlobShows(const Editor& editor, int pair, int blob, bool cursor) {
    const CellCode code = NextCode(editor, pair, blob);
    return Shows(NextBox(editor, pair / 8), 24 * (pair % 8), 16 * blob,
                 cursor ? Pictures::Image1B(code) : Pictures::Image1(code));
}

// The cells of the playing area that show the cursor picture (the walls' cursor pictures
// differ from their normal ones, so every code is told apart).
inline int FieldCursorsShown(const Editor& editor) {
    int shown = 0;
    for (int row = kFirstEditableRow; row <= kLastVisibleRow; ++row) {
        for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column)
            shown += CellShows(editor, column, row, true) ? 1 : 0;
    }
    return shown;
}
inline int NextCursorsShown(const Editor& editor) {
    int shown = 0;
    for (int pair = 0; pair < kNextPairs; ++pair) {
        for (int blob = 0; blob < 2; ++blob)
            shown += BlobShows(editor, pair, blob, true) ? 1 : 0;
    }
    return shown;
}

}  // namespace zeka::test

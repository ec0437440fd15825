// Field editing on Form1: the palette, painting PictureField with the mouse, and typing
// into it under the field cursor. The rules themselves are in core/editkeys.h.
#include <QKeyEvent>

#include "editor/editinput.h"
#include "editor/mainwindow.h"
#include "ui/clickablelabel.h"
#include "ui/pictures/pictures.h"
#include "ui/picturesurface.h"

namespace zeka {

namespace {

// Names of the undo steps that a mouse stroke and typed codes open on the field.
const QString kFieldStroke = QStringLiteral("フィールドの塗り");
const QString kFieldTyping = QStringLiteral("フィールドの入力");

}  // namespace

void MainWindow::ConnectEditing() {
    for (const PalettePicture& entry : palette_) {
        // Each entry is captured by value, so every lambda keeps its own picture and code after
        // the loop variable is gone.
        connect(entry.Picture, &ClickableLabel::Pressed, this,
                [this, entry](Qt::MouseButton button) { OnPalettePressed(entry, button); });
    }

    // The cursor follows the pointer even with no button held.
    pictureField_->setMouseTracking(true);
    // The single button is dropped; the handler works from the whole set of held buttons, as the
    // move handler does.
    connect(pictureField_, &PictureSurface::MousePressed, this,
            [this](Qt::MouseButton, Qt::MouseButtons buttons, QPoint position) {
                OnFieldPressed(buttons, position);
            });
    connect(pictureField_, &PictureSurface::MouseMoved, this, &MainWindow::OnFieldMoved);
    connect(pictureField_, &PictureSurface::KeyPressed, this,
            [this](QKeyEvent* event) { OnFieldKey(*event); });

    // Both next boxes get the same handlers, with the box index captured so each handler knows
    // which box spoke.
    for (int box = 0; box < 2; ++box) {
        PictureSurface* surface = NextSurface(box);
        surface->setMouseTracking(true);
        connect(surface, &PictureSurface::MousePressed, this,
                [this, box](Qt::MouseButton, Qt::MouseButtons buttons, QPoint position) {
                    OnNextPressed(box, buttons, position);
                });
        connect(surface, &PictureSurface::MouseMoved, this,
                [this, box](Qt::MouseButtons buttons, QPoint position) {
                    OnNextMoved(box, buttons, position);
                });
        connect(surface, &PictureSurface::KeyPressed, this,
                [this](QKeyEvent* event) { OnNextKey(*event); });
    }
    // A release over the field or a next box ends a drag, and the drag's undo step.
    // Leaving an editor ends a run of typed codes.
    for (PictureSurface* surface : {pictureField_, pictureNext_[0], pictureNext_[1]}) {
        // Clearing MouseDrag makes later moves only carry the cursor, and closing the step makes
        // everything written since the press one undo step.
        connect(surface, &PictureSurface::MouseReleased, this, [this] {
            editor_.MouseDrag = false;
            history_.Close();
        });
        connect(surface, &PictureSurface::FocusLost, this, [this] { history_.BreakTyping(); });
    }

    connect(
        pictureRandom_, &PictureSurface::MousePressed, this,
        [this](Qt::MouseButton, Qt::MouseButtons, QPoint position) { OnRandomPressed(position); });
    // The colour index is captured so a click on any Image2 label reports which colour it was.
    for (int colour = 0; colour < kRandomColours; ++colour) {
        connect(randomColours_[static_cast<std::size_t>(colour)], &ClickableLabel::Clicked, this,
                [this, colour](Qt::MouseButton button) { OnColourClicked(colour, button); });
    }
}

void MainWindow::TakeFocus(QWidget* surface) {
    // A surface that already has the focus is left alone, so a run of moves does not refocus it on
    // each event.
    if (surface->hasFocus())
        return;
    // The flag is true only during this setFocus call, so focus handlers can tell a focus taken by
    // a press or move from any other focus change.
    takingFocus_ = true;
    surface->setFocus(Qt::MouseFocusReason);
    takingFocus_ = false;
}

void MainWindow::OnPalettePressed(const PalettePicture& entry, Qt::MouseButton button) {
    // The left button maps to selection 0 and the right to 1; any other button gives -1 and, like
    // a picture tagged NoSel, changes no selection.
    const int selection = button == Qt::LeftButton ? 0 : button == Qt::RightButton ? 1 : -1;
    if (selection < 0 || entry.Picture->property("Tag").toString() == QLatin1String("NoSel"))
        return;
    SetSelection(selection, entry.Code);
}

void MainWindow::WriteFieldCell(FieldCursor cell, CellCode code) {
    // The model is written first, at FieldIndex(row, column), and the cell is drawn after it (note
    // the column, row order there) without the cursor, which the caller draws.
    state_.Current().Field[static_cast<std::size_t>(FieldIndex(cell.Row, cell.Column))] = code;
    PutFieldCell(cell.Column, cell.Row, code, false);
}

// The hidden cursor is drawn again only at a cell of the playing area, after the focus
// has come here, so that the focus handler never shows it at its former place.
void MainWindow::OnFieldPressed(Qt::MouseButtons buttons, QPoint position) {
    // In read-only mode a press opens no step, takes no focus and moves no cursor.
    if (state_.ReadOnly)
        return;
    // The step is opened before any write, so this cell and the cells of the drag that follows go
    // back in one undo.
    history_.Open(kFieldStroke, StepRedraw::Cells);
    ShowFieldCursor(false);
    TakeFocus(pictureField_);
    const FieldCursor cell = FieldCellAt(position.x(), position.y());
    if (InPlayingArea(cell.Column, cell.Row)) {
        // The value is 1-based: painting with value 1 writes CurSel[0], the left selection, and
        // value 2 writes CurSel[1].
        const int value = ButtonValueOf(buttons);
        if (PaintsWith(value))
            WriteFieldCell(cell, editor_.CurSel[static_cast<std::size_t>(value - 1)]);
        editor_.SetFieldCursor(cell);
        ShowFieldCursor(true);
    }
    // MouseDrag is set even for a press outside the playing area, so a drag that enters the area
    // starts painting there.
    editor_.MouseDrag = true;
}

void MainWindow::OnFieldMoved(Qt::MouseButtons buttons, QPoint position) {
    if (state_.ReadOnly)
        return;
    ShowFieldCursor(false);
    TakeFocus(pictureField_);
    const FieldCursor cell = FieldCellAt(position.x(), position.y());
    // Outside the playing area the cursor stays hidden, since it was hidden just above.
    if (!InPlayingArea(cell.Column, cell.Row))
        return;
    const int value = ButtonValueOf(buttons);
    if (editor_.MouseDrag && PaintsWith(value)) {
        // When a drag writes while no step is open, a new step is opened first, so the write can
        // still be undone.
        if (!history_.IsOpen())
            history_.Open(kFieldStroke, StepRedraw::Cells);
        WriteFieldCell(cell, editor_.CurSel[static_cast<std::size_t>(value - 1)]);
    }
    editor_.SetFieldCursor(cell);
    ShowFieldCursor(true);
}

void MainWindow::OnFieldKey(const QKeyEvent& event) {
    if (state_.ReadOnly)
        return;
    ShowFieldCursor(false);
    const FieldKeyAction action = FieldKey(VirtualKeyOf(event));
    switch (action.Kind) {
        case FieldKeyKind::Write:
            // Each typed code is opened and closed as its own step with the FieldTyping merge, so
            // a run of codes can merge into one step until focus loss breaks the run.
            history_.Open(kFieldTyping, StepRedraw::Cells, StepMerge::FieldTyping);
            WriteFieldCell(editor_.FieldCursorPlace(), action.Code);
            history_.Close();
            // After a write the cursor steps along InputDir, forward or backward by DirSign, from
            // the cell just written.
            editor_.SetFieldCursor(
                AdvanceFieldCursor(editor_.FieldCursorPlace(), editor_.InputDir, editor_.DirSign));
            break;
        case FieldKeyKind::DirectionUp:
            editor_.InputDir = NextInputDir(editor_.InputDir);
            PutDirection();
            break;
        case FieldKeyKind::DirectionDown:
            editor_.InputDir = PreviousInputDir(editor_.InputDir);
            PutDirection();
            break;
        case FieldKeyKind::FlipSign:
            editor_.DirSign = -editor_.DirSign;
            PutDirection();
            break;
        case FieldKeyKind::Move:
            editor_.SetFieldCursor(
                MoveFieldCursor(editor_.FieldCursorPlace(), action.ColumnStep, action.RowStep));
            break;
        case FieldKeyKind::None:
            break;
    }
    // The cursor is drawn again after every key, including one that does nothing, because it was
    // hidden at the start.
    ShowFieldCursor(true);
}

}  // namespace zeka

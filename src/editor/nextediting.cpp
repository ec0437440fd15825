// Next-pair and random-colour editing on Form1: painting and typing into the next boxes
// under the pair cursor, and switching the random colours on the strip and the colour
// pictures. The rules themselves are in core/editkeys.h.
#include <QKeyEvent>

#include "editor/editinput.h"
#include "editor/mainwindow.h"
#include "ui/picturesurface.h"

namespace zeka {

namespace {

// A pair index divided by this gives which of the two next boxes shows it: pairs 0 to 7 are in box
// 0, and pair 11 gives 11 / 8 = 1, the second box.
constexpr int kPairsPerBox = 8;
const QString kNextStroke = QStringLiteral("NEXTぬぺの塗り");
const QString kNextTyping = QStringLiteral("NEXTぬぺの入力");
// The strip and the colour pictures record their toggles under this one step name.
const QString kRandomStep = QStringLiteral("ランダムぬぺ");

}  // namespace

bool MainWindow::NextHasFocus() const {
    return pictureNext_[0]->hasFocus() || pictureNext_[1]->hasFocus();
}

// Pulls the cursor back into the editable pairs before drawing it. With no editable pairs, as for
// a limit of 0, the cursor is neither moved nor drawn.
void MainWindow::ShowEditableNextCursor() {
    const int pairs = EditablePairs(state_.Current().Limit);
    if (pairs == 0)
        return;
    editor_.SetNextCursor(KeepNextCursorEditable(editor_.NextCursorPlace(), pairs));
    ShowNextCursor(true);
}

// Erases the cursor only while it stands on an editable pair.
void MainWindow::HideNextCursor() {
    if (editor_.NextCursorPair < EditablePairs(state_.Current().Limit))
        ShowNextCursor(false);
}

void MainWindow::WriteNextBlob(NextCursor blob, CellCode code, bool cursor) {
    // Next holds the first blob of every pair, then the second blob of every pair, so blob 1 of
    // pair 3 is at 3 + kNextPairs. PutNextBlob then redraws that blob.
    state_.Current().Next[static_cast<std::size_t>(blob.Pair + blob.Blob * kNextPairs)] = code;
    PutNextBlob(blob.Pair, blob.Blob, code, cursor);
}

void MainWindow::OnNextPressed(int box, Qt::MouseButtons buttons, QPoint position) {
    if (state_.ReadOnly)
        return;
    // The stroke step opens on every press, even one that paints nothing; a step that changed
    // nothing makes no entry when it closes.
    history_.Open(kNextStroke, StepRedraw::Cells);
    HideNextCursor();
    const std::optional<NextCursor> hit = NextBlobAt(box, position.x(), position.y());
    const int value = ButtonValueOf(buttons);
    if (hit && PaintsWith(value) && hit->Pair < EditablePairs(state_.Current().Limit)) {
        editor_.SetNextCursor(*hit);
        TakeFocus(NextSurface(hit->Pair / kPairsPerBox));
        // The button value picks the selection it paints with: value 1 reads CurSel[0]. When
        // NextPaintCode gives no code, only the cursor moves.
        const CellCode selection = editor_.CurSel[static_cast<std::size_t>(value - 1)];
        if (const std::optional<CellCode> code = NextPaintCode(selection))
            WriteNextBlob(*hit, *code, true);
        ShowNextCursor(true);
    }
    // This is set even when the press missed, so a drag that starts off a blob paints once it
    // reaches one.
    editor_.MouseDrag = true;
}

void MainWindow::OnNextMoved(int box, Qt::MouseButtons buttons, QPoint position) {
    if (state_.ReadOnly)
        return;
    HideNextCursor();
    const std::optional<NextCursor> hit = NextBlobAt(box, position.x(), position.y());
    if (!hit)
        return;
    if (hit->Pair < EditablePairs(state_.Current().Limit)) {
        editor_.SetNextCursor(*hit);
        TakeFocus(NextSurface(hit->Pair / kPairsPerBox));
        const int value = ButtonValueOf(buttons);
        if (editor_.MouseDrag && PaintsWith(value)) {
            const CellCode selection = editor_.CurSel[static_cast<std::size_t>(value - 1)];
            if (const std::optional<CellCode> code = NextPaintCode(selection)) {
                // The press's step may have been closed since, for example by an undo or a typed
                // code, so the rest of the drag opens a stroke step of its own.
                if (!history_.IsOpen())
                    history_.Open(kNextStroke, StepRedraw::Cells);
                WriteNextBlob(*hit, *code, true);
            }
        }
    }
    // Over a pair beyond the limit the cursor stays where it was and is drawn there again,
    // whether or not a next box has the focus.
    ShowEditableNextCursor();
}

void MainWindow::OnNextKey(const QKeyEvent& event) {
    if (state_.ReadOnly)
        return;
    const int pairs = EditablePairs(state_.Current().Limit);
    if (pairs == 0)
        return;  // nothing to edit: a problem with a limit of 0
    HideNextCursor();
    // Clamping first makes a key pressed after the limit shrank act on an editable pair.
    editor_.SetNextCursor(KeepNextCursorEditable(editor_.NextCursorPlace(), pairs));
    const NextKeyAction action = NextKey(VirtualKeyOf(event));
    if (action.Kind == NextKeyKind::Write) {
        // StepMerge::NextTyping does not break the typing run, so this step may merge with the one
        // typed just before it. Closing at once keeps each code a complete step.
        history_.Open(kNextTyping, StepRedraw::Cells, StepMerge::NextTyping);
        WriteNextBlob(editor_.NextCursorPlace(), action.Code, false);
        history_.Close();
        editor_.SetNextCursor(AdvanceNextCursor(editor_.NextCursorPlace(), pairs));
    } else {
        editor_.SetNextCursor(MoveNextCursor(editor_.NextCursorPlace(), action.Kind, pairs));
    }
    ShowNextCursor(true);
}

void MainWindow::OnRandomPressed(QPoint position) {
    if (state_.ReadOnly)
        return;
    // A click outside every cell changes nothing, but the colours are still redrawn.
    if (const std::optional<int> cell = RandomCellAt(position.x())) {
        history_.Record(kRandomStep, StepRedraw::Cells,
                        [&] { ToggleRandomColour(state_.Current(), *cell); });
    }
    PutRandom();
}

void MainWindow::OnColourClicked(int colour, Qt::MouseButton button) {
    // Only the left and right buttons toggle a colour, and they toggle it the same way.
    if (state_.ReadOnly || (button != Qt::LeftButton && button != Qt::RightButton))
        return;
    history_.Record(kRandomStep, StepRedraw::Cells,
                    [&] { ToggleRandomColour(state_.Current(), colour); });
    PutRandom();
}

}  // namespace zeka

// Undo and redo on Form1: the two items at the top of the Edit menu, their enabling and
// texts, and how the board shows a step taken back or done again.
#include <QAction>
#include <QMenu>
#include <QScrollBar>

#include "editor/mainwindow.h"
#include "ui/picturesurface.h"

namespace zeka {

namespace {

const QString kUndoCaption = QStringLiteral("元に戻す");
const QString kRedoCaption = QStringLiteral("やり直し");
// Access keys no other item of the Edit menu takes (R belongs to ランダムぬぺ).
constexpr char16_t kUndoAccess = u'U';
constexpr char16_t kRedoAccess = u'Y';

// "元に戻す(&U)" with nothing to take back, "元に戻す: 左シフト(&U)" with a step.
QString HistoryText(const QString& caption, const QString& step, QChar mnemonic) {
    const QString access = QStringLiteral("(&") + mnemonic + QLatin1Char(')');
    return step.isEmpty() ? caption + access : caption + QStringLiteral(": ") + step + access;
}

}  // namespace

void MainWindow::AddHistoryItems() {
    QAction* first = mnuEditItem_->actions().value(0);
    auto add = [&](const char* name, const QString& caption, QKeySequence shortcut) {
        auto* action = new QAction(caption, mnuEditItem_);
        action->setObjectName(QString::fromUtf8(name));
        action->setShortcut(shortcut);
        mnuEditItem_->insertAction(first, action);
    };
    add("mnuUndo", HistoryText(kUndoCaption, {}, QChar(kUndoAccess)),
        QKeySequence(Qt::CTRL | Qt::Key_Z));
    add("mnuRedo", HistoryText(kRedoCaption, {}, QChar(kRedoAccess)),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    mnuEditItem_->insertSeparator(first)->setObjectName(QStringLiteral("mnuSep20"));

    QUndoStack* stack = &history_.Stack();
    connect(stack, &QUndoStack::indexChanged, this, &MainWindow::UpdateHistoryItems);
    connect(stack, &QUndoStack::canUndoChanged, this, &MainWindow::UpdateHistoryItems);
    connect(stack, &QUndoStack::canRedoChanged, this, &MainWindow::UpdateHistoryItems);
    connect(stack, &QUndoStack::undoTextChanged, this, &MainWindow::UpdateHistoryItems);
    connect(stack, &QUndoStack::redoTextChanged, this, &MainWindow::UpdateHistoryItems);
    UpdateHistoryItems();
}

void MainWindow::UpdateHistoryItems() {
    const QUndoStack& stack = history_.Stack();
    QAction* undo = Action(QStringLiteral("mnuUndo"));
    QAction* redo = Action(QStringLiteral("mnuRedo"));
    undo->setText(HistoryText(kUndoCaption, stack.canUndo() ? stack.undoText() : QString(),
                              QChar(kUndoAccess)));
    redo->setText(HistoryText(kRedoCaption, stack.canRedo() ? stack.redoText() : QString(),
                              QChar(kRedoAccess)));
    undo->setEnabled(!state_.ReadOnly && stack.canUndo());
    redo->setEnabled(!state_.ReadOnly && stack.canRedo());
}

void MainWindow::UndoCommand() {
    if (!state_.ReadOnly)
        history_.Undo();
}

void MainWindow::RedoCommand() {
    if (!state_.ReadOnly)
        history_.Redo();
}

// The board after a step was taken back or done again looks as it would had the same
// state been reached by editing: a step on another problem brings that problem back as
// selecting it would, otherwise the step redraws what its command redraws.
void MainWindow::ShowRestored(const StateChange& change, StepRedraw redraw, bool currentMoved) {
    if (redraw == StepRedraw::NewSet) {
        UpdateTrace();
        UpdateCaption();
        ApplyReadOnly();
    }
    if (currentMoved) {
        {
            const QSignalBlocker blocker(hScrollQSel_);
            hScrollQSel_->setValue(state_.CurrentProblem);
        }
        PutQNum();
        PutQuest();
        return;
    }
    switch (redraw) {
        case StepRedraw::Cells:
            break;
        case StepRedraw::Te:
            PutTe();
            return;
        case StepRedraw::Hint:
            PutHint();
            return;
        case StepRedraw::QuestLabel:
            PutQuestLabel();
            return;
        case StepRedraw::Nothing:
            return;
        case StepRedraw::Full:
        case StepRedraw::NewSet:
            PutQuest();
            return;
    }

    const SlotChange* slot = change.Slot(state_.CurrentProblem);
    if (slot == nullptr)
        return;
    const Problem& problem = slot->After;  // either side: only the differences matter here
    const Problem& other = slot->Before;
    for (int row = 0; row < kFieldRows; ++row) {
        for (int column = 0; column < kFieldColumns; ++column) {
            const auto index = static_cast<std::size_t>(FieldIndex(row, column));
            if (problem.Field[index] != other.Field[index])
                PutFieldCell(column, row, state_.Current().Field[index], false);
        }
    }
    for (int blob = 0; blob < kNextBlobs; ++blob) {
        const auto index = static_cast<std::size_t>(blob);
        if (problem.Next[index] != other.Next[index])
            PutNextBlob(blob % kNextPairs, blob / kNextPairs, state_.Current().Next[index], false);
    }
    if (problem.RandomCol != other.RandomCol)
        PutRandom();
    if (!state_.ReadOnly && pictureField_->hasFocus())
        ShowFieldCursor(true);
    if (!state_.ReadOnly && NextHasFocus())
        ShowEditableNextCursor();
}

}  // namespace zeka

// The Edit-menu commands of Form1 that belong to editing: focus to the field or the next
// pairs, the random-colour, moves and rules dialogs, the hint input and the transforms.
#include "core/hint.h"
#include "core/transforms.h"
#include "editor/dialogs/movesdialog.h"
#include "editor/dialogs/randomdialog.h"
#include "editor/dialogs/rulesdialog.h"
#include "editor/mainwindow.h"
#include "ui/picturesurface.h"

namespace zeka {

namespace {

constexpr int kPairsPerBox = 8;

}  // namespace

// Gaining the focus shows the cursor; when the surface has it already (a full refresh
// may have drawn over the cursor) the cursor is drawn again.
void MainWindow::SetFieldCommand() {
    pictureField_->setFocus(Qt::ShortcutFocusReason);
    if (!state_.ReadOnly)
        ShowFieldCursor(true);
}

void MainWindow::SetNextNupeCommand() {
    const int pairs = EditablePairs(state_.Current().Limit);
    editor_.SetNextCursor(KeepNextCursorEditable(editor_.NextCursorPlace(), pairs));
    NextSurface(editor_.NextCursorPair / kPairsPerBox)->setFocus(Qt::ShortcutFocusReason);
    if (!state_.ReadOnly)
        ShowEditableNextCursor();
}

void MainWindow::SetRandomNupeCommand() {
    RandomDialog dialog(state_.Current(), this);
    history_.Record(QStringLiteral("ランダムぬぺ"), StepRedraw::Cells, [&] { dialog.exec(); });
    PutRandom();
}

void MainWindow::SetTeCommand() {
    MovesDialog dialog(state_.Current(), this);
    history_.Record(QStringLiteral("手数"), StepRedraw::Te, [&] { dialog.exec(); });
    PutTe();
}

bool MainWindow::SetBest(int best) {
    Problem& problem = state_.Current();
    if (state_.ReadOnly || best < 1 || best > problem.Limit)
        return false;
    history_.Record(QStringLiteral("最短手数"), StepRedraw::Te,
                    [&] { problem.Best = static_cast<std::int16_t>(best); });
    PutTe();
    return true;
}

void MainWindow::SetHintCommand() {
    Problem& problem = state_.Current();
    const QString answer = prompts_.Input(QStringLiteral("ヒントを全角24文字以内で入力して下さい"),
                                          QStringLiteral("ヒントの作成"),
                                          QString::fromStdString(BytesToText(problem.Hint)));
    if (answer.isEmpty())
        return;
    history_.Record(QStringLiteral("ヒント"), StepRedraw::Hint,
                    [&] { problem.Hint = StoreHint(problem.Hint, answer.toStdString()); });
    PutHint();
}

void MainWindow::SetRuleCommand() {
    RulesDialog dialog(state_.Rules, this);
    history_.Record(QStringLiteral("ルール"), StepRedraw::Nothing, [&] { dialog.exec(); });
}

void MainWindow::TransformCommand(void (*transform)(Problem&), const QString& stepName) {
    history_.Record(stepName, StepRedraw::Full, [&] { transform(state_.Current()); });
    PutQuest();
}

}  // namespace zeka

// The problem-management commands of Form1: selection, copy, exchange and resets.
#include <QScrollBar>

#include "core/management.h"
#include "editor/dialogs/cleardialog.h"
#include "editor/dialogs/pickerdialog.h"
#include "editor/mainwindow.h"

namespace zeka {

// Runs the picker modally and returns what it stored: a number, or -1 when it was dismissed.
int MainWindow::PickProblem(const QString& caption, const QString& prompt) {
    PickerDialog picker(state_, prompts_, this);
    picker.setWindowTitle(caption);
    picker.SetPrompt(prompt);
    picker.exec();
    return picker.PickedProblem();
}

void MainWindow::OnProblemScrolled(int value) {
    state_.CurrentProblem = static_cast<std::int16_t>(value);
    PutQNum();
    PutQuest();
}

void MainWindow::SelectProblemCommand() {
    const int picked =
        PickProblem(QStringLiteral("もんだい選択"), QStringLiteral("もんだいを選んでね"));
    // A result of 0 or -1 means the dialog was dismissed.
    if (picked <= 0)
        return;
    SelectProblem(picked);
}

void MainWindow::SelectProblem(int number) {
    // A number out of range leaves the current problem and the scroll bar as they are.
    if (number < kFirstProblem || number > kLastProblem)
        return;
    state_.CurrentProblem = static_cast<std::int16_t>(number);
    hScrollQSel_->setValue(number);
    PutQuest();
}

void MainWindow::CopyToCommand() {
    const int picked = PickProblem(QStringLiteral("もんだい転送"),
                                   QStringLiteral("転送先のもんだい番号を選んでね"));
    // The picked value, -1 included, goes straight to CopyTo. The step redraws nothing because the
    // target is another problem, and it makes no entry if CopyTo changed nothing.
    history_.Record(QStringLiteral("もんだい転送"), StepRedraw::Nothing,
                    [&] { CopyTo(state_, picked); });
}

void MainWindow::CopyFromCommand() {
    const int picked = PickProblem(QStringLiteral("もんだい呼び出し"),
                                   QStringLiteral("呼び出すもんだい番号を選んでね"));
    // The flag is set inside the change, so the board is redrawn only when CopyFrom reports that
    // it copied.
    bool copied = false;
    history_.Record(QStringLiteral("もんだい呼び出し"), StepRedraw::Full,
                    [&] { copied = CopyFrom(state_, picked); });
    if (copied)
        PutQuest();
}

void MainWindow::ExchangeCommand() {
    const int picked = PickProblem(QStringLiteral("もんだい交換"),
                                   QStringLiteral("データを交換するもんだいの番号を選んでね"));
    bool exchanged = false;
    history_.Record(QStringLiteral("もんだい交換"), StepRedraw::Full,
                    [&] { exchanged = Exchange(state_, picked); });
    if (exchanged)
        PutQuest();
}

void MainWindow::InitProblemCommand() {
    const QString text = QString::fromStdString(ResetProblemMessage(state_.CurrentProblem));
    // Anything but OK leaves both the problem and the history untouched.
    if (prompts_.Message(text, QStringLiteral("この問題の初期化"), MessageButtons::OkCancel) !=
        MessageAnswer::Ok) {
        return;
    }
    history_.Record(QStringLiteral("このもんだいの初期化"), StepRedraw::Full,
                    [&] { ResetProblem(state_); });
    PutQuest();
}

void MainWindow::NewFileCommand() {
    if (prompts_.Message(QStringLiteral("全部のもんだいデータを初期化します。"),
                         QStringLiteral("全問題の初期化"),
                         MessageButtons::OkCancel) != MessageAnswer::Ok) {
        return;
    }
    // A new set begins a history of its own, whose first step takes the new set back.
    history_.Clear();
    history_.Record(QStringLiteral("全もんだいの初期化"), StepRedraw::NewSet,
                    [&] { ResetAll(state_); });
    // These refresh what the NewSet redraw covers: the trace command, the caption and read-only
    // mode.
    UpdateTrace();
    UpdateCaption();
    ApplyReadOnly();
    PutQuest();
}

void MainWindow::SetQuestTypeCommand() {
    ClearConditionDialog dialog(state_, prompts_, this);
    // Everything the dialog changes while it is open becomes one step. The label is redrawn
    // whatever the answer.
    history_.Record(QStringLiteral("クリア条件"), StepRedraw::QuestLabel, [&] { dialog.exec(); });
    PutQuestLabel();
}

}  // namespace zeka

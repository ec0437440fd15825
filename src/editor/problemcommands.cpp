// The problem-management commands of Form1: selection, copy, exchange and resets.
#include <QScrollBar>

#include "core/management.h"
#include "editor/cleardialog.h"
#include "editor/mainwindow.h"
#include "editor/pickerdialog.h"

namespace zeka {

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
    if (picked <= 0)
        return;
    SelectProblem(picked);
}

void MainWindow::SelectProblem(int number) {
    if (number < kFirstProblem || number > kLastProblem)
        return;
    state_.CurrentProblem = static_cast<std::int16_t>(number);
    hScrollQSel_->setValue(number);
    PutQuest();
}

void MainWindow::CopyToCommand() {
    const int picked = PickProblem(QStringLiteral("もんだい転送"),
                                   QStringLiteral("転送先のもんだい番号を選んでね"));
    CopyTo(state_, picked);
}

void MainWindow::CopyFromCommand() {
    const int picked = PickProblem(QStringLiteral("もんだい呼び出し"),
                                   QStringLiteral("呼び出すもんだい番号を選んでね"));
    if (CopyFrom(state_, picked))
        PutQuest();
}

void MainWindow::ExchangeCommand() {
    const int picked = PickProblem(QStringLiteral("もんだい交換"),
                                   QStringLiteral("データを交換するもんだいの番号を選んでね"));
    if (Exchange(state_, picked))
        PutQuest();
}

void MainWindow::InitProblemCommand() {
    const QString text = QString::fromStdString(ResetProblemMessage(state_.CurrentProblem));
    if (prompts_.Message(text, QStringLiteral("この問題の初期化"), MessageButtons::OkCancel) !=
        MessageAnswer::Ok) {
        return;
    }
    ResetProblem(state_);
    PutQuest();
}

void MainWindow::NewFileCommand() {
    if (prompts_.Message(QStringLiteral("全部のもんだいデータを初期化します。"),
                         QStringLiteral("全問題の初期化"),
                         MessageButtons::OkCancel) != MessageAnswer::Ok) {
        return;
    }
    ResetAll(state_);
    UpdateTrace();
    UpdateCaption();
    ApplyReadOnly();
    PutQuest();
}

void MainWindow::SetQuestTypeCommand() {
    ClearConditionDialog dialog(state_, prompts_, this);
    dialog.exec();
    PutQuestLabel();
}

}  // namespace zeka

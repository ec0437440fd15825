/*
 * Builds the problem picker: a label for the prompt, a text box and a horizontal scroll bar tied
 * together by a NumberBox over kFirstProblem..kLastProblem, and OK and cancel. The result is kept
 * in picked_. Ok stores it through PickerAnswer and accepts; every kind of rejection stores -1.
 */
#include "editor/dialogs/pickerdialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "core/management.h"
#include "ui/dialogframe.h"
#include "ui/numberbox.h"

namespace zeka {

PickerDialog::PickerDialog(AppState& state, Prompts& /*prompts*/, QWidget* parent)
    : QDialog(parent), state_(state) {
    // The caption is left empty here; SetPrompt sets only the label, so the window title is the
    // caller's to set.
    SetUpDialogWindow(*this, QStringLiteral("Form6"), QString());
    labelP_ = new QLabel(this);
    labelP_->setObjectName(QStringLiteral("LabelP"));
    auto* label1 = new QLabel(QStringLiteral("もんだい"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setFixedWidth(60);
    hScroll1_ = new QScrollBar(Qt::Horizontal, this);
    hScroll1_->setObjectName(QStringLiteral("HScroll1"));
    hScroll1_->setMinimumWidth(200);
    // Page Up, Page Down and clicks on the bar's track move by 10 problems, and pasted text is
    // accepted as well as typed digits.
    number1_ = new NumberBox(*text1_, *hScroll1_,
                             {.Minimum = kFirstProblem,
                              .Maximum = kLastProblem,
                              .PageStep = 10,
                              .TakesPastedText = true},
                             this);
    const DialogButtons dialogButtons = MakeDialogButtons(*this);
    QPushButton* ok = dialogButtons.Ok;
    QPushButton* cancel = dialogButtons.Cancel;
    connect(ok, &QPushButton::clicked, this, &PickerDialog::Ok);

    auto* grid = new QGridLayout(this);
    grid->addWidget(labelP_, 0, 0, 1, 3);
    grid->addWidget(label1, 1, 0);
    grid->addWidget(text1_, 1, 1);
    grid->addWidget(hScroll1_, 2, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 3, 0, 1, 3);

    // The text box and the bar are both loaded with the current problem, so they agree from the
    // start.
    text1_->setText(QString::number(state_.CurrentProblem));
    hScroll1_->setValue(state_.CurrentProblem);
    // With the number selected, the first digit typed replaces it instead of being added to it.
    text1_->selectAll();
}

void PickerDialog::SetPrompt(const QString& prompt) {
    labelP_->setText(prompt);
}

void PickerDialog::Ok() {
    // PickerAnswer turns the box's number into the answer, with the current problem passed in as
    // well.
    picked_ = PickerAnswer(number1_->Number(), state_.CurrentProblem);
    accept();
}

// Escape, the close button and cancel all call reject(), so each of them leaves -1 in picked_.
void PickerDialog::reject() {
    picked_ = -1;
    QDialog::reject();
}

}  // namespace zeka

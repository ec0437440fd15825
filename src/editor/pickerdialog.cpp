/*
 * A modal dialog that asks for one problem number through a digit box and a horizontal scroll bar,
 * both starting at the current problem. OK stores the answer worked out by PickerAnswer from the
 * typed number and the current problem, then accepts. Any rejection stores -1 instead. Callers run
 * exec() and then read PickedProblem, so that value is set on both ways out; SetPrompt fills the
 * label above the box.
 */
#include "editor/pickerdialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>

#include "core/management.h"
#include "editor/dialogframe.h"
#include "editor/digitbox.h"

namespace zeka {

PickerDialog::PickerDialog(AppState& state, Prompts& /*prompts*/, QWidget* parent)
    : QDialog(parent, kDialogFlags), state_(state) {
    setObjectName(QStringLiteral("Form6"));
    setModal(true);
    labelP_ = new QLabel(this);
    labelP_->setObjectName(QStringLiteral("LabelP"));
    auto* label1 = new QLabel(QStringLiteral("もんだい"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    text1_ = new DigitBox(QStringLiteral("Text1"), this);
    text1_->setFixedWidth(60);
    hScroll1_ = new QScrollBar(Qt::Horizontal, this);
    hScroll1_->setObjectName(QStringLiteral("HScroll1"));
    // The bar covers only valid problem numbers, and Page Up or Page Down moves it by 10.
    hScroll1_->setRange(kFirstProblem, kLastProblem);
    hScroll1_->setPageStep(10);
    hScroll1_->setMinimumWidth(200);
    auto [ok, cancel] = MakeOkCancel(this);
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

    MirrorNumber(text1_, hScroll1_);
    text1_->setText(QString::number(state_.CurrentProblem));
    hScroll1_->setValue(state_.CurrentProblem);
    // Selecting the number lets the first key typed replace it.
    text1_->selectAll();
}

void PickerDialog::SetPrompt(const QString& prompt) { labelP_->setText(prompt); }

void PickerDialog::Ok() {
    picked_ = PickerAnswer(BoxNumber(text1_->text()), state_.CurrentProblem);
    accept();
}

// Every rejection passes through here (Cancel, Esc or closing the window), so callers see -1 and
// their checks for picked <= 0 stop.
void PickerDialog::reject() {
    picked_ = -1;
    QDialog::reject();
}

}  // namespace zeka

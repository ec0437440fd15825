/*
 * Builds the dialog that chooses which colours random blobs may take: one check box per colour,
 * loaded from the problem's RandomCol. Confirm copies the boxes back into RandomCol, then accepts.
 * Cancel writes nothing.
 */
#include "editor/dialogs/randomdialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/dialogframe.h"

namespace zeka {

RandomDialog::RandomDialog(Problem& problem, QWidget* parent) : QDialog(parent), problem_(problem) {
    SetUpDialogWindow(*this, QStringLiteral("Form5"), QStringLiteral("ランダムぬぺの設定"));

    // Caption i belongs to RandomCol[i], so the order here must match the colour order of
    // RandomCol.
    static const Array<QString, kRandomColours> kCaptions = {
        QStringLiteral("赤"), QStringLiteral("青"), QStringLiteral("黄"), QStringLiteral("緑"),
        QStringLiteral("紫")};
    auto* boxes = new QVBoxLayout;
    for (int i = 0; i < kRandomColours; ++i) {
        checks_[i] = new QCheckBox(kCaptions[i], this);
        checks_[i]->setObjectName(ControlName(QStringLiteral("Check1"), i));
        checks_[i]->setChecked(problem_.RandomCol[i]);
        boxes->addWidget(checks_[i]);
    }

    const DialogButtons buttons = MakeDialogButtons(*this);
    connect(buttons.Ok, &QPushButton::clicked, this, &RandomDialog::Confirm);
    auto* commands = new QVBoxLayout;
    commands->addWidget(buttons.Ok);
    commands->addWidget(buttons.Cancel);
    commands->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(boxes);
    layout->addLayout(commands);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void RandomDialog::Confirm() {
    // All flags are written first, including false ones, so any colour the user unticked is
    // removed.
    for (int i = 0; i < kRandomColours; ++i)
        problem_.RandomCol[i] = checks_[i]->isChecked();
    // If no box is ticked, RandomCol[0] is set, so at least one colour is always allowed. For
    // example, all five unticked gives true, false, false, false, false.
    if (std::none_of(checks_.begin(), checks_.end(), [](QCheckBox* c) { return c->isChecked(); })) {
        problem_.RandomCol[0] = true;
    }
    accept();
}

}  // namespace zeka

/*
 * Builds the dialog that edits the best and limit move counts of one problem. Each count is a text
 * box tied to a vertical scroll bar through a NumberBox limited to kMinMoves..kMaxMoves. Two
 * preset buttons only type values into those boxes. The constructor fills the boxes from the
 * problem; the problem itself changes only in Confirm, which OK runs, so cancel leaves it as it
 * was.
 */
#include "editor/dialogs/movesdialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/moves.h"
#include "ui/dialogframe.h"
#include "ui/numberbox.h"

namespace zeka {
namespace {

QLabel* MakeLabel(const QString& name, const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

QLineEdit* MakeText(const QString& name, QWidget* parent) {
    auto* text = new QLineEdit(parent);
    text->setObjectName(name);
    // Wide enough for five digits in the box's font, plus 12 pixels for the frame and margins.
    text->setFixedWidth(text->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    return text;
}

QScrollBar* MakeScroll(const QString& name, QWidget* parent) {
    auto* scroll = new QScrollBar(Qt::Vertical, parent);
    scroll->setObjectName(name);
    return scroll;
}

}  // namespace

// The problem is held by reference and must outlive the dialog, since Confirm writes through it.
MovesDialog::MovesDialog(Problem& problem, QWidget* parent) : QDialog(parent), problem_(problem) {
    SetUpDialogWindow(*this, QStringLiteral("Form3"), QStringLiteral("手数の設定"));

    textBest_ = MakeText(QStringLiteral("TextSetBest"), this);
    textBest_->setAlignment(Qt::AlignRight);
    auto* scrollBest = MakeScroll(QStringLiteral("VScrollSetBest"), this);
    textLimit_ = MakeText(QStringLiteral("TextSetLimit"), this);
    auto* scrollLimit = MakeScroll(QStringLiteral("VScrollSetLimit"), this);
    // Both counts share one range; the rule that Best does not exceed Limit is applied in Confirm,
    // not by the boxes.
    const NumberBoxOptions range{.Minimum = kMinMoves, .Maximum = kMaxMoves};
    best_ = new NumberBox(*textBest_, *scrollBest, range, this);
    limit_ = new NumberBox(*textLimit_, *scrollLimit, range, this);

    auto* counts = new QGridLayout;
    counts->addWidget(MakeLabel(QStringLiteral("LabelSetBest1"), QStringLiteral("最短"), this), 0,
                      0);
    counts->addWidget(textBest_, 0, 1);
    counts->addWidget(scrollBest, 0, 2);
    counts->addWidget(MakeLabel(QStringLiteral("LabelSetBest2"), QStringLiteral("手"), this), 0, 3);
    counts->addWidget(MakeLabel(QStringLiteral("LabelSetLimit1"), QStringLiteral("制限"), this), 1,
                      0);
    counts->addWidget(textLimit_, 1, 1);
    counts->addWidget(scrollLimit, 1, 2);
    counts->addWidget(MakeLabel(QStringLiteral("LabelSetLimit2"), QStringLiteral("手"), this), 1,
                      3);

    auto* limitOne = new QPushButton(QStringLiteral("制限1手"), this);
    limitOne->setObjectName(QStringLiteral("CommandL1"));
    auto* limitMax = new QPushButton(QStringLiteral("制限255手"), this);
    limitMax->setObjectName(QStringLiteral("CommandL255"));
    // Both boxes are set to 1, since a limit of 1 leaves 1 as the only allowed best count.
    connect(limitOne, &QPushButton::clicked, this, [this] {
        best_->SetText(QStringLiteral("1"));
        limit_->SetText(QStringLiteral("1"));
    });
    // Only the limit moves; any best count already typed stays within the new maximum limit.
    connect(limitMax, &QPushButton::clicked, this,
            [this] { limit_->SetText(QString::number(kMaxMoves)); });

    const DialogButtons buttons = MakeDialogButtons(*this);
    connect(buttons.Ok, &QPushButton::clicked, this, &MovesDialog::Confirm);

    auto* presets = new QVBoxLayout;
    presets->addWidget(limitOne);
    presets->addWidget(limitMax);
    auto* top = new QHBoxLayout;
    top->addLayout(counts);
    top->addLayout(presets);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(buttons.Ok);
    bottom->addWidget(buttons.Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);
    // The window keeps the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Values loaded from a problem are clamped first, so a count outside the range never reaches
    // the boxes.
    best_->SetText(QString::number(ClampMoves(problem_.Best)));
    limit_->SetText(QString::number(ClampMoves(problem_.Limit)));
    textBest_->setFocus();
}

// ConfirmMoves works on the raw box texts and also receives the stored counts, so the result does
// not depend on the scroll bars alone.
void MovesDialog::Confirm() {
    const MovesCounts counts =
        ConfirmMoves(textBest_->text().toStdString(), textLimit_->text().toStdString(),
                     {.Best = problem_.Best, .Limit = problem_.Limit});
    // These two assignments are the only writes to the problem in the dialog; they run just before
    // accept.
    problem_.Best = counts.Best;
    problem_.Limit = counts.Limit;
    accept();
}

}  // namespace zeka

/*
 * Builds the rules dialog. Seven check boxes hold the on or off rules, a group of three radio
 * buttons holds the Line14 choice, and a NumberBox holds NextView. Below them are nine radio
 * buttons for the ready-made rule sets, plus a copy button. ShowRules only fills the controls: the
 * constructor calls it with the stored rules, and CopyPreset calls it with a preset. The stored
 * rules change only in Confirm, so copying a preset and then cancelling leaves them untouched.
 */
#include "editor/dialogs/rulesdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/dialogframe.h"
#include "ui/numberbox.h"

namespace zeka {
namespace {

// The number of Line14Rule values offered; option i carries id i.
constexpr int kLine14Options = 3;
// The preset option buttons, column by column, top to bottom.
constexpr std::array<int, 4> kPresetLeftColumn = {8, 5, 6, 7};
// The two columns list preset indices 0..8, each once, so every preset index has a button.
constexpr std::array<int, 5> kPresetRightColumn = {0, 1, 2, 3, 4};

QCheckBox* MakeCheck(const QString& name, const QString& caption, QWidget* parent) {
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(name);
    return check;
}

QLabel* MakeLabel(const QString& name, const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

}  // namespace

RulesDialog::RulesDialog(RuleSet& rules, QWidget* parent) : QDialog(parent), rules_(rules) {
    SetUpDialogWindow(*this, QStringLiteral("Form4"), QStringLiteral("ルールの設定"));

    // Each check box matches one bool member of RuleSet; ShowRules fills them and Confirm reads
    // them back in the same member order.
    over_ = MakeCheck(QStringLiteral("CheckOver"), QStringLiteral("規定数オーバーでもクリアにする"),
                      this);
    invErase_ = MakeCheck(QStringLiteral("CheckInvErase"),
                          QStringLiteral("見えない段の消去判定をする"), this);
    float_ = MakeCheck(QStringLiteral("CheckFloat"),
                       QStringLiteral("空中のぬぺが落ちる前に消去判定をする"), this);
    batanQ_ = MakeCheck(
        QStringLiteral("CheckBatanQ"),
        QStringLiteral("条件を達成しても次にぬぺが落ちてこられない場合ばたんきゅ～とする"), this);
    nextLimit_ = MakeCheck(QStringLiteral("CheckNextLimit"),
                           QStringLiteral("ＮＥＸＴぬぺ数に制限をもうける"), this);
    invCount_ = MakeCheck(QStringLiteral("CheckInvCount"),
                          QStringLiteral("画面外のぬぺをカウントする"), this);
    qTurn_ = MakeCheck(QStringLiteral("CheckQTurn"), QStringLiteral("クイックターン可能"), this);
    auto* checks = new QVBoxLayout;
    for (QCheckBox* check : {over_, invErase_, float_, batanQ_, nextLimit_, invCount_, qTurn_}) {
        checks->addWidget(check);
    }
    checks->addStretch();

    auto* frameLine14 = new QGroupBox(QStringLiteral("14段目の扱い"), this);
    frameLine14->setObjectName(QStringLiteral("FrameLine14"));
    auto* line14Layout = new QHBoxLayout(frameLine14);
    // The button id is the Line14Rule value cast to int, so checkedId and button() convert
    // directly in both directions.
    line14_ = new QButtonGroup(this);
    static const Array<QString, kLine14Options> kLine14Captions = {
        QStringLiteral("天井"), QStringLiteral("消去"), QStringLiteral("残す")};
    for (int i = 0; i < kLine14Options; ++i) {
        auto* option = new QRadioButton(kLine14Captions[i], frameLine14);
        option->setObjectName(ControlName(QStringLiteral("OptionLine14"), i));
        // Radio buttons in a QButtonGroup are exclusive by default, so at most one option is
        // checked at a time.
        line14_->addButton(option, i);
        line14Layout->addWidget(option);
    }

    textNextView_ = new QLineEdit(this);
    textNextView_->setObjectName(QStringLiteral("TextSetNextView"));
    // Wide enough for four digits in the box's font, plus 12 pixels for the frame and margins.
    textNextView_->setFixedWidth(
        textNextView_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    auto* scrollNextView = new QScrollBar(Qt::Vertical, this);
    scrollNextView->setObjectName(QStringLiteral("VScrollSetNextView"));
    // NextView may be 0; the upper bound is kMaxNextView.
    nextView_ = new NumberBox(*textNextView_, *scrollNextView,
                              {.Minimum = 0, .Maximum = kMaxNextView}, this);
    auto* nextViewLayout = new QHBoxLayout;
    nextViewLayout->addWidget(MakeLabel(QStringLiteral("LabelSetNextView1"),
                                        QStringLiteral("ランダムＮＥＸＴぬぺの表示"), this));
    nextViewLayout->addWidget(textNextView_);
    nextViewLayout->addWidget(scrollNextView);
    nextViewLayout->addWidget(
        MakeLabel(QStringLiteral("LabelSetNextView2"), QStringLiteral("手 先まで"), this));
    nextViewLayout->addStretch();

    auto* middle = new QVBoxLayout;
    middle->addWidget(frameLine14);
    middle->addLayout(nextViewLayout);
    middle->addStretch();

    const DialogButtons buttons = MakeDialogButtons(*this);
    connect(buttons.Ok, &QPushButton::clicked, this, &RulesDialog::Confirm);
    // This button copies the selected preset into the controls only; OK still has to write it.
    auto* copy = new QPushButton(QStringLiteral("ルールを コピー"), this);
    copy->setObjectName(QStringLiteral("Command3"));
    connect(copy, &QPushButton::clicked, this, &RulesDialog::CopyPreset);
    auto* commands = new QVBoxLayout;
    commands->addWidget(buttons.Ok);
    commands->addWidget(buttons.Cancel);
    commands->addStretch();
    commands->addWidget(copy);

    auto* frameRuleSel = new QGroupBox(QStringLiteral("コピーするルール"), this);
    frameRuleSel->setObjectName(QStringLiteral("FrameRuleSel"));
    auto* presetLayout = new QGridLayout(frameRuleSel);
    // The button id is the preset index, so checkedId can be passed straight to RulePresetAt.
    presets_ = new QButtonGroup(this);
    auto addPreset = [&](int index, int row, int column) {
        // The caption is built from the preset's bytes and their explicit length, read as UTF-8.
        auto* option = new QRadioButton(
            QString::fromUtf8(RulePresetAt(index).Caption.data(),
                              static_cast<qsizetype>(RulePresetAt(index).Caption.size())),
            frameRuleSel);
        option->setObjectName(ControlName(QStringLiteral("OptionRuleSel"), index));
        presets_->addButton(option, index);
        presetLayout->addWidget(option, row, column);
    };
    // The buttons are created left column first, but each id comes from the tables, so creation
    // order does not affect which preset a button copies.
    for (std::size_t row = 0; row < kPresetLeftColumn.size(); ++row) {
        addPreset(kPresetLeftColumn[row], static_cast<int>(row), 0);
    }
    for (std::size_t row = 0; row < kPresetRightColumn.size(); ++row) {
        addPreset(kPresetRightColumn[row], static_cast<int>(row), 1);
    }

    auto* top = new QHBoxLayout;
    top->addLayout(checks);
    top->addLayout(middle);
    top->addLayout(commands);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(frameRuleSel);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The opening values come from the stored rules; no preset is selected at this point.
    ShowRules(rules_);
}

// The controls are the only thing changed here; rules_ is written only by Confirm.
void RulesDialog::ShowRules(const RuleSet& rules) {
    over_->setChecked(rules.Over);
    invErase_->setChecked(rules.InvErase);
    float_->setChecked(rules.Float);
    batanQ_->setChecked(rules.BatanQ);
    nextLimit_->setChecked(rules.NextLimit);
    invCount_->setChecked(rules.InvCount);
    qTurn_->setChecked(rules.QTurn);
    // A value that no option offers (possible from a file) selects none on opening.
    if (QAbstractButton* option = line14_->button(static_cast<int>(rules.Line14)))
        option->setChecked(true);
    // The number is written as text, and the NumberBox moves its scroll bar to match.
    nextView_->SetText(QString::number(rules.NextView));
}

void RulesDialog::CopyPreset() {
    // checkedId is -1 while no preset is selected, which is the case until the user clicks one.
    const int index = presets_->checkedId();
    if (index < 0)
        return;
    ShowRules(RulePresetAt(index).Rules);
}

// Every member is rewritten from the controls, so anything copied from a preset and not changed
// afterwards is stored as well.
void RulesDialog::Confirm() {
    rules_.Over = over_->isChecked();
    rules_.InvErase = invErase_->isChecked();
    rules_.Float = float_->isChecked();
    rules_.BatanQ = batanQ_->isChecked();
    rules_.NextLimit = nextLimit_->isChecked();
    rules_.InvCount = invCount_->isChecked();
    rules_.QTurn = qTurn_->isChecked();
    // With no option selected (an unknown value came in) the value is kept.
    if (const int line14 = line14_->checkedId(); line14 >= 0)
        rules_.Line14 = static_cast<Line14Rule>(line14);
    // ConfirmNextView reads the box text and receives the stored value as well.
    rules_.NextView = ConfirmNextView(textNextView_->text().toStdString(), rules_.NextView);
    accept();
}

}  // namespace zeka

/*
 * Edits the clear condition of the current problem: the constructor builds the kind options, the
 * number box and two sets of colour controls, then loads QuestType, QuestNum and QuestCol into
 * them. ChooseKind runs on each kind click and at the end of loading; it keeps the kind and sets
 * which controls are enabled and the help text. Ok collects the kind, the number, the checked
 * colours, the chosen colour option and the loaded colour into a QuestDialogInput. StoreQuest
 * turns that input into the three stored values, Ok writes them to the problem, and only then
 * accepts.
 */
#include "editor/dialogs/cleardialog.h"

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
#include "ui/pictures/pictures.h"

namespace zeka {

namespace {
// Kind k sits at row k % 6, column k / 6; kind 7 goes to row 1 of the second column.
constexpr int kKindRows = 6;  // the kinds stand in two columns of six
constexpr int kNumberMaximum = 255;
constexpr int kScrollPageStep = 10;
}  // namespace

ClearConditionDialog::ClearConditionDialog(AppState& state, Prompts& /*prompts*/, QWidget* parent)
    : QDialog(parent), state_(state) {
    SetUpDialogWindow(*this, QStringLiteral("Form2"), QStringLiteral("クリア条件の設定"));

    auto* kinds = new QGridLayout;
    // The group makes the kind options exclusive and gives each the kind's code as its id.
    auto* kindGroup = new QButtonGroup(this);
    for (int k = 0; k < kQuestKinds; ++k) {
        auto* option = new QRadioButton(QString::fromStdString(QuestCaption(k)), this);
        option->setObjectName(ControlName(QStringLiteral("OptionSetQuest"), k));
        kindGroup->addButton(option, k);
        optionSetQuest_[static_cast<std::size_t>(k)] = option;
        kinds->addWidget(option, k % kKindRows, k / kKindRows);
        // The option's index is a code; KindFromCode turns it into the kind that ChooseKind keeps.
        connect(option, &QRadioButton::clicked, this, [this, k] { ChooseKind(KindFromCode(k)); });
    }

    labelSetNum_ = new QLabel(QStringLiteral("数の指定"), this);
    labelSetNum_->setObjectName(QStringLiteral("LabelSetNum"));
    textSetNum_ = new QLineEdit(this);
    textSetNum_->setObjectName(QStringLiteral("TextSetNum"));
    textSetNum_->setFixedWidth(60);
    vScrollSetNum_ = new QScrollBar(Qt::Vertical, this);
    vScrollSetNum_->setObjectName(QStringLiteral("VScrollSetNum"));
    // The number box keeps the text box and the scroll bar on one value between 0 and 255.
    setNum_ = new NumberBox(*textSetNum_, *vScrollSetNum_,
                            {.Minimum = 0,
                             .Maximum = kNumberMaximum,
                             .PageStep = kScrollPageStep,
                             .TakesPastedText = true},
                            this);
    auto* number = new QHBoxLayout;
    number->addWidget(labelSetNum_);
    number->addWidget(textSetNum_);
    number->addWidget(vScrollSetNum_);
    number->addStretch(1);

    labelSetCol_ = new QLabel(QStringLiteral("色の指定"), this);
    labelSetCol_->setObjectName(QStringLiteral("LabelSetCol"));
    auto* checks = new QHBoxLayout;
    auto* optionFrame = new QGroupBox(this);
    optionFrame->setObjectName(QStringLiteral("FrameSetCol"));
    auto* options = new QHBoxLayout(optionFrame);
    // Exclusive group for the single-colour options; the check boxes beside them allow several
    // colours at once, and ChooseKind enables whichever set the kind uses.
    colourOptions_ = new QButtonGroup(this);
    for (int c = 0; c < kQuestColours; ++c) {
        const QString name = QString::fromStdString(QuestColourName(c));
        auto* check = new QCheckBox(name, this);
        check->setObjectName(ControlName(QStringLiteral("CheckSetCol"), c));
        checkSetCol_[static_cast<std::size_t>(c)] = check;
        checks->addWidget(check);
        auto* option = new QRadioButton(name, optionFrame);
        option->setObjectName(ControlName(QStringLiteral("OptionSetCol"), c));
        colourOptions_->addButton(option, c);
        optionSetCol_[static_cast<std::size_t>(c)] = option;
        options->addWidget(option);
    }

    labelHelp_ = new QLabel(this);
    labelHelp_->setObjectName(QStringLiteral("LabelHelp"));
    labelHelp_->setWordWrap(true);
    // Reserves two lines so the help label has room for two lines of text.
    labelHelp_->setMinimumHeight(labelHelp_->fontMetrics().lineSpacing() * 2);

    const DialogButtons dialogButtons = MakeDialogButtons(*this);
    // Only OK is connected here, so cancelling leaves the problem as it was.
    connect(dialogButtons.Ok, &QPushButton::clicked, this, &ClearConditionDialog::Ok);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(dialogButtons.Ok);
    buttons->addWidget(dialogButtons.Cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kinds);
    layout->addLayout(number);
    layout->addWidget(labelSetCol_);
    layout->addLayout(checks);
    layout->addWidget(optionFrame);
    layout->addWidget(labelHelp_);
    layout->addLayout(buttons);

    // Load the current problem's condition.
    const Problem& problem = state_.Current();
    kind_ = problem.QuestType;
    // Kept so that Ok can pass the colour parameter on unchanged.
    loadedColour_ = problem.QuestCol;
    // A code outside the kind range leaves every kind option unchecked.
    if (const int code = KindCode(kind_); code >= 0 && code < kQuestKinds)
        optionSetQuest_[static_cast<std::size_t>(code)]->setChecked(true);
    textSetNum_->setText(QString::number(problem.QuestNum));
    if (kind_ == QuestKind::EraseColours) {
        for (int c = 0; c < kQuestColours; ++c) {
            // For this kind QuestCol is a bit mask: 5 (binary 101) checks colours 0 and 2.
            checkSetCol_[static_cast<std::size_t>(c)]->setChecked((loadedColour_ >> c) & 1);
        }
    } else if (loadedColour_ >= 1 && loadedColour_ <= kQuestColours) {
        // Otherwise QuestCol counts from 1: a value of 3 checks option 2, and 0 or a value above
        // the colour count checks none.
        optionSetCol_[static_cast<std::size_t>(loadedColour_ - 1)]->setChecked(true);
    }
    // Run after all controls exist, so the enabling and help match the loaded kind.
    ChooseKind(kind_);
}

void ClearConditionDialog::ChooseKind(QuestKind kind) {
    kind_ = kind;
    const QuestEnabling enabling = EnablingForKind(kind);
    labelSetNum_->setEnabled(enabling.Number);
    textSetNum_->setEnabled(enabling.Number);
    vScrollSetNum_->setEnabled(enabling.Number);
    labelSetCol_->setEnabled(enabling.ColourLabel);
    for (QCheckBox* check : checkSetCol_)
        check->setEnabled(enabling.ColourChecks);
    for (QRadioButton* option : optionSetCol_)
        option->setEnabled(enabling.ColourOptions);
    labelHelp_->setText(QString::fromStdString(QuestHelpText(KindCode(kind))));
}

void ClearConditionDialog::Ok() {
    QuestDialogInput input;
    input.Kind = kind_;
    input.Number = setNum_->Number();
    for (int c = 0; c < kQuestColours; ++c) {
        input.CheckedColours[static_cast<std::size_t>(c)] =
            checkSetCol_[static_cast<std::size_t>(c)]->isChecked();
    }
    // QButtonGroup gives -1 here when no colour option is checked.
    input.SelectedColourOption = colourOptions_->checkedId();
    input.ColourParameter = loadedColour_;
    // StoreQuest alone decides the stored values; the three fields are written together before the
    // dialog is accepted.
    const StoredQuest stored = StoreQuest(input);
    Problem& problem = state_.Current();
    problem.QuestType = stored.QuestType;
    problem.QuestNum = stored.QuestNum;
    problem.QuestCol = stored.QuestCol;
    accept();
}

}  // namespace zeka

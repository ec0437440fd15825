// The clear-condition dialog Form2 ("クリア条件の設定"): the kind, its number and colours.
#pragma once

#include <QDialog>
#include <array>

#include "core/appstate.h"
#include "core/conditions.h"
#include "ui/prompts.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace zeka {

class NumberBox;

class ClearConditionDialog : public QDialog {
    Q_OBJECT
  public:
    // Loads the kind, number and colour parameter of the current problem.
    ClearConditionDialog(AppState& state, Prompts& prompts, QWidget* parent = nullptr);

  private:
    void ChooseKind(QuestKind kind);
    void Ok();

    AppState& state_;
    QuestKind kind_ = QuestKind::DropCount;
    std::int16_t loadedColour_ = 0;
    std::array<QRadioButton*, kQuestKinds> optionSetQuest_{};
    std::array<QCheckBox*, kQuestColours> checkSetCol_{};
    std::array<QRadioButton*, kQuestColours> optionSetCol_{};
    QButtonGroup* colourOptions_ = nullptr;
    QLabel* labelHelp_ = nullptr;
    QLabel* labelSetNum_ = nullptr;
    QLabel* labelSetCol_ = nullptr;
    QLineEdit* textSetNum_ = nullptr;
    NumberBox* setNum_ = nullptr;
    QScrollBar* vScrollSetNum_ = nullptr;
};

}  // namespace zeka

// Form4 "ルールの設定": edits the shared game rules and copies ready-made rule sets.
#pragma once

#include <QDialog>
#include <array>

#include "core/model.h"
#include "core/rulepresets.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace zeka {

class NumberBox;

// The caller shows it modally (exec) and discards it; "OK" writes every member of the
// rules, "ｷｬﾝｾﾙ" nothing. Controls: CheckOver, CheckInvErase, CheckFloat, CheckBatanQ,
// CheckNextLimit, CheckInvCount, CheckQTurn; FrameLine14 with OptionLine14_0..2;
// LabelSetNextView1, TextSetNextView, VScrollSetNextView, LabelSetNextView2; Command1 (OK),
// Command2 (cancel), Command3 (copy the chosen preset into the controls); FrameRuleSel with
// OptionRuleSel_0..8, none selected on opening.
class RulesDialog : public QDialog {
    Q_OBJECT

  public:
    RulesDialog(RuleSet& rules, QWidget* parent = nullptr);

  private:
    void ShowRules(const RuleSet& rules);
    void CopyPreset();
    void Confirm();

    RuleSet& rules_;
    QCheckBox* over_ = nullptr;
    QCheckBox* invErase_ = nullptr;
    QCheckBox* float_ = nullptr;
    QCheckBox* batanQ_ = nullptr;
    QCheckBox* nextLimit_ = nullptr;
    QCheckBox* invCount_ = nullptr;
    QCheckBox* qTurn_ = nullptr;
    QButtonGroup* line14_ = nullptr;
    QLineEdit* textNextView_ = nullptr;
    NumberBox* nextView_ = nullptr;
    QButtonGroup* presets_ = nullptr;
};

}  // namespace zeka

// Form7 "ZEKオプション": the fall speed of the play window, and the trace speed and the
// record-save choice, which are shown disabled and only kept.
#pragma once

#include <QDialog>
#include <array>

#include "core/settings.h"

class QLabel;
class QRadioButton;
class QScrollBar;

namespace zeka {

inline constexpr int kRecordSaveChoices = 4;

// The caller shows it modally (exec) and discards it. "OK" (Command1) stores the three
// values into `settings`; "ｷｬﾝｾﾙ" (Command2) stores nothing. Controls: LabelSpeed1,
// HScrollSpeed, LabelSpeed2, LabelTrSpeed1, HScrollTrSpeed, LabelTrSpeed2, FramePFSave,
// OptionPFSave_0 .. OptionPFSave_3.
class OptionsDialog : public QDialog {
    Q_OBJECT

  public:
    explicit OptionsDialog(GeneralSettings& settings, QWidget* parent = nullptr);

  private:
    void Confirm();

    GeneralSettings& settings_;
    QScrollBar* hScrollSpeed_ = nullptr;
    QScrollBar* hScrollTrSpeed_ = nullptr;
    std::array<QRadioButton*, kRecordSaveChoices> optionPFSave_{};
};

}  // namespace zeka

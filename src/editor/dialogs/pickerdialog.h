// The problem picker Form6: a problem number chosen with a number box and a scroll bar.
#pragma once

#include <QDialog>

#include "core/appstate.h"
#include "ui/prompts.h"

class QLabel;
class QLineEdit;
class QScrollBar;

namespace zeka {

class NumberBox;

class PickerDialog : public QDialog {
    Q_OBJECT
  public:
    // Loads Text1 and HScroll1 with the current problem; the caller sets the caption.
    PickerDialog(AppState& state, Prompts& prompts, QWidget* parent = nullptr);
    void SetPrompt(const QString& prompt);
    // 1..100 after OK, -1 after cancel (or before an answer).
    int PickedProblem() const { return picked_; }

    void reject() override;

  private:
    void Ok();

    AppState& state_;
    QLabel* labelP_ = nullptr;
    QLineEdit* text1_ = nullptr;
    NumberBox* number1_ = nullptr;
    QScrollBar* hScroll1_ = nullptr;
    int picked_ = -1;
};

}  // namespace zeka

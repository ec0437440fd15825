// Form3 "手数の設定": sets the best and the limit move counts of one problem.
#pragma once

#include <QDialog>

#include "core/model.h"

class QLineEdit;
class QScrollBar;

namespace zeka {

class NumberBox;

// The caller shows it modally (exec) and discards it; the problem is written only by "OK"
// (1 <= Best <= Limit <= 255 afterwards). Controls: LabelSetBest1, TextSetBest,
// VScrollSetBest, LabelSetBest2, LabelSetLimit1, TextSetLimit, VScrollSetLimit,
// LabelSetLimit2, CommandL1, CommandL255, Command1 (OK), Command2 (cancel).
class MovesDialog : public QDialog {
    Q_OBJECT

  public:
    MovesDialog(Problem& problem, QWidget* parent = nullptr);

  private:
    void Confirm();

    Problem& problem_;
    QLineEdit* textBest_ = nullptr;
    QLineEdit* textLimit_ = nullptr;
    NumberBox* best_ = nullptr;
    NumberBox* limit_ = nullptr;
};

}  // namespace zeka

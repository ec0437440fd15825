// Form5 "ランダムぬぺの設定": which colours random next blobs may take.
#pragma once

#include <QDialog>
#include <array>

#include "core/model.h"

class QCheckBox;

namespace zeka {

// The caller shows it modally (exec), discards it and then redraws the random strip.
// Controls: Check1_0 .. Check1_4 ("赤", "青", "黄", "緑", "紫"), Command1 (OK), Command2
// (cancel). "OK" writes RandomCol of the problem; with no box ticked red alone is allowed.
class RandomDialog : public QDialog {
    Q_OBJECT

  public:
    RandomDialog(Problem& problem, QWidget* parent = nullptr);

  private:
    void Confirm();

    Problem& problem_;
    Array<QCheckBox*, kRandomColours> checks_{};
};

}  // namespace zeka

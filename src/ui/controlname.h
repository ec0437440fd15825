// Objects of control arrays are named by the control's name, an underscore and the index:
// PictureNext(0) is "PictureNext_0", LabelStatus(12) is "LabelStatus_12".
#pragma once

#include <QString>

namespace zeka {

inline QString ControlName(const QString& name, int index) {
    return name + QLatin1Char('_') + QString::number(index);
}

}  // namespace zeka

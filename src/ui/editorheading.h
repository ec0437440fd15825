// What a window opened over the main window copies from it: place, caption, the problem's
// labels and the random-colour strip, as they are shown at that moment.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>

namespace zeka {

struct EditorHeading {
    QRect Geometry;  // an invalid rectangle leaves the window where Qt puts it
    QString Caption;
    QString QNum;
    QString Quest;
    QString Hint;
    QString Best;
    QString Limit;
    QPixmap RandomStrip;
};

}  // namespace zeka

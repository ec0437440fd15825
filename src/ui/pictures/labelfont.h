// The fixed-pitch Japanese font of the labels, chosen once at start-up.
#pragma once

#include <QFont>

namespace zeka {

// IPAGothic when installed, else the system's fixed-pitch font; `pixelSize` in logical
// pixels.
QFont LabelFont(int pixelSize = 14);

// The label font whose half-width characters advance exactly `advance` pixels, so that
// texts such as " 1  2  3" line up with pictures.
QFont LabelFontWithAdvance(int advance);

}  // namespace zeka

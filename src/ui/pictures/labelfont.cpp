#include "ui/pictures/labelfont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace zeka {

namespace {

const QString& LabelFamily() {
    static const QString family = [] {
        const QString preferred = QStringLiteral("IPAGothic");
        if (QFontDatabase::families().contains(preferred))
            return preferred;
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    }();
    return family;
}

}  // namespace

QFont LabelFont(int pixelSize) {
    QFont font(LabelFamily());
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(pixelSize);
    return font;
}

QFont LabelFontWithAdvance(int advance) {
    QFont font = LabelFont(advance * 2);
    const int natural = QFontMetrics(font).horizontalAdvance(QLatin1Char('0'));
    font.setLetterSpacing(QFont::AbsoluteSpacing, advance - natural);
    return font;
}

}  // namespace zeka

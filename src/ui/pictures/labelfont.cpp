/*
 * Builds the label font from a family chosen on the first call. Fonts for a given advance are
 * cached in a hash, with their letter spacing adjusted so that '0' advances exactly the width
 * asked for.
 */
#include "ui/pictures/labelfont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QStringList>

namespace zeka {

namespace {

const QString& LabelFamily() {
    // A function-local static initialised once, so the family list is searched only on the first
    // call.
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
    // Measured once per advance: the windows ask for the same few again and again.
    static QHash<int, QFont> made;
    auto found = made.constFind(advance);
    if (found != made.constEnd())
        return *found;
    // Twice the advance is the starting pixel size; the spacing then corrects the width. For
    // advance 8 the size is 16, and if '0' measures 9 pixels the spacing becomes -1.
    QFont font = LabelFont(advance * 2);
    const int natural = QFontMetrics(font).horizontalAdvance(QLatin1Char('0'));
    font.setLetterSpacing(QFont::AbsoluteSpacing, advance - natural);
    made.insert(advance, font);
    return font;
}

}  // namespace zeka

/*
 * Loads the play toolbar's pictures from resource files named by the lowercased key, e.g. GoTest
 * gives :/play/tool_gotest.xpm; other keys give a null pixmap.
 */
#include "play/playicons.h"

#include <QStringList>

namespace zeka {

QPixmap PlayToolbarPicture(const QString& key) {
    static const QStringList keys{QStringLiteral("GoTest"), QStringLiteral("Retry"),
                                  QStringLiteral("ExitTest")};
    if (!keys.contains(key))
        return {};
    return QPixmap(QStringLiteral(":/play/tool_%1.xpm").arg(key.toLower()));
}

}  // namespace zeka

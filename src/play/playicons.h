// The toolbar pictures of the play window (XPM pixel art in the resources).
#pragma once

#include <QPixmap>
#include <QString>

namespace zeka {

// The picture of the toolbar key "GoTest", "Retry" or "ExitTest"; a null pixmap otherwise.
QPixmap PlayToolbarPicture(const QString& key);

}  // namespace zeka

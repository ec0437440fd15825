// The application's style: Qt's own (the default, or the one named by -style), with the
// icon of the extension button (the arrow a menu bar or a toolbar shows when it is too
// narrow for its items) made when it is first drawn instead of when the bar is made.
// Qt reads that icon from its PNG files, and the first picture Qt reads through its image
// reader loads every image-format plug-in installed: at start-up, more than the editor's
// whole window costs beyond a bare one. The buttons are hidden until a bar overflows;
// once asked for, the icon is the style's own, pixel for pixel.
#pragma once

#include <QIcon>
#include <QProxyStyle>

namespace zeka {

class ExtensionIconStyle final : public QProxyStyle {
  public:
    // The style QApplication would make itself, as QProxyStyle makes it.
    ExtensionIconStyle() = default;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace zeka

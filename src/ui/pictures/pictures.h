// The ready-made pictures of the editor and the play window: cell pictures (Image1),
// cursor and hidden-row pictures (Image1B), typing-direction pictures (ImageListDir),
// toolbar pictures (ImageList1) and the application icon. All are XPM pixel art, decoded
// while compiling (pixelart.h); each pixmap is made once, when first asked for, and shared.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

#include "ui/controlname.h"  // pictures of control arrays are found by name

namespace zeka {

inline constexpr int kCellPixels = 16;        // a cell picture is 16 x 16
inline constexpr int kImage1Count = 18;       // codes 0..17
inline constexpr int kImage1BCount = 16;      // codes 0..15
inline constexpr int kDirectionPictures = 9;  // ImageListDir 1..9, 32 x 32
inline constexpr int kDirectionPixels = 32;

class Pictures {
  public:
    // Cell picture on white. A code outside 0..17 shows the question mark.
    static const QPixmap& Image1(int code);
    // The same drawing on cyan, the two wall pictures exchanged. A code outside 0..15
    // shows the question mark on cyan.
    static const QPixmap& Image1B(int code);
    // Typing-direction picture 1..9 (a number outside shows picture 1).
    static const QPixmap& ImageListDir(int number);
    // Toolbar picture by the button's key ("NewFile", "Load", ... "Test", "Solve"); a null
    // pixmap for an unknown key.
    static QPixmap ToolbarPicture(const QString& key);
    // The icon at any whole multiple of the 16 x 16 drawing (16, 32, ... 256 pixels), made
    // when asked for. The window system is offered 16 to 64 pixels, the sizes of title
    // and task bars (a desktop takes the installed icons), so that start-up neither makes
    // nor sends the large ones.
    static QIcon ApplicationIcon();
};

// The picture enlarged `factor` times by repeating every pixel, never smoothed.
QPixmap Enlarged(const QPixmap& picture, int factor);

// An icon with the picture at 1x, 2x and 3x its size: a toolbar on a screen of scale 2
// or 3 finds a ready picture, where Qt would smooth a single one. The enlargements are
// made when first asked for.
QIcon PixelArtIcon(const QPixmap& picture);

}  // namespace zeka

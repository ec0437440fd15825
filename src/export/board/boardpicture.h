// The board picture: one problem as the main window shows it (the condition text, the
// field and the next pairs with the random-colour strip), pixel art enlarged by a whole
// factor without smoothing, as a PNG file. Plain C++; zeka-cli and the editor both use it.
#pragma once

#include <optional>
#include <string>

#include "core/fileio.h"
#include "core/model.h"
#include "export/board/boardfont.h"
#include "export/board/pixelart.h"

namespace zeka {

inline constexpr int kMinBoardScale = 1;
inline constexpr int kMaxBoardScale = 3;
inline constexpr int kBoardTextPixels = 14;  // the pixel size of the editor's labels

struct BoardPoint {
    int X = 0;
    int Y = 0;
};

// Where each part stands in a picture of scale 1; a picture of scale s has every
// coordinate times s. The surfaces have the sizes of the main window's.
struct BoardLayout {
    int Width = 0;
    int Height = 0;
    BoardPoint Text;           // top left of the condition text's line
    int TextHeight = 0;        // the line's height
    BoardPoint Field;          // PictureField, 128 x 256
    BoardPoint Next[2];        // PictureNext(0) and (1), 184 x 32 each
    BoardPoint RandomColours;  // the colour pictures Image2(0..4) above the strip
    BoardPoint RandomStrip;    // PictureRandom, 113 x 17
};
const BoardLayout& BoardPictureLayout();

// The picture of `problem`: white, its surfaces drawn as PutField, PutNext and PutRandom
// draw them (no cursor), and the description of its condition in bold when `font` is
// given. `scale` is taken into 1..3; the text is drawn at 14 x scale pixels.
RgbaImage RenderBoardPicture(const Problem& problem, int scale, const BoardFont* font);

// The PNG file of the picture, written through the atomic writer.
std::optional<FileError> WriteBoardPicture(const std::string& path, const Problem& problem,
                                           int scale, const BoardFont* font);

}  // namespace zeka

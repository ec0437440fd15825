// The fixed-pitch Japanese font of the editor's labels (IPAGothic), found through
// fontconfig and drawn through FreeType, for the text of pictures that plain C++ makes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "export/board/pixelart.h"

namespace zeka {

inline constexpr char kBoardFontFamily[] = "IPAGothic";
// Where Debian's fonts-ipafont-gothic puts the font, tried when fontconfig finds none.
inline constexpr char kBoardFontFallbackPath[] =
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

class BoardFont {
  public:
    // The font file found for the family, or the known path; on failure nothing, and
    // `error` says what is missing.
    static std::unique_ptr<BoardFont> Open(std::string& error);
    // A given font file (any face FreeType reads).
    static std::unique_ptr<BoardFont> OpenFile(const std::string& path, std::string& error);
    ~BoardFont();
    BoardFont(const BoardFont&) = delete;
    BoardFont& operator=(const BoardFont&) = delete;

    const std::string& Path() const { return path_; }
    // Distance from the top of a line to its baseline at `pixelSize`.
    int Ascent(int pixelSize) const;
    // Draws UTF-8 `text` in black, anti-aliased, starting at `x` on the baseline `y`;
    // `bold` thickens the strokes as a bold label without a bold face does. Returns the
    // advance in pixels.
    int Draw(RgbaImage& target, int x, int y, std::string_view text, int pixelSize,
             bool bold) const;

  private:
    BoardFont() = default;
    struct Face;
    std::unique_ptr<Face> face_;
    std::string path_;
};

}  // namespace zeka

// Pixel art without Qt: the editor's XPM pictures read into RGBA pixels, for pictures
// that plain C++ makes (the board picture of zeka-cli and the editor alike).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zeka {

struct Rgba {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;
    bool operator==(const Rgba&) const = default;
};

inline constexpr Rgba kWhite{255, 255, 255, 255};

// Pixels row by row from the top left.
struct RgbaImage {
    int Width = 0;
    int Height = 0;
    std::vector<Rgba> Pixels;

    RgbaImage() = default;
    RgbaImage(int width, int height, Rgba fill = kWhite);
    Rgba& At(int x, int y) { return Pixels[Index(x, y)]; }
    const Rgba& At(int x, int y) const { return Pixels[Index(x, y)]; }
    bool operator==(const RgbaImage&) const = default;

  private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
               static_cast<std::size_t>(x);
    }
};

// Reads XPM text (the C array form): the size line, the colour table with "#RRGGBB" or
// "None" (transparent) for the "c" key, and the pixel rows. Nothing for text that does
// not follow the form.
std::optional<RgbaImage> ParseXpm(std::string_view text);

// Copies `picture` into `target` with its top left corner at (x, y), each pixel as a
// `scale` x `scale` square; transparent pixels leave the target as it was.
void DrawPicture(RgbaImage& target, int x, int y, const RgbaImage& picture, int scale = 1);

// The editor's cell picture of a code (Image1: 0..17 on white; any other code shows the
// question mark of code 7), 16 x 16 pixels, read from the XPM art built into the program.
const RgbaImage& CellArt(int code);

}  // namespace zeka

/*
 * Turns the cell art's XPM text into RGBA pictures and paints them onto a larger picture. ParseXpm
 * collects the quoted strings through Literals and reads the size line with Words and Number. It
 * then builds a table from each pixel key to a colour with Colour and maps every row through that
 * table; any mismatch yields nothing. CellArt parses all the built-in art on its first call and
 * keeps it in a function-local static. DrawPicture enlarges a picture by a whole factor, skipping
 * transparent pixels and anything outside the target.
 */
#include "export/board/pixelart.h"

#include <array>
#include <charconv>
#include <map>
#include <string>

#include "export/board/cellart_data.h"

namespace zeka {
namespace {

// CellArt shows this picture for any code outside 0..17.
constexpr int kQuestionMarkCode = 7;

// The string literals of the C text, in order.
std::vector<std::string_view> Literals(std::string_view text) {
    // Each pair of double quotes gives one literal, and the text between pairs (commas, braces) is
    // ignored. A quote with no partner ends the scan. The views point into `text`, so they are
    // valid only while it lives. Example: {"2 1 1 1", ". c #FFFFFF", ".."} gives three views.
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (true) {
        const std::size_t open = text.find('"', at);
        if (open == std::string_view::npos)
            break;
        const std::size_t close = text.find('"', open + 1);
        if (close == std::string_view::npos)
            break;
        out.push_back(text.substr(open + 1, close - open - 1));
        at = close + 1;
    }
    return out;
}

std::vector<std::string_view> Words(std::string_view line) {
    // Runs of spaces and tabs separate words, and empty words never appear, so "  a\tb " gives "a"
    // and "b".
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
            ++at;
        const std::size_t start = at;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t')
            ++at;
        if (at > start)
            out.push_back(line.substr(start, at - start));
    }
    return out;
}

std::optional<int> Number(std::string_view word, int base = 10) {
    // from_chars must consume the whole word, so "12x" and "" give nothing. Base 16 reads the
    // colour pairs.
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
    if (error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

std::optional<Rgba> Colour(std::string_view value) {
    // "None" in either spelling becomes alpha 0, which DrawPicture skips. Otherwise only the exact
    // #RRGGBB form is read, so "#FF8000" gives 255, 128, 0, 255. A named colour gives nothing, and
    // that fails the whole parse.
    if (value == "None" || value == "none")
        return Rgba{0, 0, 0, 0};
    if (value.size() != 7 || value[0] != '#')
        return std::nullopt;
    const auto r = Number(value.substr(1, 2), 16);
    const auto g = Number(value.substr(3, 2), 16);
    const auto b = Number(value.substr(5, 2), 16);
    if (!r || !g || !b)
        return std::nullopt;
    return Rgba{static_cast<std::uint8_t>(*r), static_cast<std::uint8_t>(*g),
                static_cast<std::uint8_t>(*b), 255};
}

}  // namespace

RgbaImage::RgbaImage(int width, int height, Rgba fill)
    : Width(width),
      Height(height),
      Pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

std::optional<RgbaImage> ParseXpm(std::string_view text) {
    const std::vector<std::string_view> lines = Literals(text);
    if (lines.empty())
        return std::nullopt;
    // The first literal is "width height colours chars-per-pixel", and any further words on it are
    // ignored.
    const std::vector<std::string_view> head = Words(lines[0]);
    if (head.size() < 4)
        return std::nullopt;
    const auto width = Number(head[0]);
    const auto height = Number(head[1]);
    const auto colours = Number(head[2]);
    const auto perPixel = Number(head[3]);
    // The literal count must equal one size line plus one per colour plus one per row. For
    // example, 16 x 16 pixels with 3 colours need 20 literals.
    if (!width || !height || !colours || !perPixel || *width <= 0 || *height <= 0 ||
        *colours <= 0 || *perPixel <= 0 ||
        lines.size() != static_cast<std::size_t>(1 + *colours + *height)) {
        return std::nullopt;
    }
    const auto cpp = static_cast<std::size_t>(*perPixel);
    std::map<std::string_view, Rgba> table;
    for (int i = 1; i <= *colours; ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        if (line.size() < cpp)
            return std::nullopt;
        // The key is the first cpp characters and may be a space, so the words are read only after
        // it. Key/value pairs follow; only "c" is used, and a later "c" replaces an earlier one.
        const std::vector<std::string_view> words = Words(line.substr(cpp));
        std::optional<Rgba> colour;
        for (std::size_t k = 0; k + 1 < words.size(); k += 2) {
            if (words[k] == "c")
                colour = Colour(words[k + 1]);
        }
        if (!colour)
            return std::nullopt;
        // A key that repeats replaces the earlier colour.
        table[line.substr(0, cpp)] = *colour;
    }
    RgbaImage image(*width, *height);
    for (int y = 0; y < *height; ++y) {
        const std::string_view row = lines[static_cast<std::size_t>(1 + *colours + y)];
        // A row must hold exactly width x cpp characters; for example, 16 pixels at 2 characters
        // each need 32.
        if (row.size() != cpp * static_cast<std::size_t>(*width))
            return std::nullopt;
        for (int x = 0; x < *width; ++x) {
            const auto found = table.find(row.substr(static_cast<std::size_t>(x) * cpp, cpp));
            if (found == table.end())
                return std::nullopt;
            image.At(x, y) = found->second;
        }
    }
    return image;
}

void DrawPicture(RgbaImage& target, int x, int y, const RgbaImage& picture, int scale) {
    // Target pixel (x+px, y+py) takes source pixel (px/scale, py/scale), so with scale 3 source
    // column 1 fills px 3..5. With scale 0 or less the loop bounds are not positive, and nothing
    // is drawn.
    for (int py = 0; py < picture.Height * scale; ++py) {
        const int ty = y + py;
        if (ty < 0 || ty >= target.Height)
            continue;
        for (int px = 0; px < picture.Width * scale; ++px) {
            const int tx = x + px;
            if (tx < 0 || tx >= target.Width)
                continue;
            const Rgba& pixel = picture.At(px / scale, py / scale);
            // A pixel with any nonzero alpha is copied whole, with no blending.
            if (pixel.A != 0)
                target.At(tx, ty) = pixel;
        }
    }
}

const RgbaImage& CellArt(int code) {
    // The lambda runs once, on the first call, and every later call only indexes the array. A
    // picture that fails to parse becomes a white 16 x 16 square, so each entry has a size.
    static const std::array<RgbaImage, kCellArtCount> pictures = [] {
        std::array<RgbaImage, kCellArtCount> result;
        for (std::size_t i = 0; i < kCellArtCount; ++i) {
            // The art is built into the program; text that does not read is a build fault.
            result[i] = ParseXpm(kCellArtXpm[i]).value_or(RgbaImage(16, 16));
        }
        return result;
    }();
    // Negative codes and codes of 18 or more are replaced, so the array is never indexed out of
    // range.
    if (code < 0 || code >= static_cast<int>(kCellArtCount))
        code = kQuestionMarkCode;
    return pictures[static_cast<std::size_t>(code)];
}

}  // namespace zeka

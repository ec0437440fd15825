// The pictures' XPM text decoded while compiling: 32-bit pixels in read-only data, which
// a QImage wraps without copying. Only the form the pictures are written in is read: one
// character a pixel, colours as "#RRGGBB" or "None" after the key "c"; anything else, or
// a row of the wrong length, stops the compilation.
#pragma once

#include <QRgb>
#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace zeka::pixelart {

// A decoded picture: width x height pixels, row by row, as QImage's Format_RGB32, or
// Format_ARGB32_Premultiplied when `transparent` (every pixel of these pictures is either
// opaque or wholly transparent, so that both 32-bit forms hold the same values).
struct Picture {
    int Width = 0;
    int Height = 0;
    bool Transparent = false;
    const QRgb* Pixels = nullptr;
};

// A background of kOwnBackground keeps the colour the drawing gives its '.' symbol.
inline constexpr QRgb kOwnBackground = 0;

namespace detail {

constexpr bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The next word of `text` from `at` on, white space before it passed over.
constexpr std::string_view NextWord(std::string_view text, std::size_t& at) {
    while (at < text.size() && IsSpace(text[at]))
        ++at;
    const std::size_t start = at;
    while (at < text.size() && !IsSpace(text[at]))
        ++at;
    return text.substr(start, at - start);
}

constexpr int Number(std::string_view word) {
    if (word.empty())
        throw "a number is missing";
    int value = 0;
    for (char c : word) {
        if (c < '0' || c > '9')
            throw "not a number";
        value = value * 10 + (c - '0');
    }
    return value;
}

struct Values {
    int Width = 0;
    int Height = 0;
    int Colours = 0;
};

template <std::size_t Lines>
constexpr Values ReadValues(const char* const (&xpm)[Lines]) {
    std::size_t at = 0;
    const std::string_view line = xpm[0];
    const Values values{Number(NextWord(line, at)), Number(NextWord(line, at)),
                        Number(NextWord(line, at))};
    if (Number(NextWord(line, at)) != 1)
        throw "not one character a pixel";
    if (values.Width <= 0 || values.Height <= 0 || values.Colours <= 0 ||
        Lines != static_cast<std::size_t>(1 + values.Colours + values.Height))
        throw "the lines do not match the values";
    return values;
}

constexpr int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    throw "not a hexadecimal digit";
}

// The colour of a colour line ("x c #RRGGBB" or "x c None"; the key "c" may follow others).
constexpr QRgb Colour(std::string_view line, bool& transparent) {
    std::size_t at = 1;
    std::string_view word;
    do {
        word = NextWord(line, at);
    } while (!word.empty() && word != "c");
    const std::string_view value = NextWord(line, at);
    if (value == "None" || value == "none") {
        transparent = true;
        return qRgba(0, 0, 0, 0);
    }
    if (value.size() != 7 || value[0] != '#')
        throw "a colour is not #RRGGBB or None";
    QRgb rgb = 0;
    for (std::size_t i = 1; i < value.size(); ++i)
        rgb = rgb * 16 + static_cast<QRgb>(HexDigit(value[i]));
    return 0xFF000000u | rgb;
}

template <std::size_t Lines>
constexpr bool HasTransparency(const char* const (&xpm)[Lines]) {
    const Values values = ReadValues(xpm);
    bool transparent = false;
    for (int i = 1; i <= values.Colours; ++i)
        Colour(xpm[i], transparent);
    return transparent;
}

template <const auto& Xpm, QRgb Background>
constexpr auto Decode() {
    constexpr Values values = ReadValues(Xpm);
    std::array<QRgb, static_cast<std::size_t>(values.Width) * values.Height> pixels{};
    std::array<QRgb, 256> table{};
    std::array<bool, 256> known{};
    bool transparent = false;
    for (int i = 1; i <= values.Colours; ++i) {
        const std::string_view line = Xpm[i];
        if (line.empty())
            throw "an empty colour line";
        const auto symbol = static_cast<unsigned char>(line[0]);
        table[symbol] = Colour(line, transparent);
        known[symbol] = true;
    }
    if (Background != kOwnBackground && known['.'])
        table['.'] = Background;
    std::size_t to = 0;
    for (int y = 0; y < values.Height; ++y) {
        const std::string_view row = Xpm[1 + values.Colours + y];
        if (row.size() != static_cast<std::size_t>(values.Width))
            throw "a row of the wrong length";
        for (char c : row) {
            const auto symbol = static_cast<unsigned char>(c);
            if (!known[symbol])
                throw "a symbol without a colour";
            pixels[to++] = table[symbol];
        }
    }
    return pixels;
}

template <const auto& Xpm, QRgb Background>
inline constexpr auto kPixels = Decode<Xpm, Background>();

}  // namespace detail

// The picture of the XPM text `Xpm` (an array of zeka::xpm), its '.' symbol in
// `Background` unless that is kOwnBackground.
template <const auto& Xpm, QRgb Background = kOwnBackground>
constexpr Picture Decoded() {
    constexpr detail::Values values = detail::ReadValues(Xpm);
    return {values.Width, values.Height, detail::HasTransparency(Xpm),
            detail::kPixels<Xpm, Background>.data()};
}

}  // namespace zeka::pixelart

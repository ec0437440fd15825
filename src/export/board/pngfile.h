// PNG files of RGBA pictures through libpng.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "export/board/pixelart.h"

namespace zeka {

// The PNG bytes of `image`: 8-bit RGB, or RGBA when a pixel is not opaque. Empty when
// libpng fails.
std::string EncodePng(const RgbaImage& image);

// The pixels of PNG bytes as 8-bit RGBA; nothing for bytes that are no PNG file.
std::optional<RgbaImage> DecodePng(std::string_view bytes);

}  // namespace zeka

/*
 * Converts between RgbaImage and PNG bytes in memory with libpng's simplified API. EncodePng
 * leaves out the alpha channel when every pixel is opaque and learns the output size with a first
 * call before it writes. DecodePng asks libpng for 8-bit RGBA whatever the file holds.
 */
#include "export/board/pngfile.h"

#include <png.h>

#include <algorithm>
#include <vector>

namespace zeka {

// libpng's simplified interface: no jumps out of its calls, failures come back as
// return values.
std::string EncodePng(const RgbaImage& image) {
    // An image with no pixels counts as opaque, because all_of over an empty range is true.
    const bool opaque = std::all_of(image.Pixels.begin(), image.Pixels.end(),
                                    [](const Rgba& pixel) { return pixel.A == 255; });
    const std::size_t channels = opaque ? 3 : 4;
    std::vector<png_byte> pixels;
    pixels.reserve(image.Pixels.size() * channels);
    for (const Rgba& pixel : image.Pixels) {
        pixels.push_back(pixel.R);
        pixels.push_back(pixel.G);
        pixels.push_back(pixel.B);
        if (!opaque)
            pixels.push_back(pixel.A);
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.Width);
    png.height = static_cast<png_uint_32>(image.Height);
    png.format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer, this call only stores the needed byte count in `size`. The second call
    // writes into a buffer of that size and sets `size` to the bytes written, which is why the
    // string is resized after it. Stride 0 means tightly packed rows.
    if (png_image_write_to_memory(&png, nullptr, &size, 0, pixels.data(), 0, nullptr) == 0)
        return {};
    std::string out(size, '\0');
    if (png_image_write_to_memory(&png, out.data(), &size, 0, pixels.data(), 0, nullptr) == 0)
        return {};
    out.resize(size);
    return out;
}

std::optional<RgbaImage> DecodePng(std::string_view bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0)
        return std::nullopt;
    // Setting the format after begin_read makes libpng convert any colour type to four bytes per
    // pixel, which the copy loop below indexes by 4 * i.
    png.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr) == 0) {
        png_image_free(&png);
        return std::nullopt;
    }
    RgbaImage image(static_cast<int>(png.width), static_cast<int>(png.height));
    for (std::size_t i = 0; i < image.Pixels.size(); ++i) {
        image.Pixels[i] = {pixels[4 * i], pixels[4 * i + 1], pixels[4 * i + 2], pixels[4 * i + 3]};
    }
    return image;
}

}  // namespace zeka

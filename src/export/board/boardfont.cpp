/*
 * Finds the IPAGothic font file and draws UTF-8 labels with it onto an RgbaImage. Open asks
 * fontconfig first and accepts its match only when the reported family is exactly the one
 * requested, then falls back to a fixed path. OpenFile loads the file with FreeType into a Face
 * that owns both handles. Ascent and Draw each set the pixel size on that one face before reading
 * metrics, so calls made at different sizes do not affect each other. Draw darkens pixels by glyph
 * coverage and keeps their alpha.
 */
#include "export/board/boardfont.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <filesystem>

namespace zeka {

// The face is released before the library, and null handles are skipped, so a BoardFont whose
// FreeType setup stopped halfway still frees exactly what it made.
struct BoardFont::Face {
    FT_Library Library = nullptr;
    FT_Face Handle = nullptr;
    ~Face() {
        if (Handle != nullptr)
            FT_Done_Face(Handle);
        if (Library != nullptr)
            FT_Done_FreeType(Library);
    }
};

namespace {

// The file that fontconfig gives for the family itself, not a substitute.
std::string FontconfigPath(int& index) {
    // Every failure returns this path still empty, and Open treats empty as not found.
    std::string path;
    if (FcInit() == FcFalse)
        return path;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kBoardFontFamily));
    if (pattern == nullptr)
        return path;
    // FcFontMatch needs the configuration and default substitutions applied to the pattern first,
    // or properties such as weight and style stay unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match != nullptr) {
        FcChar8* family = nullptr;
        FcChar8* file = nullptr;
        int faceIndex = 0;
        // fontconfig returns its best match even when the family is missing, so a reported family
        // other than IPAGothic is treated as no match.
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
            std::string_view(reinterpret_cast<const char*>(family)) == kBoardFontFamily &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            path = reinterpret_cast<const char*>(file);
            if (FcPatternGetInteger(match, FC_INDEX, 0, &faceIndex) == FcResultMatch)
                index = faceIndex;
        }
        // Both patterns are destroyed on every path once they exist, matched or not.
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
}

// The next code point of UTF-8 text; a broken sequence gives U+FFFD and one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    // Requires at < text.size(). The lead byte sets the length and its payload bits. For "é" (0xC3
    // 0xA9): length 2, value 0x03, then (0x03 << 6) | 0x29 = 0xE9, and at moves on by 2. A stray
    // continuation byte, a truncated sequence or a bad continuation byte each consume one byte, so
    // decoding resumes at the next byte.
    const auto lead = static_cast<unsigned char>(text[at]);
    int length = 1;
    char32_t value = lead;
    if (lead >= 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else if (lead >= 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0x80) {
        ++at;
        return 0xFFFD;
    }
    if (at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return 0xFFFD;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        value = (value << 6) | (next & 0x3F);
    }
    at += static_cast<std::size_t>(length);
    return value;
}

}  // namespace

BoardFont::~BoardFont() = default;

std::unique_ptr<BoardFont> BoardFont::Open(std::string& error) {
    int index = 0;
    std::string path = FontconfigPath(index);
    // The fallback is used only when fontconfig gave nothing and the file exists, so the error
    // below names both places that were tried.
    if (path.empty() && std::filesystem::exists(kBoardFontFallbackPath))
        path = kBoardFontFallbackPath;
    if (path.empty()) {
        error = std::string("font ") + kBoardFontFamily + " not found (neither fontconfig nor " +
                kBoardFontFallbackPath +
                " has it; Debian's package fonts-ipafont-gothic installs it)";
        return nullptr;
    }
    return OpenFile(path, error);
}

// An early return drops the unique_ptr, and the Face destructor then frees the library or face
// that had already been created.
std::unique_ptr<BoardFont> BoardFont::OpenFile(const std::string& path, std::string& error) {
    std::unique_ptr<BoardFont> font(new BoardFont);
    font->face_ = std::make_unique<Face>();
    font->path_ = path;
    if (FT_Init_FreeType(&font->face_->Library) != 0) {
        error = "FreeType could not start";
        return nullptr;
    }
    if (FT_New_Face(font->face_->Library, path.c_str(), 0, &font->face_->Handle) != 0) {
        error = "cannot read the font file " + path;
        return nullptr;
    }
    return font;
}

int BoardFont::Ascent(int pixelSize) const {
    FT_Face face = face_->Handle;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    // FreeType metrics are in 26.6 fixed point, so adding 32 and shifting by 6 rounds to the
    // nearest pixel: 1088 (17.0 px) gives (1088 + 32) >> 6 = 17.
    return static_cast<int>((face->size->metrics.ascender + 32) >> 6);
}

int BoardFont::Draw(RgbaImage& target, int x, int y, std::string_view text, int pixelSize,
                    bool bold) const {
    FT_Face face = face_->Handle;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    const int start = x;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t code = NextCodePoint(text, at);
        // A character the face cannot load is skipped without moving x, so it takes no space.
        if (FT_Load_Char(face, code, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) != 0)
            continue;
        // A bold label without a bold face keeps the regular advances: only the
        // strokes grow.
        const FT_Pos advance = face->glyph->advance.x;
        if (bold)
            FT_GlyphSlot_Embolden(face->glyph);
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
            continue;
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        const int left = x + face->glyph->bitmap_left;
        const int top = y - face->glyph->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned column = 0; column < bitmap.width; ++column) {
                const int px = left + static_cast<int>(column);
                const int py = top + static_cast<int>(row);
                // Pixels outside the target are clipped one by one, so text may start off the
                // image.
                if (px < 0 || py < 0 || px >= target.Width || py >= target.Height)
                    continue;
                const int coverage =
                    bitmap
                        .buffer[static_cast<long>(row) * bitmap.pitch + static_cast<long>(column)];
                Rgba& pixel = target.At(px, py);
                // Black over what is there, by the coverage.
                auto blend = [coverage](std::uint8_t value) {
                    // Coverage 255 gives black, 0 leaves the pixel unchanged; a channel of 200 at
                    // coverage 128 gives (200 * 127 + 127) / 255 = 100.
                    return static_cast<std::uint8_t>((value * (255 - coverage) + 127) / 255);
                };
                pixel = {blend(pixel.R), blend(pixel.G), blend(pixel.B), pixel.A};
            }
        }
        x += static_cast<int>((advance + 32) >> 6);
    }
    return x - start;
}

}  // namespace zeka

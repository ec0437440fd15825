/*
 * Renders a problem's board as a picture and writes it as a PNG. The layout is in unscaled pixels
 * of 16-pixel cells: a text line on top, the field on the left, and to its right two boxes of
 * eight next pairs, the random colours and their on/off strip. It is computed once and shared.
 * RenderBoardPicture multiplies every position by the scale, and WriteBoardPicture encodes the
 * image and writes it.
 */
#include "export/board/boardpicture.h"

#include <algorithm>
#include <cerrno>

#include "core/conditions.h"
#include "export/board/pngfile.h"

namespace zeka {
namespace {

constexpr int kMargin = 8;
constexpr int kCell = 16;
constexpr int kFieldWidth = kFieldColumns * kCell;  // 128
constexpr int kFieldHeight = kFieldRows * kCell;    // 256
constexpr int kNextWidth = 184;
constexpr int kNextHeight = 32;
constexpr int kNextPitch = 24;
constexpr int kPairsPerBox = 8;
constexpr int kRandomPitch = 24;
constexpr int kTextLine = 18;
constexpr int kGap = 8;
constexpr int kSideGap = 12;  // between the field and the next pairs, as in the window

// With these constants: top = 8 + 18 + 8 = 34, side = 8 + 128 + 12 = 148, Next[1].Y = 34 + 32 + 8
// = 74, RandomColours.Y = 114, RandomStrip.Y = 130, Width = 148 + 184 + 8 = 340 and Height = 34 +
// 256 + 8 = 298.
BoardLayout MakeLayout() {
    BoardLayout layout;
    layout.Text = {kMargin, kMargin};
    layout.TextHeight = kTextLine;
    const int top = kMargin + kTextLine + kGap;
    layout.Field = {kMargin, top};
    const int side = kMargin + kFieldWidth + kSideGap;
    layout.Next[0] = {side, top};
    layout.Next[1] = {side, top + kNextHeight + kGap};
    layout.RandomColours = {side, layout.Next[1].Y + kNextHeight + kGap};
    layout.RandomStrip = {side, layout.RandomColours.Y + kCell};
    layout.Width = side + kNextWidth + kMargin;
    layout.Height = top + kFieldHeight + kMargin;
    return layout;
}

}  // namespace

const BoardLayout& BoardPictureLayout() {
    static const BoardLayout layout = MakeLayout();
    return layout;
}

RgbaImage RenderBoardPicture(const Problem& problem, int scale, const BoardFont* font) {
    // An out-of-range scale is pulled to the nearest allowed one rather than rejected.
    scale = std::clamp(scale, kMinBoardScale, kMaxBoardScale);
    const BoardLayout& layout = BoardPictureLayout();
    RgbaImage image(layout.Width * scale, layout.Height * scale);
    // Positions are added in layout units and scaled only here, so every element grows with the
    // image.
    auto cell = [&](BoardPoint origin, int x, int y, CellCode code) {
        DrawPicture(image, (origin.X + x) * scale, (origin.Y + y) * scale, CellArt(code), scale);
    };

    for (int row = 0; row < kFieldRows; ++row) {
        for (int column = 0; column < kFieldColumns; ++column) {
            cell(layout.Field, kCell * column, kCell * row,
                 problem.Field[static_cast<std::size_t>(FieldIndex(row, column))]);
        }
    }
    // As PutNext: pair 0 always, then up to the pair numbered Limit; a Limit of 0 (or 16
    // and more) shows all sixteen. Later pairs are blank.
    int shown = 0;
    // A Limit of 3 stops at shown = 3 (pairs 0 to 2), and a Limit of 1 stops after the first pass.
    // A Limit of 0 or a negative one never matches, so the loop runs to kNextPairs.
    do {
        ++shown;
    } while (shown < kNextPairs && shown != problem.Limit);
    for (int pair = 0; pair < kNextPairs; ++pair) {
        // Pairs 0 to 7 go in the first box and 8 to 15 in the second. The upper blob comes from
        // Next[pair] and the lower one from Next[pair + kNextPairs].
        const BoardPoint box = layout.Next[pair / kPairsPerBox];
        const int x = kNextPitch * (pair % kPairsPerBox);
        const bool drawn = pair < shown;
        cell(box, x, 0, drawn ? problem.Next[static_cast<std::size_t>(pair)] : Cell::Blank);
        cell(box, x, kCell,
             drawn ? problem.Next[static_cast<std::size_t>(pair + kNextPairs)] : Cell::Blank);
    }
    for (int i = 0; i < kRandomColours; ++i) {
        // Colour codes run from 1 to kRandomColours, the order of the strip's flags below.
        cell(layout.RandomColours, kRandomPitch * i, 0, static_cast<CellCode>(i + 1));
        cell(layout.RandomStrip, kRandomPitch * i, 0,
             problem.RandomCol[static_cast<std::size_t>(i)] ? Cell::RandomOn : Cell::RandomOff);
    }
    if (font != nullptr) {
        const int pixels = kBoardTextPixels * scale;
        const int lineTop = layout.Text.Y * scale;
        // The text is centred in its line. The baseline is the line top, plus half the room the
        // line has beyond the pixel size, plus the ascent at that size. Without a font, the
        // picture has no text.
        const int baseline =
            lineTop + (layout.TextHeight * scale - pixels) / 2 + font->Ascent(pixels);
        font->Draw(image, layout.Text.X * scale, baseline, DescribeQuest(problem), pixels, true);
    }
    return image;
}

std::optional<FileError> WriteBoardPicture(const std::string& path, const Problem& problem,
                                           int scale, const BoardFont* font) {
    const std::string png = EncodePng(RenderBoardPicture(problem, scale, font));
    // An empty encoding is the only failure EncodePng reports, and it is returned as ENOMEM.
    // Otherwise the result of the atomic write is returned.
    if (png.empty())
        return FileError{ENOMEM, "the PNG library could not write the picture"};
    return WriteFileAtomically(path, png);
}

}  // namespace zeka

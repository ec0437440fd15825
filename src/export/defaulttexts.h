// The program's own display texts for the text export: one full-width character per
// entry, chosen to read well in a fixed-pitch Japanese font. The dialog's "標準の文字"
// button and `zeka-cli export-text --default-texts` fill the empty entries with them.
#pragma once

#include <array>
#include <string_view>

#include "core/settings.h"

namespace zeka {

// By cell code (TextP 0..17): "・" for an empty cell, the colour kanji, marks for the
// garbage, hard and iron blobs and the two walls, "○" and "×" for the random colours.
extern const std::array<std::string_view, kDisplayTexts> kDefaultDisplayTexts;
// The frame (TextFC 0..4): box-drawing lines for the sides, the floor and its corners.
extern const std::array<std::string_view, kFrameTexts> kDefaultFrameTexts;

// Puts the default text into every empty TextP and TextFC entry; entries that hold any
// text, even a single blank, are left as they are.
void FillDefaultTexts(TextExportSettings& settings);

}  // namespace zeka

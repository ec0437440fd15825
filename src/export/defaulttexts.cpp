#include "export/defaulttexts.h"

#include <cstddef>
#include <string>

namespace zeka {

const std::array<std::string_view, kDisplayTexts> kDefaultDisplayTexts = {
    "・",  // Blank
    "赤", "青", "黄", "緑", "紫",
    "？",  // Random
    "？",  // 7: no meaning; shown like an unknown piece
    "◎",   // Garbage
    "◆",   // Hard
    "●",   // Iron
    "？",  // 11: no meaning
    "＊",  // Erasing
    "◇",   // HardHit
    "□",   // WallOuter: beside the rows above the screen
    "■",   // WallInner: beside the visible rows, and the floor
    "○",   // RandomOn
    "×",   // RandomOff
};

const std::array<std::string_view, kFrameTexts> kDefaultFrameTexts = {
    "┃",  // side beside the visible rows
    "│",  // side beside the rows above the screen
    "━",  // floor
    "┗",  // lower-left corner
    "┛",  // lower-right corner
};

namespace {

template <std::size_t N>
void FillEmpty(std::array<std::string, N>& entries, const std::array<std::string_view, N>& texts) {
    for (std::size_t i = 0; i < N; ++i) {
        if (entries[i].empty())
            entries[i] = texts[i];
    }
}

}  // namespace

void FillDefaultTexts(TextExportSettings& settings) {
    FillEmpty(settings.TextP, kDefaultDisplayTexts);
    FillEmpty(settings.TextFC, kDefaultFrameTexts);
}

}  // namespace zeka

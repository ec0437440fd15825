// The table that tools/xpmtopng.cpp writes into pagepictures_data.cpp (committed): the PNG
// bytes of each page picture under its key. Read it through pagepictures.h.
#pragma once

#include <cstddef>
#include <span>

namespace zeka {

struct PagePictureData {
    const char* Key;
    const unsigned char* Bytes;
    std::size_t Size;
};

extern const std::span<const PagePictureData> kPagePictureData;

}  // namespace zeka

// The pictures of an exported page as PNG files, made from the pixel art that the editor
// draws with (generated data, committed): the cells "cell00".."cell17" (by cell code), the frame
// pieces "frame0".."frame4" (by TextFC index), the row numbers "row01".."row15" and the
// column letters "cola".."colf". Every picture is 16 x 16 pixels.
#pragma once

#include <string_view>

namespace zeka {

inline constexpr int kPagePicturePixels = 16;

// The PNG bytes of the picture `key`; empty for an unknown key.
std::string_view PagePicturePng(std::string_view key);

}  // namespace zeka

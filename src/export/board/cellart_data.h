// The XPM text of the cell pictures cell00..cell17, built into the program from
// src/ui/pictures/xpm when CMake configures (cellart_data.cpp.in).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zeka {

inline constexpr std::size_t kCellArtCount = 18;
extern const std::array<std::string_view, kCellArtCount> kCellArtXpm;

}  // namespace zeka

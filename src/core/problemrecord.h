// The layout of one problem's 128-byte record in a problem file, which the problem code
// also reads and writes.
#pragma once

#include <cstddef>

#include "core/model.h"

namespace zeka::record {

inline constexpr std::size_t kTypeOffset = 0;
inline constexpr std::size_t kColOffset = 1;
inline constexpr std::size_t kNumOffset = 2;
inline constexpr std::size_t kRandomOffset = 3;
inline constexpr std::size_t kBestOffset = 4;
inline constexpr std::size_t kLimitOffset = 5;
inline constexpr std::size_t kNextOffset = 12;
inline constexpr std::size_t kFieldOffset = 28;
inline constexpr std::size_t kHintOffset = 80;
// Rows 2..14 are stored, two cells to a byte.
inline constexpr int kStoredRows = kFloorRow - kFirstEditableRow;
inline constexpr int kBytesPerRow = kFieldColumns / 2;

}  // namespace zeka::record

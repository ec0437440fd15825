// Constants and code classes shared by the engine's sources (not part of the public API).
#pragma once

#include <cstdint>

#include "core/model.h"

namespace zeka::detail {

inline constexpr int kLastHiddenRow = 2;
inline constexpr int kEraseThreshold = 4;
inline constexpr std::int16_t kMarkErase = 1;
inline constexpr std::int16_t kMarkHardHit = 2;

inline constexpr int kGravityPassPauseMs = 30;
inline constexpr int kGravitySettlePauseMs = 180;
inline constexpr int kErasePauseMs = 600;
inline constexpr int kSplitPauseMs = 40;
inline constexpr int kLandingPauseMs = 250;
inline constexpr int kCollapsePauseMs = 1;

inline constexpr bool IsColour(CellCode code) {
    return code >= Cell::Red && code <= Cell::Purple;
}
inline constexpr bool IsWall(CellCode code) {
    return code == Cell::WallOuter || code == Cell::WallInner;
}
// Codes counted as garbage: garbage, hard and hit hard blobs.
inline constexpr bool IsGarbageLike(CellCode code) {
    return code == Cell::Garbage || code == Cell::Hard || code == Cell::HardHit;
}
// Codes that form groups with equal neighbours: the colours, and any other code that is
// not blank, garbage-like, iron or a wall (6, 7, 11, 12 can come from a file; such groups
// are erased without being counted under any colour).
inline constexpr bool FormsGroups(CellCode code) {
    return code != Cell::Blank && !IsGarbageLike(code) && code != Cell::Iron && !IsWall(code);
}
// The mechanics work in rows 0..14 of columns 1..6 only.
inline constexpr bool InPlayArea(int row, int column) {
    return row >= 0 && row <= kLastVisibleRow && column >= kFirstPlayColumn &&
           column <= kLastPlayColumn;
}
inline constexpr bool InGrid(int row, int column) {
    return row >= 0 && row < kFieldRows && column >= 0 && column < kFieldColumns;
}

}  // namespace zeka::detail

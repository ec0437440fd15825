// The small pictures of a solution's moves: for each move a strip as wide as the playing
// columns and two cells high, with the pair in the column and orientation where it landed.
#pragma once

#include <QPixmap>

#include "solver/solver.h"

namespace zeka {

inline constexpr int kStripCellPixels = 16;  // cell pictures at their own size
inline constexpr int kStripGap = 6;          // between two moves

// The strip of one move.
QPixmap MoveStrip(const SolvedMove& move);
// The strips of all moves side by side.
QPixmap SolutionStrip(const Solution& solution);

}  // namespace zeka

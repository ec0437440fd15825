// Cells as letters: the pictures of fields and next pairs that zeka-cli prints.
#pragma once

#include <string>

#include "core/model.h"

namespace zeka::cli {

// One character per cell code, as `zeka-cli info` draws fields and next pairs.
char CellChar(CellCode code);

// What each character stands for, on one line.
inline constexpr char kLegend[] =
    "legend: . blank  R red  B blue  Y yellow  G green  P purple  ? random  O garbage  "
    "H hard  I iron  * erasing  h hard hit  # outer wall  = inner wall  x unused code\n";

}  // namespace zeka::cli

// Fields drawn as ASCII pictures, one character a cell:
//   .  blank      R B Y G P  the colours      ?  random     o  garbage
//   H  hard       I  iron      h  hit hard      =  outer wall  #  inner wall
//   7  k  x  codes 7, 11 and 12, which a file may bring into a field
//   !  code 99, which only a damaged file can hold
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/model.h"

namespace zeka::test {

// Rows of six cells (columns 1..6), top row first; the last row is row 14, so that 15
// rows reach row 0.
using Picture = std::vector<std::string>;
// The whole field, walls and floor included: 16 rows of 8 cells, row 0 first.
using WholePicture = std::array<std::string_view, kFieldRows>;

// The code of a picture character; throws std::invalid_argument for any other.
CellCode PictureCode(char symbol);
// The picture character of a code; '$' for a code no character stands for.
char PictureSymbol(CellCode code);

// Paints the playing columns of the rows the picture covers; the other cells stay.
// Throws std::invalid_argument on a row that is not six cells wide or on too many rows.
void PaintField(Problem& problem, const Picture& picture);
// Replaces every cell of the field. Throws std::invalid_argument on a wrong row width.
void PaintWholeField(Problem& problem, const WholePicture& picture);
// Sets the first next pairs, each "UL" (upper, lower) in picture characters.
void SetNextPairs(Problem& problem, const std::vector<std::string>& pairs);

}  // namespace zeka::test

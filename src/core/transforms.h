// The five field transforms of the editor: a left-right mirror and a shift by one cell.
//
// They move only the playing area (columns 1..6 of rows 2..14) with whatever codes it
// holds; walls, floor, rows 0 and 1 and every other member of the problem stay as they
// are. No gravity is applied. Each shift empties the row or column it moves away from and
// loses the row or column it moves past the edge.
#pragma once

#include "core/model.h"

namespace zeka {

// Mirror: exchange columns 1 and 6, 2 and 5, 3 and 4 in rows 2..14.
void RevField(Problem& problem);
// Shift up: row r moves to r - 1 for r = 3..14; row 2 is lost, row 14 becomes empty.
void UpField(Problem& problem);
// Shift down: row r moves to r + 1 for r = 13..2; row 14 is lost, row 2 becomes empty.
void DownField(Problem& problem);
// Shift left: column c moves to c - 1 for c = 2..6; column 1 is lost, column 6 empties.
void LeftField(Problem& problem);
// Shift right: column c moves to c + 1 for c = 5..1; column 6 is lost, column 1 empties.
void RightField(Problem& problem);

}  // namespace zeka

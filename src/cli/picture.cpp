/*
 * Maps each cell code to the one character that zeka-cli's field and next-pair pictures use; the
 * letters match the kLegend line, so a new code needs an entry in both.
 */
#include "cli/picture.h"

namespace zeka::cli {

char CellChar(CellCode code) {
    switch (code) {
        case Cell::Blank:
            return '.';
        case Cell::Red:
            return 'R';
        case Cell::Blue:
            return 'B';
        case Cell::Yellow:
            return 'Y';
        case Cell::Green:
            return 'G';
        case Cell::Purple:
            return 'P';
        case Cell::Random:
            return '?';
        case Cell::Garbage:
            return 'O';
        case Cell::Hard:
            return 'H';
        case Cell::Iron:
            return 'I';
        case Cell::Erasing:
            return '*';
        case Cell::HardHit:
            return 'h';
        case Cell::WallOuter:
            return '#';
        case Cell::WallInner:
            return '=';
        // Any code without a named cell, such as one read from a file, draws as 'x', the legend's
        // unused code.
        default:
            return 'x';
    }
}

}  // namespace zeka::cli

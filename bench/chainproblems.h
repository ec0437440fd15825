// Problems whose first pair, moved two columns to the left and dropped, sets off a chain
// of a given number of links. Shared by the benchmarks.
#pragma once

#include <cstddef>

#include "core/model.h"

namespace zeka::bench {

inline constexpr CellCode kChainColours[] = {Cell::Red, Cell::Blue, Cell::Yellow, Cell::Green,
                                             Cell::Purple};

inline CellCode ColourOfLink(int link) {
    return kChainColours[(link - 1) % 5];
}

// Column 1 holds three blobs of the first colour; the first pair (pivot of that colour,
// second of the next) completes it. Column j = 2..links holds three blobs of colour j at
// the bottom with a blob of colour j + 1 on top (none on the last), which falls beside
// the next column once column j is erased: one link per column. The clear condition is
// never met, so the run goes on after the landing.
inline Problem ChainProblem(int links) {
    ProblemSet set;
    InitProblemSet(set);
    Problem problem = set[kFirstProblem];
    problem.QuestType = QuestKind::Chains;
    problem.QuestNum = 99;
    if (links > 0) {
        for (int column = 1; column <= links; ++column) {
            for (int row = 12; row <= 14; ++row) {
                problem.Field[static_cast<std::size_t>(FieldIndex(row, column))] =
                    ColourOfLink(column);
            }
            if (column > 1 && column < links) {
                problem.Field[static_cast<std::size_t>(FieldIndex(11, column))] =
                    ColourOfLink(column + 1);
            }
        }
        problem.Next[0] = ColourOfLink(2);   // upper: the second blob
        problem.Next[16] = ColourOfLink(1);  // lower: the pivot
    }
    return problem;
}

}  // namespace zeka::bench

// Problems whose answers are known by hand, for the tests of the solve windows.
#pragma once

#include <QTableWidget>
#include <QtTest>
#include <string>
#include <vector>

#include "core/model.h"
#include "fieldpicture.h"

namespace zeka::test {

inline RuleSet StandardRules() {
    RuleSet rules;
    DefaultRules(rules);
    return rules;
}

inline Problem MakeProblem(const Picture& field, const std::vector<std::string>& pairs, int kind,
                           int number, int colour, int limit) {
    ProblemSet set;
    InitProblemSet(set);
    Problem problem = set[kFirstProblem];
    PaintField(problem, field);
    SetNextPairs(problem, pairs);
    problem.QuestType = static_cast<QuestKind>(kind);
    problem.QuestNum = static_cast<std::int16_t>(number);
    problem.QuestCol = static_cast<std::int16_t>(colour);
    problem.Limit = static_cast<std::int16_t>(limit);
    return problem;
}

constexpr int kEraseAll = 6;        // ぬぺすべて消すべし
constexpr int kEraseColourAll = 1;  // （色）ぬぺすべて消すべし
constexpr int kEraseCount = 4;      // ？ぬぺ消すべし

// Two reds wait in column 1: the red pair clears the field standing in column 1 or 2 or
// lying across columns 1-2 or 2-3: four shortest solutions of one move.
inline Problem FourWays() {
    return MakeProblem({"R.....", "R....."}, {"RR"}, kEraseAll, 0, 0, 1);
}

// Column 3 stands on iron from row 4, column 4 from row 3. No blue may stay: only the blue
// blob of a pair standing on column 4 rests in row 1, where Line14 erases it. One solution.
inline Problem OnlyOneWay() {
    return MakeProblem({"...I..", "..II..", "..II..", "..II..", "..II..", "..II..", "..II..",
                        "..II..", "..II..", "..II..", "..II..", "..II.."},
                       {"BR"}, kEraseColourAll, 0, 2, 1);
}

// Two red pairs on the empty field: the first lands anywhere without erasing, the second
// clears the four reds.
inline Problem TwoMoves() {
    return MakeProblem({}, {"RR", "RR"}, kEraseAll, 0, 0, 2);
}

// Two reds wait in column 1 and the pair brings one red and one random blob: it clears
// the field only when the random blob is red too.
inline Problem RedWhenRandomIsRed() {
    return MakeProblem({"R.....", "R....."}, {"?R"}, kEraseAll, 0, 0, 1);
}

// The garbage blob cannot be reached within one move.
inline Problem Unreachable() {
    return MakeProblem({"......", ".....o"}, {"RR"}, kEraseAll, 0, 0, 1);
}

// Four reds in two moves make four erased, but the search has to look at every way to
// play sixteen pairs: it runs far longer than a test waits. (Erasing all would not do: by
// the columns each colour is in, the search rules out most ways to play early and ends
// at once.)
inline Problem LongSearch() {
    return MakeProblem({},
                       {"RR", "RR", "BY", "GP", "YB", "PG", "BG", "YP", "GY", "PB", "BP", "YG",
                        "GB", "PY", "BY", "GP"},
                       kEraseCount, 4, 0, 16);
}

// A double-click on a cell as a user makes it: a click, then the double-click.
inline void DoubleClickCell(QTableWidget* grid, int row, int column) {
    const QPoint centre = grid->visualItemRect(grid->item(row, column)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
}

}  // namespace zeka::test

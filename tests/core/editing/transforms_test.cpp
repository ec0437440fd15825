#include "core/transforms.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "core/model.h"

namespace zeka {
namespace {

// A whole field, 16 rows of 8 characters, top row first:
// '=' outer wall, '#' inner wall, '.' blank, R B Y G P colours, 'o' garbage, 'H' hard,
// 'I' iron.
using Picture = std::array<std::string_view, kFieldRows>;

CellCode CodeOf(char ch) {
    switch (ch) {
        case '=':
            return Cell::WallOuter;
        case '#':
            return Cell::WallInner;
        case 'R':
            return Cell::Red;
        case 'B':
            return Cell::Blue;
        case 'Y':
            return Cell::Yellow;
        case 'G':
            return Cell::Green;
        case 'P':
            return Cell::Purple;
        case 'o':
            return Cell::Garbage;
        case 'H':
            return Cell::Hard;
        case 'I':
            return Cell::Iron;
        default:
            return Cell::Blank;
    }
}

// A blank problem with the given field; next pairs and counts are set to odd values so
// that a transform touching them shows.
Problem WithField(const Picture& picture) {
    ProblemSet set;
    InitProblemSet(set);
    Problem problem = set[1];
    for (int row = 0; row < kFieldRows; ++row) {
        if (picture[row].size() != kFieldColumns) {
            ADD_FAILURE() << "picture row " << row << " is not 8 cells wide";
            continue;
        }
        for (int column = 0; column < kFieldColumns; ++column) {
            problem.Field[FieldIndex(row, column)] = CodeOf(picture[row][column]);
        }
    }
    problem.Next[3] = Cell::Red;
    problem.Best = 7;
    return problem;
}

std::string Show(const Problem& problem) {
    std::string text;
    for (int row = 0; row < kFieldRows; ++row) {
        for (int column = 0; column < kFieldColumns; ++column) {
            text += std::to_string(problem.Field[FieldIndex(row, column)]) + ' ';
        }
        text += '\n';
    }
    return text;
}

#define EXPECT_FIELD(problem, picture) EXPECT_EQ(problem, WithField(picture)) << Show(problem)

// Rows 0 and 1 carry iron in the playing columns so that a transform reading or writing
// them shows; row 2 (hidden) and both edge rows of the visible area are occupied.
constexpr Picture kSample = {
    "=IIIIII=",              // row 0
    "=I....I=",              // row 1
    "=R.....=",              // row 2 (hidden)
    "#.....B#",              // row 3
    "#......#",              //
    "#......#",              //
    "#......#",              //
    "#......#",              //
    "#......#",              //
    "#......#",              //
    "#......#",              //
    "#......#", "#.H....#",  //
    "#Y..o..#",              //
    "#GBIRP.#",              // row 14
    "########",              // floor
};

TEST(FieldTransforms, MirrorExchangesColumnsAndTwiceRestores) {
    constexpr Picture kMirrored = {
        "=IIIIII=", "=I....I=", "=.....R=", "#B.....#", "#......#", "#......#",
        "#......#", "#......#", "#......#", "#......#", "#......#", "#......#",
        "#....H.#", "#..o..Y#", "#.PRIBG#", "########",
    };
    Problem problem = WithField(kSample);
    RevField(problem);
    EXPECT_FIELD(problem, kMirrored);
    RevField(problem);
    EXPECT_FIELD(problem, kSample);
}

TEST(FieldTransforms, ShiftUpLosesRowTwoAndEmptiesBottomRow) {
    constexpr Picture kUp = {
        "=IIIIII=", "=I....I=", "=.....B=", "#......#", "#......#", "#......#",
        "#......#", "#......#", "#......#", "#......#", "#......#", "#.H....#",
        "#Y..o..#", "#GBIRP.#", "#......#", "########",
    };
    Problem problem = WithField(kSample);
    UpField(problem);
    EXPECT_FIELD(problem, kUp);
}

TEST(FieldTransforms, ShiftDownMovesRowTwoIntoViewAndLosesBottomRow) {
    constexpr Picture kDown = {
        "=IIIIII=", "=I....I=", "=......=", "#R.....#", "#.....B#", "#......#",
        "#......#", "#......#", "#......#", "#......#", "#......#", "#......#",
        "#......#", "#.H....#", "#Y..o..#", "########",
    };
    Problem problem = WithField(kSample);
    DownField(problem);
    EXPECT_FIELD(problem, kDown);
}

TEST(FieldTransforms, ShiftLeftAndRightMoveColumnsAndEmptyTheEdge) {
    constexpr Picture kLeft = {
        "=IIIIII=", "=I....I=", "=......=", "#....B.#", "#......#", "#......#",
        "#......#", "#......#", "#......#", "#......#", "#......#", "#......#",
        "#H.....#", "#..o...#", "#BIRP..#", "########",
    };
    constexpr Picture kRight = {
        "=IIIIII=", "=I....I=", "=.R....=", "#......#", "#......#", "#......#",
        "#......#", "#......#", "#......#", "#......#", "#......#", "#......#",
        "#..H...#", "#.Y..o.#", "#.GBIRP#", "########",
    };
    Problem left = WithField(kSample);
    LeftField(left);
    EXPECT_FIELD(left, kLeft);
    Problem right = WithField(kSample);
    RightField(right);
    EXPECT_FIELD(right, kRight);
}

TEST(FieldTransforms, RoundTripsRestoreAllButTheEmptiedEdge) {
    // Up then down: rows 3..14 come back, row 2 is empty.
    constexpr Picture kUpDown = {
        "=IIIIII=", "=I....I=", "=......=", "#.....B#", "#......#", "#......#",
        "#......#", "#......#", "#......#", "#......#", "#......#", "#......#",
        "#.H....#", "#Y..o..#", "#GBIRP.#", "########",
    };
    Problem problem = WithField(kSample);
    UpField(problem);
    DownField(problem);
    EXPECT_FIELD(problem, kUpDown);

    // Left then right: columns 2..6 come back, column 1 is empty.
    constexpr Picture kLeftRight = {
        "=IIIIII=", "=I....I=", "=......=", "#.....B#", "#......#", "#......#",
        "#......#", "#......#", "#......#", "#......#", "#......#", "#......#",
        "#.H....#", "#...o..#", "#.BIRP.#", "########",
    };
    problem = WithField(kSample);
    LeftField(problem);
    RightField(problem);
    EXPECT_FIELD(problem, kLeftRight);
}

TEST(FieldTransforms, FullPlayingAreaNeverSpillsIntoWallsFloorOrTopRows) {
    // Every playing cell occupied, the frame marked with codes that differ from its
    // neighbours, so any read or write outside columns 1..6 of rows 2..14 shows.
    constexpr Picture kFull = {
        "=......=", "=......=", "=oooooo=", "#RRRRRR#", "#BBBBBB#", "#YYYYYY#",
        "#GGGGGG#", "#PPPPPP#", "#oooooo#", "#......#", "#.H....#", "#IIIIII#",
        "#RRRRRR#", "#BBBBBB#", "#YYYYYY#", "########",
    };
    for (auto transform : {RevField, UpField, DownField, LeftField, RightField}) {
        Problem problem = WithField(kFull);
        transform(problem);
        const Problem before = WithField(kFull);
        for (int row = 0; row < kFieldRows; ++row) {
            for (int column = 0; column < kFieldColumns; ++column) {
                const bool playing = row >= kFirstEditableRow && row <= kLastVisibleRow &&
                                     column >= kFirstPlayColumn && column <= kLastPlayColumn;
                if (playing)
                    continue;
                const int index = FieldIndex(row, column);
                EXPECT_EQ(problem.Field[index], before.Field[index])
                    << "row " << row << " column " << column;
            }
        }
        problem.Field = before.Field;
        EXPECT_EQ(problem, before);  // no other member changed
    }
}

}  // namespace
}  // namespace zeka

#include "core/transforms.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "core/model.h"
#include "fieldpicture.h"

namespace zeka {
namespace {

// A whole field, 16 rows of 8 cells, top row first (fieldpicture.h).
using Picture = test::WholePicture;

// A blank problem with the given field; next pairs and counts are set to odd values so
// that a transform touching them shows.
Problem WithField(const Picture& picture) {
    ProblemSet set;
    InitProblemSet(set);
    Problem problem = set[1];
    test::PaintWholeField(problem, picture);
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
// clang-format off
constexpr Picture kSample = {
    "=IIIIII=",  // row 0
    "=I....I=",
    "=R.....=",  // row 2 (hidden)
    "#.....B#",  // row 3
    "#......#",
    "#......#",
    "#......#",
    "#......#",
    "#......#",
    "#......#",
    "#......#",
    "#......#",
    "#.H....#",
    "#Y..o..#",
    "#GBIRP.#",  // row 14
    "########",  // floor
};
// clang-format on

TEST(FieldTransforms, MirrorExchangesColumnsAndTwiceRestores) {
    // clang-format off
    constexpr Picture kMirrored = {
        "=IIIIII=",  // row 0
        "=I....I=",
        "=.....R=",  // row 2 (hidden)
        "#B.....#",  // row 3
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#....H.#",
        "#..o..Y#",
        "#.PRIBG#",  // row 14
        "########",  // floor
    };
    // clang-format on
    Problem problem = WithField(kSample);
    RevField(problem);
    EXPECT_FIELD(problem, kMirrored);
    RevField(problem);
    EXPECT_FIELD(problem, kSample);
}

TEST(FieldTransforms, ShiftUpLosesRowTwoAndEmptiesBottomRow) {
    // clang-format off
    constexpr Picture kUp = {
        "=IIIIII=",  // row 0
        "=I....I=",
        "=.....B=",  // row 2 (hidden)
        "#......#",  // row 3
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#.H....#",
        "#Y..o..#",
        "#GBIRP.#",
        "#......#",  // row 14
        "########",  // floor
    };
    // clang-format on
    Problem problem = WithField(kSample);
    UpField(problem);
    EXPECT_FIELD(problem, kUp);
}

TEST(FieldTransforms, ShiftDownMovesRowTwoIntoViewAndLosesBottomRow) {
    // clang-format off
    constexpr Picture kDown = {
        "=IIIIII=",  // row 0
        "=I....I=",
        "=......=",  // row 2 (hidden)
        "#R.....#",  // row 3
        "#.....B#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#.H....#",
        "#Y..o..#",  // row 14
        "########",  // floor
    };
    // clang-format on
    Problem problem = WithField(kSample);
    DownField(problem);
    EXPECT_FIELD(problem, kDown);
}

TEST(FieldTransforms, ShiftLeftAndRightMoveColumnsAndEmptyTheEdge) {
    // clang-format off
    constexpr Picture kLeft = {
        "=IIIIII=",  // row 0
        "=I....I=",
        "=......=",  // row 2 (hidden)
        "#....B.#",  // row 3
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#H.....#",
        "#..o...#",
        "#BIRP..#",  // row 14
        "########",  // floor
    };
    // clang-format on
    // clang-format off
    constexpr Picture kRight = {
        "=IIIIII=",  // row 0
        "=I....I=",
        "=.R....=",  // row 2 (hidden)
        "#......#",  // row 3
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#..H...#",
        "#.Y..o.#",
        "#.GBIRP#",  // row 14
        "########",  // floor
    };
    // clang-format on
    Problem left = WithField(kSample);
    LeftField(left);
    EXPECT_FIELD(left, kLeft);
    Problem right = WithField(kSample);
    RightField(right);
    EXPECT_FIELD(right, kRight);
}

TEST(FieldTransforms, RoundTripsRestoreAllButTheEmptiedEdge) {
    // Up then down: rows 3..14 come back, row 2 is empty.
    // clang-format off
    constexpr Picture kUpDown = {
        "=IIIIII=",  // row 0
        "=I....I=",
        "=......=",  // row 2 (hidden)
        "#.....B#",  // row 3
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#.H....#",
        "#Y..o..#",
        "#GBIRP.#",  // row 14
        "########",  // floor
    };
    // clang-format on
    Problem problem = WithField(kSample);
    UpField(problem);
    DownField(problem);
    EXPECT_FIELD(problem, kUpDown);

    // Left then right: columns 2..6 come back, column 1 is empty.
    // clang-format off
    constexpr Picture kLeftRight = {
        "=IIIIII=",  // row 0
        "=I....I=",
        "=......=",  // row 2 (hidden)
        "#.....B#",  // row 3
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#......#",
        "#.H....#",
        "#...o..#",
        "#.BIRP.#",  // row 14
        "########",  // floor
    };
    // clang-format on
    problem = WithField(kSample);
    LeftField(problem);
    RightField(problem);
    EXPECT_FIELD(problem, kLeftRight);
}

TEST(FieldTransforms, FullPlayingAreaNeverSpillsIntoWallsFloorOrTopRows) {
    // Every playing cell occupied, the frame marked with codes that differ from its
    // neighbours, so any read or write outside columns 1..6 of rows 2..14 shows.
    // clang-format off
    constexpr Picture kFull = {
        "=......=",  // row 0
        "=......=",
        "=oooooo=",  // row 2 (hidden)
        "#RRRRRR#",  // row 3
        "#BBBBBB#",
        "#YYYYYY#",
        "#GGGGGG#",
        "#PPPPPP#",
        "#oooooo#",
        "#......#",
        "#.H....#",
        "#IIIIII#",
        "#RRRRRR#",
        "#BBBBBB#",
        "#YYYYYY#",  // row 14
        "########",  // floor
    };
    // clang-format on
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

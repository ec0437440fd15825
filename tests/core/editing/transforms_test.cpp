#include "core/transforms.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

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

// What a transform (or a sequence of them) does to kSample: the rows it changes, each as
// its six playing cells; every other row, and everything outside the playing area, stays.
struct TransformCase {
    const char* Name;
    std::vector<void (*)(Problem&)> Steps;
    std::map<int, std::string_view> ChangedRows;
};

const TransformCase kTransformCases[] = {
    {"mirror",
     {RevField},
     {{2, ".....R"}, {3, "B....."}, {12, "....H."}, {13, "..o..Y"}, {14, ".PRIBG"}}},
    {"mirror twice", {RevField, RevField}, {}},
    // Up loses row 2 and empties the bottom row.
    {"up",
     {UpField},
     {{2, ".....B"},
      {3, "......"},
      {11, ".H...."},
      {12, "Y..o.."},
      {13, "GBIRP."},
      {14, "......"}}},
    // Down brings row 2 into view, empties it and loses the bottom row.
    {"down",
     {DownField},
     {{2, "......"}, {3, "R....."}, {4, ".....B"}, {12, "......"}, {13, ".H...."}, {14, "Y..o.."}}},
    {"left",
     {LeftField},
     {{2, "......"}, {3, "....B."}, {12, "H....."}, {13, "..o..."}, {14, "BIRP.."}}},
    {"right",
     {RightField},
     {{2, ".R...."}, {3, "......"}, {12, "..H..."}, {13, ".Y..o."}, {14, ".GBIRP"}}},
    // Round trips restore everything but the edge that the first step emptied.
    {"up then down", {UpField, DownField}, {{2, "......"}}},
    {"left then right", {LeftField, RightField}, {{2, "......"}, {13, "...o.."}, {14, ".BIRP."}}},
};

TEST(FieldTransforms, EachTransformChangesOnlyItsRows) {
    for (const TransformCase& c : kTransformCases) {
        SCOPED_TRACE(c.Name);
        Problem problem = WithField(kSample);
        for (const auto step : c.Steps)
            step(problem);
        Problem expected = WithField(kSample);
        for (const auto& [row, cells] : c.ChangedRows) {
            for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
                expected.Field[FieldIndex(row, column)] =
                    test::PictureCode(cells[static_cast<std::size_t>(column - kFirstPlayColumn)]);
            }
        }
        EXPECT_EQ(problem, expected) << Show(problem);
    }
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

/*
 * Tests the field editor's pure helpers. AdvanceFieldCursor moves the cursor after a written cell,
 * and MoveFieldCursor moves it for arrow keys. FieldKey and NextKey map keys to actions, and
 * FieldCellAt and NextBlobAt map pixels to cells. The file also covers mouse button values, the
 * next-pair cursor rules and the random-colour toggles. The cases pin down the grid: the playing
 * area is columns 1 to 6 of rows 2 to 14, and every other cell is wall, floor or top rows.
 */
#include "core/editkeys.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace zeka {
namespace {

using D = InputDirection;

// ---- Field ----------------------------------------------------------------------------

struct AdvanceCase {
    // Used as the test-instance name, so it must hold only letters, digits and underscores.
    const char* Name;
    InputDirection InputDir;
    // 1 or -1: picks which neighbouring line comes next when the current line ends. For Right, -1
    // goes to the row above: {6, 7} becomes {1, 6}. Movement inside the line is set by InputDir
    // alone.
    int DirSign;
    FieldCursor From;
    FieldCursor To;
};

// The parameterised fixture adds nothing, so each AdvanceCase runs the single check below.
class AdvanceTest : public ::testing::TestWithParam<AdvanceCase> {};

TEST_P(AdvanceTest, MovesTheCursorAfterAWrittenCell) {
    const AdvanceCase& c = GetParam();
    EXPECT_EQ(AdvanceFieldCursor(c.From, c.InputDir, c.DirSign), c.To);
}

// The last argument names each instance after its case, so a failure reads as
// AdvanceTest.Cases/RightWithinRow rather than a bare index.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdvanceTest,
    ::testing::Values(
        // The four wrap-arounds at the ends of the playing area.
        AdvanceCase{"RightPlusLastCellToFirst", D::Right, 1, {6, 14}, {1, 2}},
        AdvanceCase{"LeftMinusFirstCellToLast", D::Left, -1, {1, 2}, {6, 14}},
        AdvanceCase{"DownPlusLastCellToFirst", D::Down, 1, {6, 14}, {1, 2}},
        AdvanceCase{"UpMinusFirstCellToLast", D::Up, -1, {1, 2}, {6, 14}},
        // Within a line, and onto the neighbouring line.
        AdvanceCase{"RightWithinRow", D::Right, 1, {3, 7}, {4, 7}},
        AdvanceCase{"RightEndOfRowGoesBelow", D::Right, 1, {6, 7}, {1, 8}},
        AdvanceCase{"RightEndOfRowMinusGoesAbove", D::Right, -1, {6, 7}, {1, 6}},
        AdvanceCase{"LeftEndOfRowGoesBelow", D::Left, 1, {1, 7}, {6, 8}},
        AdvanceCase{"LeftPlusLastCellToTop", D::Left, 1, {1, 14}, {6, 2}},
        AdvanceCase{"DownEndOfColumnGoesRight", D::Down, 1, {3, 14}, {4, 2}},
        AdvanceCase{"DownMinusEndOfColumnGoesLeft", D::Down, -1, {3, 14}, {2, 2}},
        AdvanceCase{"DownMinusFirstColumnWrapsToLast", D::Down, -1, {1, 14}, {6, 2}},
        AdvanceCase{"UpPlusTopOfColumnGoesRight", D::Up, 1, {3, 2}, {4, 14}},
        AdvanceCase{"UpPlusLastColumnWrapsToFirst", D::Up, 1, {6, 2}, {1, 14}},
        AdvanceCase{"StayKeepsTheCell", D::Stay, 1, {6, 14}, {6, 14}}),
    [](const auto& test) { return std::string(test.param.Name); });

// Typing 78 cells in any direction fills every cell of the playing area once and comes
// back to where it started.
TEST(AdvanceFieldCursor, EveryDirectionVisitsTheWholePlayingAreaOnce) {
    // 6 playing columns times 13 rows (2 to 14) gives 78 cells.
    constexpr int kCells = 6 * 13;
    // Stay is left out because it never moves, so it could not cover the area.
    for (const D inputDir : {D::Left, D::Right, D::Up, D::Down}) {
        for (int sign : {1, -1}) {
            const FieldCursor start{3, 9};
            FieldCursor cursor = start;
            std::set<std::pair<int, int>> seen;
            for (int i = 0; i < kCells; ++i) {
                // ASSERT ends this direction's loop at the first step that leaves the area, rather
                // than feeding a wall cell back in.
                ASSERT_TRUE(InPlayingArea(cursor.Column, cursor.Row));
                seen.insert({cursor.Column, cursor.Row});
                cursor = AdvanceFieldCursor(cursor, inputDir, sign);
            }
            // 78 distinct cells in 78 steps means no cell was typed twice.
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(kCells))
                << "direction " << static_cast<int>(inputDir) << " sign " << sign;
            // Returning to {3, 9} after exactly 78 steps shows the order is one closed cycle
            // through every cell.
            EXPECT_EQ(cursor, start)
                << "direction " << static_cast<int>(inputDir) << " sign " << sign;
        }
    }
}

// Unlike AdvanceFieldCursor, the arrows wrap inside their own line without changing row or column:
// left from column 1 lands on column 6 of the same row, and up from row 2 lands on row 14.
TEST(MoveFieldCursor, ArrowsWrapWithinTheSameRowOrColumn) {
    EXPECT_EQ(MoveFieldCursor({1, 5}, -1, 0), (FieldCursor{6, 5}));
    EXPECT_EQ(MoveFieldCursor({6, 5}, 1, 0), (FieldCursor{1, 5}));
    EXPECT_EQ(MoveFieldCursor({4, 2}, 0, -1), (FieldCursor{4, 14}));
    EXPECT_EQ(MoveFieldCursor({4, 14}, 0, 1), (FieldCursor{4, 2}));
    EXPECT_EQ(MoveFieldCursor({4, 9}, 0, 1), (FieldCursor{4, 10}));
}

// The digit and the letter of each pair give the same code, and space writes 0.
TEST(FieldKey, WritesTheCodeOfEachKey) {
    const std::pair<int, CellCode> writes[] = {
        {' ', 0}, {'1', 1}, {'R', 1},  {'2', 2},  {'B', 2},  {'3', 3},  {'Y', 3},
        {'4', 4}, {'G', 4}, {'5', 5},  {'P', 5},  {'6', 8},  {'J', 8},  {'O', 8},
        {'7', 9}, {'K', 9}, {'8', 10}, {'I', 10}, {'9', 15}, {'W', 15},
    };
    for (const auto& [key, code] : writes) {
        const FieldKeyAction action = FieldKey(key);
        // Printing the key as a character names the failing key in the message.
        EXPECT_EQ(action.Kind, FieldKeyKind::Write) << static_cast<char>(key);
        EXPECT_EQ(action.Code, code) << static_cast<char>(key);
    }
}

TEST(FieldKey, ArrowsAndNumericPadMoveOtherKeysDoNothing) {
    // Each arrow and its numeric-pad counterpart must give the same column and row step.
    const struct {
        int Key;
        int ColumnStep;
        int RowStep;
    } moves[] = {{VirtualKey::Left, -1, 0}, {VirtualKey::Numpad4, -1, 0},
                 {VirtualKey::Up, 0, -1},   {VirtualKey::Numpad8, 0, -1},
                 {VirtualKey::Right, 1, 0}, {VirtualKey::Numpad6, 1, 0},
                 {VirtualKey::Down, 0, 1},  {VirtualKey::Numpad2, 0, 1}};
    for (const auto& move : moves) {
        const FieldKeyAction action = FieldKey(move.Key);
        EXPECT_EQ(action.Kind, FieldKeyKind::Move) << move.Key;
        EXPECT_EQ(action.ColumnStep, move.ColumnStep) << move.Key;
        EXPECT_EQ(action.RowStep, move.RowStep) << move.Key;
    }
    // These three keys change the input direction or its sign instead of moving or writing.
    EXPECT_EQ(FieldKey(VirtualKey::PageUp).Kind, FieldKeyKind::DirectionUp);
    EXPECT_EQ(FieldKey(VirtualKey::PageDown).Kind, FieldKeyKind::DirectionDown);
    EXPECT_EQ(FieldKey(VirtualKey::Home).Kind, FieldKeyKind::FlipSign);
    // Numeric-pad digits other than the arrow ones, digit 0, unlisted letters and VirtualKey::None
    // must all give no action.
    for (int key :
         {VirtualKey::Numpad0 + 1, VirtualKey::Numpad0 + 5, VirtualKey::Numpad0 + 9,
          VirtualKey::Digit0 + 0, static_cast<int>('A'), static_cast<int>('Z'), VirtualKey::None}) {
        EXPECT_EQ(FieldKey(key).Kind, FieldKeyKind::None) << key;
    }
}

// Five PageUp steps from Right come back to Right, so the cycle has five entries: the four
// directions plus Stay, with Stay following Down.
TEST(InputDir, PageUpFiveTimesComesBackAndPageDownFromStayGivesDown) {
    InputDirection dir = InputDirection::Right;
    for (int i = 0; i < 5; ++i)
        dir = NextInputDir(dir);
    EXPECT_EQ(dir, InputDirection::Right);
    EXPECT_EQ(NextInputDir(InputDirection::Down), InputDirection::Stay);
    EXPECT_EQ(PreviousInputDir(InputDirection::Stay), InputDirection::Down);
}

// The pixel cases fit cells 16 pixels square: 17/16 = 1 and 32/16 = 2 give {1, 2}; 111/16 = 6 and
// 239/16 = 14 give {6, 14}.
TEST(FieldCellAt, MapsPixelsToCellsAndOnlyColumns1To6OfRows2To14AreEditable) {
    EXPECT_EQ(FieldCellAt(17, 32), (FieldCursor{1, 2}));
    EXPECT_EQ(FieldCellAt(111, 239), (FieldCursor{6, 14}));
    EXPECT_TRUE(InPlayingArea(1, 2));
    EXPECT_TRUE(InPlayingArea(6, 14));
    EXPECT_FALSE(InPlayingArea(0, 5));
    EXPECT_FALSE(InPlayingArea(7, 5));
    EXPECT_FALSE(InPlayingArea(3, 1));
    EXPECT_FALSE(InPlayingArea(3, 15));
    // A pointer dragged off the left edge lands in the wall column, never in column 1.
    const FieldCursor left = FieldCellAt(-5, 40);
    EXPECT_FALSE(InPlayingArea(left.Column, left.Row));
}

// Left is 1, right is 2, both together is 3 and middle is 4. Of the values checked, only 3 paints.
TEST(ButtonValue, LeftRightBothAndMiddle) {
    EXPECT_EQ(ButtonValue(true, false, false), 1);
    EXPECT_EQ(ButtonValue(false, true, false), 2);
    EXPECT_EQ(ButtonValue(true, true, false), 3);
    EXPECT_EQ(ButtonValue(false, false, true), 4);
    EXPECT_TRUE(PaintsWith(3));
    EXPECT_FALSE(PaintsWith(4));
    EXPECT_FALSE(PaintsWith(0));
    EXPECT_FALSE(PaintsWith(5));
}

// ---- Next pairs -----------------------------------------------------------------------

TEST(NextBlobAt, PairsAre16PixelsWideWith8PixelGaps) {
    // Each pair takes 16 pixels plus an 8-pixel gap, 24 in all. x = 183 is 7 * 24 + 15, the last
    // pixel of pair 7, and x = 184 falls in the gap. A first argument of 1 adds 8 to the pair: (1,
    // 168) gives pair 15. y from 0 to 15 is blob 0 and y from 16 to 31 is blob 1.
    EXPECT_EQ(NextBlobAt(0, 0, 0), (NextCursor{0, 0}));
    EXPECT_EQ(NextBlobAt(0, 15, 31), (NextCursor{0, 1}));
    EXPECT_FALSE(NextBlobAt(0, 16, 5));
    EXPECT_FALSE(NextBlobAt(0, 23, 5));
    EXPECT_EQ(NextBlobAt(0, 24, 16), (NextCursor{1, 1}));
    EXPECT_EQ(NextBlobAt(0, 183, 0), (NextCursor{7, 0}));
    EXPECT_EQ(NextBlobAt(1, 168, 20), (NextCursor{15, 1}));
    EXPECT_EQ(NextBlobAt(1, 0, 0), (NextCursor{8, 0}));
    EXPECT_FALSE(NextBlobAt(0, 184, 0));
    EXPECT_FALSE(NextBlobAt(0, 5, 32));
    EXPECT_FALSE(NextBlobAt(0, -1, 0));
    EXPECT_FALSE(NextBlobAt(0, 5, -1));
}

// Colours 1 to 5 paint as themselves, blank paints the random code, and garbage, hard, iron and
// wall codes give no code at all.
TEST(NextPaintCode, ColoursAsTheyAreEmptyAsRandomOthersNothing) {
    for (CellCode c = 1; c <= 5; ++c)
        EXPECT_EQ(NextPaintCode(c), c);
    EXPECT_EQ(NextPaintCode(Cell::Blank), Cell::Random);
    for (CellCode c : {Cell::Garbage, Cell::Hard, Cell::Iron, Cell::WallInner})
        EXPECT_FALSE(NextPaintCode(c)) << c;
}

// Here space and '6' both write 6, whereas in the field space writes 0. Up and down switch between
// the two blobs of a pair.
TEST(NextKey, WritesAndMoves) {
    const std::pair<int, CellCode> writes[] = {{' ', 6}, {'6', 6}, {'1', 1}, {'R', 1},
                                               {'2', 2}, {'B', 2}, {'3', 3}, {'Y', 3},
                                               {'4', 4}, {'G', 4}, {'5', 5}, {'P', 5}};
    for (const auto& [key, code] : writes) {
        EXPECT_EQ(NextKey(key).Kind, NextKeyKind::Write) << static_cast<char>(key);
        EXPECT_EQ(NextKey(key).Code, code) << static_cast<char>(key);
    }
    EXPECT_EQ(NextKey(VirtualKey::Left).Kind, NextKeyKind::PreviousPair);
    EXPECT_EQ(NextKey(VirtualKey::Numpad4).Kind, NextKeyKind::PreviousPair);
    EXPECT_EQ(NextKey(VirtualKey::Right).Kind, NextKeyKind::NextPair);
    EXPECT_EQ(NextKey(VirtualKey::Numpad6).Kind, NextKeyKind::NextPair);
    for (int key : {VirtualKey::Up, VirtualKey::Down, VirtualKey::Numpad8, VirtualKey::Numpad2})
        EXPECT_EQ(NextKey(key).Kind, NextKeyKind::OtherBlob) << key;
    // Field-only codes and the direction keys mean nothing here.
    for (int key : {static_cast<int>('7'), static_cast<int>('O'), static_cast<int>('W'),
                    VirtualKey::PageUp, VirtualKey::Home, VirtualKey::Numpad0 + 1}) {
        EXPECT_EQ(NextKey(key).Kind, NextKeyKind::None) << key;
    }
}

// AdvanceNextCursor fills blob 0 and then blob 1 of a pair before moving on, and wraps after the
// last editable pair: with 3 pairs, {2, 1} goes to {0, 0}. MoveNextCursor wraps pairs too but
// keeps the blob: NextPair from {2, 1} gives {0, 1}.
TEST(NextCursorRules, AdvanceFillsFirstThenSecondBlobAndWrapsAtTheEditablePairs) {
    EXPECT_EQ(AdvanceNextCursor({0, 0}, 16), (NextCursor{0, 1}));
    EXPECT_EQ(AdvanceNextCursor({0, 1}, 16), (NextCursor{1, 0}));
    EXPECT_EQ(AdvanceNextCursor({2, 1}, 3), (NextCursor{0, 0}));
    EXPECT_EQ(AdvanceNextCursor({15, 1}, 16), (NextCursor{0, 0}));

    EXPECT_EQ(MoveNextCursor({2, 1}, NextKeyKind::NextPair, 3), (NextCursor{0, 1}));
    EXPECT_EQ(MoveNextCursor({0, 0}, NextKeyKind::PreviousPair, 3), (NextCursor{2, 0}));
    EXPECT_EQ(MoveNextCursor({1, 0}, NextKeyKind::OtherBlob, 3), (NextCursor{1, 1}));
    EXPECT_EQ(MoveNextCursor({1, 1}, NextKeyKind::OtherBlob, 3), (NextCursor{1, 0}));
    EXPECT_EQ(MoveNextCursor({1, 1}, NextKeyKind::None, 3), (NextCursor{1, 1}));
}

// EditablePairs clamps its input to 0 to 16. KeepNextCursorEditable lowers the pair to the last
// editable one and keeps the blob, so {10, 1} with 3 pairs becomes {2, 1}. With 0 editable pairs
// it leaves the cursor alone.
TEST(NextCursorRules, ACursorBeyondALoweredLimitComesBackToTheLastEditablePair) {
    EXPECT_EQ(EditablePairs(255), 16);
    EXPECT_EQ(EditablePairs(3), 3);
    EXPECT_EQ(EditablePairs(0), 0);
    EXPECT_EQ(EditablePairs(-4), 0);
    EXPECT_EQ(KeepNextCursorEditable({10, 1}, 3), (NextCursor{2, 1}));
    EXPECT_EQ(KeepNextCursorEditable({1, 1}, 3), (NextCursor{1, 1}));
    EXPECT_EQ(KeepNextCursorEditable({10, 0}, 0), (NextCursor{10, 0}));
}

// ---- Random colours -------------------------------------------------------------------

TEST(RandomCellAt, FiveCellsWithGaps) {
    // This uses the same 16-plus-8 layout over five cells: 96 + 15 = 111 is the last pixel of cell
    // 4 (4 * 24 = 96), and 112 lies past it.
    EXPECT_EQ(RandomCellAt(0), 0);
    EXPECT_EQ(RandomCellAt(15), 0);
    EXPECT_FALSE(RandomCellAt(16));
    EXPECT_FALSE(RandomCellAt(23));
    EXPECT_EQ(RandomCellAt(24), 1);
    EXPECT_EQ(RandomCellAt(96 + 15), 4);
    EXPECT_FALSE(RandomCellAt(112));
    EXPECT_FALSE(RandomCellAt(-1));
}

// Trace: {T,F,T,F,F} becomes {T,T,T,F,F} when 1 is toggled, then {F,T,T,F,F} when 0 is toggled,
// then {F,F,T,F,F} when 1 is toggled again. Toggling 2 is then refused, because it is the only
// colour left.
TEST(ToggleRandomColour, SwitchesAColourButNeverTheLastAllowedOne) {
    Problem problem;
    problem.RandomCol = {true, false, true, false, false};
    ToggleRandomColour(problem, 1);
    EXPECT_EQ(problem.RandomCol, (std::array<bool, 5>{true, true, true, false, false}));
    ToggleRandomColour(problem, 0);
    ToggleRandomColour(problem, 1);
    EXPECT_EQ(problem.RandomCol, (std::array<bool, 5>{false, false, true, false, false}));
    ToggleRandomColour(problem, 2);  // the only allowed colour stays allowed
    EXPECT_EQ(problem.RandomCol, (std::array<bool, 5>{false, false, true, false, false}));
}

}  // namespace
}  // namespace zeka

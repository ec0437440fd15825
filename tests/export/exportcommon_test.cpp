/*
 * Pins the rules every exporter shares: how a requested problem range is clamped and put in order,
 * how the progress percentage rounds, how the progress label is spaced, which caption belongs to
 * each cell code and which display entries are hidden, and how the text and HTML loaders replace
 * stored values that fall outside their ranges. Each test calls one function directly on
 * hand-built inputs and compares with literal results, so any change to one of these rules fails a
 * named case.
 */
#include <gtest/gtest.h>

#include <climits>

#include "export/exportcommon.h"
#include "export/htmlexport.h"
#include "export/textexport.h"

namespace zeka {
namespace {

TEST(ExportRange, OutOfBoundsAndReversedRangesAreCorrected) {
    struct Case {
        int First, Last;
        ExportRange Expected;
    };
    // Problems run from 1 to 100: a first above the last shrinks the range to the first alone
    // (50..10 gives 50..50), and a first above 100 pins both ends to 100 (150..0 gives 100..100).
    const Case cases[] = {
        {0, 0, {1, 1}},  {50, 10, {50, 50}},   {95, 300, {95, 100}},   {1, 100, {1, 100}},
        {-7, 3, {1, 3}}, {150, 0, {100, 100}}, {100, 100, {100, 100}}, {INT_MIN, INT_MAX, {1, 100}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CorrectExportRange(c.First, c.Last), c.Expected) << c.First << ".." << c.Last;
    }
    // Total counts both ends, so 95..100 gives 6 and a corrected one-problem range gives 1.
    EXPECT_EQ(CorrectExportRange(0, 0).Total(), 1);
    EXPECT_EQ(CorrectExportRange(50, 10).Total(), 1);
    EXPECT_EQ(CorrectExportRange(95, 300).Total(), 6);
}

TEST(ExportProgress, PercentagesOfEightRoundHalvesToEven) {
    // Each value is written*100/8, rounded to the nearest with ties going to the even number: 1/8
    // is 12.5 and gives 12, 3/8 is 37.5 and gives 38, 5/8 is 62.5 and gives 62.
    const int expected[] = {12, 25, 38, 50, 62, 75, 88, 100};
    for (int written = 1; written <= 8; ++written) {
        EXPECT_EQ(ProgressPercent(written, 8), expected[written - 1]) << written;
    }
    EXPECT_EQ(ProgressPercent(1, 200), 0);  // 0.5 goes to 0
    EXPECT_EQ(ProgressPercent(3, 200), 2);  // 1.5 goes to 2
    EXPECT_EQ(ProgressPercent(1, 3), 33);
    EXPECT_EQ(ProgressPercent(2, 3), 67);
}

TEST(ExportProgress, LabelShowsCountTotalAndPercentage) {
    // The total and the percentage each get a leading blank and the count does not, so 5 of 10
    // reads "5/ 10 ( 50%)".
    EXPECT_EQ(ProgressLabel(0, 10), "0/ 10 ( 0%)");
    EXPECT_EQ(ProgressLabel(5, 10), "5/ 10 ( 50%)");
    EXPECT_EQ(ProgressLabel(6, 6), "6/ 6 ( 100%)");
}

TEST(ExportCaptions, CellAndFrameCaptionsFollowTheCellCodes) {
    EXPECT_EQ(kCellCaptions[Cell::Blank], "空白");
    EXPECT_EQ(kCellCaptions[Cell::Random], "？マーク");
    EXPECT_EQ(kCellCaptions[Cell::Garbage], "おじゃま");
    EXPECT_EQ(kCellCaptions[Cell::HardHit], "13.1発");
    EXPECT_EQ(kCellCaptions[Cell::WallInner], "壁(画面内)");
    EXPECT_EQ(kCellCaptions[Cell::RandomOff], "出ない");
    EXPECT_EQ(kFrameCaptions[4], "右下");
    for (int index = 0; index < kDisplayTexts; ++index) {
        // Exactly four display entries are hidden, indexes 7, 11, 12 and 13; every other index
        // below kDisplayTexts is shown.
        const bool hidden = index == 7 || index == 11 || index == 12 || index == 13;
        EXPECT_EQ(IsHiddenCellEntry(index), hidden) << index;
    }
}

TEST(TextExportLoadRules, ValuesOutsideTheirRangesAreReplaced) {
    TextExportSettings settings;
    // The replacements are fixed for each field rather than clamped: CheckColumnGuide 5 becomes 1,
    // but CheckLG 2 becomes 0, and OptionInv 7 becomes 3.
    settings.OptionF = 2;
    settings.OptionInv = 7;
    settings.CheckColumnGuide = 5;
    settings.CheckNoLineGuide = -1;
    settings.CheckLG[0] = 2;
    settings.CheckLG[14] = 1;
    settings.TextQ = {300, -4};
    settings.TextP[0] = "・";
    ApplyTextExportLoadRules(settings);
    EXPECT_EQ(settings.OptionF, 0);
    EXPECT_EQ(settings.OptionInv, 3);
    EXPECT_EQ(settings.CheckColumnGuide, 1);
    EXPECT_EQ(settings.CheckNoLineGuide, 0);
    EXPECT_EQ(settings.CheckLG[0], 0);
    EXPECT_EQ(settings.CheckLG[14], 1);
    EXPECT_EQ(settings.TextQ, (std::array<int, 2>{300, -4}));  // the range is corrected at export
    EXPECT_EQ(settings.TextP[0], "・");

    // Values already in range must come through untouched, which is checked by comparing the whole
    // settings after the rules run on a copy.
    TextExportSettings inRange;
    inRange.OptionF = 1;
    inRange.OptionInv = 2;
    inRange.CheckColumnGuide = 0;
    inRange.CheckNoLineGuide = 1;
    TextExportSettings copy = inRange;
    ApplyTextExportLoadRules(copy);
    EXPECT_EQ(copy, inRange);
}

TEST(HtmlExportLoadRules, ValuesOutsideTheirRangesAreReplaced) {
    HtmlExportSettings settings;
    settings.OptionLG = 5;
    settings.OptionCG = 5;
    settings.OptionF = 3;
    settings.OptionInv = -1;
    settings.CheckLG[3] = 9;
    // A size outside its range becomes 3, whether it is 7 or -1, while 4 is kept; names and
    // colours lose their trailing blanks.
    settings.ComboSize = {7, -1, 4};
    settings.CheckSep = 2;
    settings.TextFileName = "out.html  ";
    settings.TextLGImg = "dan??.gif ";
    settings.ComboCol[1] = "Red   ";
    ApplyHtmlExportLoadRules(settings);
    EXPECT_EQ(settings.OptionLG, 0);
    EXPECT_EQ(settings.OptionCG, 1);
    EXPECT_EQ(settings.OptionF, 0);
    EXPECT_EQ(settings.OptionInv, 3);
    EXPECT_EQ(settings.CheckLG[3], 0);
    EXPECT_EQ(settings.ComboSize, (std::array<std::int16_t, 3>{3, 3, 4}));
    EXPECT_EQ(settings.CheckSep, 1);
    EXPECT_EQ(settings.TextFileName, "out.html");
    EXPECT_EQ(settings.TextLGImg, "dan??.gif");
    EXPECT_EQ(settings.ComboCol[1], "Red");
}

// A default-constructed settings object comes out with CheckSep 1, while OptionCG 0 and the zero
// sizes are kept.
TEST(HtmlExportLoadRules, StartingValuesKeepTheSeparatorOn) {
    HtmlExportSettings settings;
    ApplyHtmlExportLoadRules(settings);
    EXPECT_EQ(settings.CheckSep, 1);
    EXPECT_EQ(settings.OptionCG, 0);
    EXPECT_EQ(settings.ComboSize, (std::array<std::int16_t, 3>{0, 0, 0}));
}

}  // namespace
}  // namespace zeka

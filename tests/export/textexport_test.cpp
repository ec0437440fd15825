/*
 * Checks the plain-text export of problems. TextExportBlock turns one problem of a set into
 * Shift-JIS lines: heading, conditions, planned and random pairs, and the field drawn from the top
 * row down between walls and floor, with optional guides. RunTextExport writes a range of such
 * blocks to one file. Each test starts from Options(), changes a few settings and compares whole
 * lines, found by position or, through FieldLines, from the "初期画面" heading on. The file tests
 * check the range, the order of blocks, and that a failed open or write is reported without a new
 * or cut-short file.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "core/sjis.h"
#include "export/textexport.h"
#include "exportfixture.h"

namespace zeka {
namespace {

using test::Lines;
using test::SampleSet;
using test::Sjis;

// Display texts by cell code, one full-width character each; frame texts for OptionF 1.
TextExportSettings Options() {
    TextExportSettings options;
    // Indexed by cell code, so each entry's position is the code it draws; later tests overwrite
    // single entries through Cell constants.
    options.TextP = {"・", "赤", "青", "黄", "緑", "紫", "？", "",  "邪",
                     "固", "鉄", "",   "",   "",   "外", "壁", "○", "×"};
    // With OptionF 1 the first text is the side wall, the second the wall beside row 13, and the
    // last three the floor's fill, left corner and right corner.
    options.TextFC = {"｜", "：", "－", "＋", "＊"};
    return options;
}

TEST(TextExport, BlockMatchesTheHandWrittenLayout) {
    TextExportSettings options = Options();
    // OptionInv 1 adds row 13 above the field, drawn between "外" walls.
    options.OptionInv = 1;
    // Adds the full-width "ＡＢＣＤＥＦ" line under the floor.
    options.CheckColumnGuide = 1;
    // Only flagged rows get a number in the two-character label column; the others get two spaces.
    options.CheckLG[0] = 1;   // row 1
    options.CheckLG[12] = 1;  // row 13
    // Written here as text and turned into Shift-JIS by Sjis for the comparison; every line ends
    // in CR LF, and the block ends with two empty lines.
    const std::string expected =
        "もんだい 2\r\n"
        "\r\n"
        "条件\t 5連鎖すべし\r\n"
        "最短\t3手\r\n"
        "制限\t3手\r\n"
        "ヒント\t赤を先に\r\n"
        "\r\n"
        "予定ぬぺ\r\n"
        "    1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 \r\n"
        "上 赤 黄 緑 \r\n"
        "下 青 黄 ？ \r\n"
        "\r\n"
        "ランダムぬぺ\r\n"
        "赤 青 黄 緑 紫 \r\n"
        "○ ○ × × × \r\n"
        "\r\n"
        "初期画面\r\n"
        "13外・・緑・・・外\r\n"
        "  壁・・・・・・壁\r\n"  // row 12
        "  壁・・・・・・壁\r\n"
        "  壁・・・・・・壁\r\n"
        "  壁・・・・・・壁\r\n"
        "  壁・・・・・・壁\r\n"
        "  壁・・・・・・壁\r\n"
        "  壁・・・・・・壁\r\n"
        "  壁・・・・・・壁\r\n"
        "  壁・・・・・・壁\r\n"
        "  壁・・・・・・壁\r\n"  // row 3
        "  壁・・赤・・・壁\r\n"
        " 1壁赤赤青青黄・壁\r\n"
        "  壁壁壁壁壁壁壁壁\r\n"
        "    ＡＢＣＤＥＦ  \r\n"
        "\r\n"
        "\r\n";
    // Problem number 2 of the sample set, with default rules.
    const std::string block = TextExportBlock(SampleSet(), 2, RuleSet{}, options);
    EXPECT_EQ(block, Sjis(expected));
    // The same start in raw Shift-JIS bytes: "もんだい 2", CR LF, CR LF, "条件", tab.
    EXPECT_EQ(block.substr(0, 19),
              "\x82\xE0\x82\xF1\x82\xBE\x82\xA2\x20\x32\r\n\r\n\x8F\xF0\x8C\x8F\t");
}

// The field part of a block: from the heading "初期画面" to the end.
std::vector<std::string> FieldLines(const TextExportSettings& options,
                                    const RuleSet& rules = RuleSet{}) {
    const std::vector<std::string> lines = Lines(TextExportBlock(SampleSet(), 2, rules, options));
    // If the heading is missing, find returns end and the result is an empty vector, so the
    // ASSERT_EQ size checks fail rather than index past the end.
    auto heading = std::find(lines.begin(), lines.end(), "初期画面");
    return {heading, lines.end()};
}

TEST(TextExport, HiddenRowsFollowOptionInvAndRowsFourteenAndFifteenStayBlank) {
    TextExportSettings options = Options();
    // OptionInv 0: heading, rows 12..1, floor, two empty lines.
    std::vector<std::string> lines = FieldLines(options);
    // 16 lines: heading, rows 12 down to 1, floor, and two empty lines.
    ASSERT_EQ(lines.size(), 1u + 12 + 1 + 2);
    EXPECT_EQ(lines[1], "  壁・・・・・・壁");
    options.OptionInv = 3;
    lines = FieldLines(options);
    // OptionInv 3 adds rows 15, 14 and 13, so 19 lines, all three hidden rows walled with "外".
    ASSERT_EQ(lines.size(), 1u + 15 + 1 + 2);
    EXPECT_EQ(lines[1], "  外・・・・・・外");  // row 15
    EXPECT_EQ(lines[2], "  外・・・・・・外");  // row 14
    EXPECT_EQ(lines[3], "  外・・緑・・・外");  // row 13
    EXPECT_EQ(lines[4], "  壁・・・・・・壁");  // row 12
}

TEST(TextExport, NoLineGuideRemovesTheLabelColumnEverywhere) {
    TextExportSettings options = Options();
    options.CheckNoLineGuide = 1;
    options.CheckColumnGuide = 1;
    options.CheckLG.fill(1);
    const std::vector<std::string> lines = FieldLines(options);
    // No row 13 (OptionInv 0), but the column guide adds one line: 1 + 12 + floor + guide + 2
    // empty lines = 17.
    ASSERT_EQ(lines.size(), 1u + 12 + 2 + 2);
    EXPECT_EQ(lines[1], "壁・・・・・・壁");
    EXPECT_EQ(lines[12], "壁赤赤青青黄・壁");
    EXPECT_EQ(lines[13], "壁壁壁壁壁壁壁壁");
    // Without labels the guide keeps only the two spaces under the left wall.
    EXPECT_EQ(lines[14], "  ＡＢＣＤＥＦ  ");
}

TEST(TextExport, FrameTextsReplaceTheWallsWithOptionF1) {
    TextExportSettings options = Options();
    options.OptionF = 1;
    options.OptionInv = 1;
    const std::vector<std::string> lines = FieldLines(options);
    EXPECT_EQ(lines[1], "  ：・・緑・・・：");   // row 13
    EXPECT_EQ(lines[2], "  ｜・・・・・・｜");   // row 12
    EXPECT_EQ(lines[13], "  ｜赤赤青青黄・｜");  // row 1
    EXPECT_EQ(lines[14], "  ＋－－－－－－＊");  // floor
    EXPECT_EQ(lines[15], "");
}

// An empty text writes nothing in its place, but the space that follows each pair entry stays.
TEST(TextExport, EmptyDisplayTextsLeaveTheirPlacesEmpty) {
    TextExportSettings options = Options();
    options.TextP[Cell::Blank] = "";
    options.TextP[Cell::Yellow] = "";
    options.TextP[Cell::RandomOff] = "";
    const std::vector<std::string> lines =
        Lines(TextExportBlock(SampleSet(), 2, RuleSet{}, options));
    EXPECT_EQ(lines[9], "上 赤  緑 ");
    EXPECT_EQ(lines[13], "赤 青  緑 紫 ");
    // The three "×" marks vanish, leaving their three spaces and the last separator.
    EXPECT_EQ(lines[14], "○ ○    ");
    // Blank and yellow cells write nothing, so row 1 is two cells narrower.
    EXPECT_EQ(lines[lines.size() - 4], "  壁赤赤青青壁");  // row 1
}

TEST(TextExport, LimitAndNextLimitRule) {
    ProblemSet set = SampleSet();
    // A limit of 255 prints "なし" and fills the pair list out to sixteen entries.
    set[2].Limit = 255;
    RuleSet rules;
    std::vector<std::string> lines = Lines(TextExportBlock(set, 2, rules, Options()));
    EXPECT_EQ(lines[4], "制限\tなし");
    EXPECT_EQ(lines[9], "上 赤 黄 緑 " + test::Repeat("青 ", 13));
    set[2].Limit = 20;  // still at most sixteen pairs
    lines = Lines(TextExportBlock(set, 2, rules, Options()));
    EXPECT_EQ(lines[4], "制限\t20手");
    EXPECT_EQ(lines[10], "下 青 黄 ？ " + test::Repeat("赤 ", 13));
    // Without the next-limit rule the "制限" line is left out, so every later line moves up by one.
    rules.NextLimit = false;
    lines = Lines(TextExportBlock(set, 2, rules, Options()));
    EXPECT_EQ(lines[3], "最短\t3手");
    EXPECT_EQ(lines[4], "ヒント\t赤を先に");
    EXPECT_EQ(lines[8], "上 赤 黄 緑 " + test::Repeat("青 ", 13));
}

TEST(TextExport, CodesOutsideTheTableAreDrawnAsBlank) {
    ProblemSet set = SampleSet();
    // An out-of-range code in the field and a negative pair code both draw the blank text "・".
    set[2].Field[static_cast<std::size_t>(FieldIndex(14, 6))] = 99;  // row 1, column 6
    set[2].Next[0] = -3;
    const std::vector<std::string> lines = Lines(TextExportBlock(set, 2, RuleSet{}, Options()));
    EXPECT_EQ(lines[9], "上 ・ 黄 緑 ");
    EXPECT_EQ(lines[lines.size() - 4], "  壁赤赤青青黄・壁");
}

TEST(TextExport, FileHoldsTheCorrectedRangeInOrder) {
    test::TempDir dir;
    TextExportSettings options = Options();
    options.TextFileName = dir.File("out.txt");
    // Problems 95 to 300 are asked for; the output stops at 100, so the end is cut to the problems
    // that exist.
    options.TextQ = {95, 300};
    ASSERT_FALSE(RunTextExport(test::StartUpSet(), RuleSet{}, options));
    const std::string bytes = test::ReadAll(options.TextFileName);
    std::vector<std::string> headings;
    for (const std::string& line : Lines(bytes)) {
        if (line.rfind("もんだい ", 0) == 0)
            headings.push_back(line);
    }
    EXPECT_EQ(headings, (std::vector<std::string>{"もんだい 95", "もんだい 96", "もんだい 97",
                                                  "もんだい 98", "もんだい 99", "もんだい 100"}));
    // 13 bytes: eight for the four kana, the space, "95", and CR LF.
    EXPECT_EQ(bytes.substr(0, 13), Sjis("もんだい 95\r\n"));    // nothing before the first block
    EXPECT_EQ(bytes.substr(bytes.size() - 6), "\r\n\r\n\r\n");  // floor, then two empty lines
    // Only the target file remains, with no working file beside it.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"out.txt"});

    // With the start after the end, the file holds block 50 alone.
    options.TextQ = {50, 10};
    ASSERT_FALSE(RunTextExport(test::StartUpSet(), RuleSet{}, options));
    EXPECT_EQ(test::ReadAll(options.TextFileName),
              TextExportBlock(test::StartUpSet(), 50, RuleSet{}, options));
}

TEST(TextExport, UnusableOutputPathIsReportedAndLeavesNoFile) {
    test::TempDir dir;
    TextExportSettings options = Options();
    // A name under a missing folder, an empty name, and dir.File("").
    for (const std::string& path : {dir.File("missing/out.txt"), std::string(), dir.File("")}) {
        options.TextFileName = path;
        const std::optional<FileError> error =
            RunTextExport(test::StartUpSet(), RuleSet{}, options);
        ASSERT_TRUE(error) << path;
        EXPECT_NE(error->Number, 0);
        EXPECT_FALSE(error->Description.empty());
    }
    EXPECT_TRUE(dir.Names().empty());
}

// A write that fails part way (the file-size limit stands in for a full disk) must be
// reported, and must leave neither a truncated export nor a temporary file behind.
TEST(TextExport, FailedWriteKeepsThePreviousFile) {
    // 100 blocks need far more than the 4096-byte limit set below, so the write fails part way.
    test::TempDir dir;
    TextExportSettings options = Options();
    options.TextFileName = dir.File("out.txt");
    options.TextQ = {1, 100};
    test::WriteAll(options.TextFileName, "previous");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the test
    // process.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::optional<FileError> error = RunTextExport(test::StartUpSet(), RuleSet{}, options);
    // The limit and handler are restored before any ASSERT can return early, so a failure here
    // cannot leave the process limited.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Number, EFBIG);
    // The earlier content is unchanged, so the export did not write over the file in place.
    EXPECT_EQ(test::ReadAll(options.TextFileName), "previous");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"out.txt"});
}

}  // namespace
}  // namespace zeka

/*
 * Checks the HTML writer from a single block up to the whole page on disk. Most tests build their
 * settings from Options, export problem 2 of the sample set, and compare either the exact
 * Shift-JIS bytes or the UTF-8 lines that Lines returns, finding field rows by their position from
 * the heading or from the end. The page tests run RunHtmlExport into a temporary folder. They
 * check the progress calls, check that the file equals BuildHtmlExport, and check that a missing
 * folder or a capped file size leaves no file behind.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <utility>

#include "export/htmlexport.h"
#include "exportfixture.h"

namespace zeka {
namespace {

using test::Lines;
using test::Repeat;
using test::SampleSet;
using test::Sjis;

// Gives each display entry a short image name, leaving entries 7, 11, 12 and 13 empty because
// those cells are hidden; the last two names become the on and off marks of the random-colour row.
// Every kind starts at the default size with no colour, and OptionLG 1 and OptionCG 1 leave out
// both row numbers and the column guide.
HtmlExportSettings Options() {
    HtmlExportSettings options;
    options.TextP = {"b.gif", "r.gif", "u.gif",  "y.gif",  "g.gif",  "p.gif",
                     "q.gif", "",      "o.gif",  "h.gif",  "i.gif",  "",
                     "",      "",      "wo.gif", "wi.gif", "on.gif", "off.gif"};
    options.TextFC = {"fs.gif", "fh.gif", "ff.gif", "fl.gif", "fr.gif"};
    options.TextLGImg = "dan??.gif";
    options.TextCGImg = "col?.gif";
    options.ComboSize.fill(kDefaultFontSize);
    options.ComboCol.fill(std::string(kNoColour));
    options.OptionLG = 1;
    options.OptionCG = 1;
    return options;
}

TEST(HtmlExport, BlockMatchesTheHandWrittenLayout) {
    HtmlExportSettings options = Options();
    // Sizes, colours and style flags are indexed by kind of text: here index 0 decorates the
    // heading (size 1 writes SIZE=+2, red and bold), index 1 underlines the captions, and index 2
    // shrinks the values with size 4.
    options.ComboSize = {1, 3, 4};
    options.ComboCol[0] = "Red";
    options.CheckBold[0] = 1;
    options.CheckULine[1] = 1;
    options.OptionLG = 0;
    options.OptionCG = 0;
    options.OptionInv = 1;
    options.CheckLG[0] = 1;   // row 1
    options.CheckLG[12] = 1;  // row 13
    const std::string b = "<img src=b.gif>", wi = "<img src=wi.gif>";
    // An empty row with OptionLG 0: a blank in the row-number column, since only rows 1 and 13 are
    // checked, then the inner walls around six blank cells, then the blank line that follows every
    // image row.
    const std::string emptyRow = b + wi + Repeat(b, 6) + wi + "<BR>\r\n\r\n";
    // The next list shows upper blobs on one line and lower blobs on the next, with '?' drawn as
    // q.gif; the random row marks red and blue on and the other three off; the block ends with the
    // column guide under the floor and "<HR>".
    const std::string expected =
        "<FONT SIZE=+2 COLOR=Red><B>もんだい 2</B></FONT><BR>\r\n"
        "<BR>\r\n"
        "<U>条件</U>　<FONT SIZE=-1 > 5連鎖すべし</FONT><BR>\r\n"
        "<U>最短</U>　<FONT SIZE=-1 >3手</FONT><BR>\r\n"
        "<U>制限</U>　<FONT SIZE=-1 >3手</FONT><BR>\r\n"
        "<U>ヒント</U>　<FONT SIZE=-1 >赤を先に</FONT><BR>\r\n"
        "<BR>\r\n"
        "<U>予定ぬぺ</U><BR>\r\n"
        "<img src=r.gif><img src=y.gif><img src=g.gif><BR>\r\n"
        "\r\n"
        "<img src=u.gif><img src=y.gif><img src=q.gif><BR>\r\n"
        "\r\n"
        "<BR>\r\n"
        "<U>ランダムぬぺ</U><BR>\r\n"
        "<img src=r.gif><img src=u.gif><img src=y.gif><img src=g.gif><img src=p.gif><BR>\r\n"
        "\r\n"
        "<img src=on.gif><img src=on.gif><img src=off.gif><img src=off.gif><img "
        "src=off.gif><BR>\r\n"
        "\r\n"
        "<BR>\r\n"
        "<U>初期画面</U><BR>\r\n"
        "<img src=dan13.gif><img src=wo.gif><img src=b.gif><img src=b.gif><img src=g.gif>"
        "<img src=b.gif><img src=b.gif><img src=b.gif><img src=wo.gif><BR>\r\n"
        "\r\n" +
        Repeat(emptyRow, 10) +  // rows 12 to 3
        "<img src=b.gif><img src=wi.gif><img src=b.gif><img src=b.gif><img src=r.gif>"
        "<img src=b.gif><img src=b.gif><img src=b.gif><img src=wi.gif><BR>\r\n"
        "\r\n"
        "<img src=dan01.gif><img src=wi.gif><img src=r.gif><img src=r.gif><img src=u.gif>"
        "<img src=u.gif><img src=y.gif><img src=b.gif><img src=wi.gif><BR>\r\n"
        "\r\n"
        "<img src=b.gif><img src=wi.gif><img src=wi.gif><img src=wi.gif><img src=wi.gif>"
        "<img src=wi.gif><img src=wi.gif><img src=wi.gif><img src=wi.gif><BR>\r\n"
        "\r\n"
        "<img src=b.gif><img src=b.gif><img src=cola.gif><img src=colb.gif><img src=colc.gif>"
        "<img src=cold.gif><img src=cole.gif><img src=colf.gif><img src=b.gif><BR>\r\n"
        "<HR>\r\n";
    // With the default RuleSet the limit line is written; NextLimitOffDropsTheLimitLine covers the
    // case where NextLimit is off.
    const std::string block = HtmlExportBlock(SampleSet(), 2, RuleSet{}, options);
    EXPECT_EQ(block, Sjis(expected));
    // The heading gap is the ideographic space, 0x81 0x40.
    EXPECT_NE(block.find("</U>\x81\x40<FONT"), std::string::npos);
}

TEST(HtmlExport, DecorationsFromSizeColourAndStyle) {
    struct Case {
        std::int16_t Size;
        std::string Colour;
        bool Bold, Italic, Underline;
        std::string Open, Close;
    };
    // SIZE is written as 3 minus the size index with its sign, so 0 gives +3 and 4 gives -1, and
    // size 3 writes no SIZE at all. A colour alone still leaves the two blanks where the size
    // would go. Style tags open in the order bold, italic, underline, inside the FONT tag, and
    // close in reverse.
    const Case cases[] = {
        {3, "無指定", false, false, false, "", ""},
        {4, "無指定", false, false, false, "<FONT SIZE=-1 >", "</FONT>"},
        {3, "Navy", false, false, false, "<FONT  COLOR=Navy>", "</FONT>"},
        {0, "#00ff00", false, false, false, "<FONT SIZE=+3 COLOR=#00ff00>", "</FONT>"},
        {3, "無指定", true, true, true, "<B><I><U>", "</U></I></B>"},
        {2, "Red", true, false, true, "<FONT SIZE=+1 COLOR=Red><B><U>", "</U></B></FONT>"},
        {1, "Gray", false, true, false, "<FONT SIZE=+2 COLOR=Gray><I>", "</I></FONT>"},
        // Only "無指定" means no colour: an empty text is written as it stands.
        {3, "", false, false, false, "<FONT  COLOR=>", "</FONT>"},
        {3, " 無指定", false, false, false, "<FONT  COLOR= 無指定>", "</FONT>"},
    };
    for (const Case& c : cases) {
        HtmlExportSettings options = Options();
        options.ComboSize[kKindText] = c.Size;
        options.ComboCol[kKindText] = c.Colour;
        options.CheckBold[kKindText] = c.Bold;
        options.CheckItalic[kKindText] = c.Italic;
        options.CheckULine[kKindText] = c.Underline;
        const HtmlDecoration decoration = MakeDecoration(options, kKindText);
        EXPECT_EQ(decoration.Open, c.Open) << c.Size << c.Colour;
        EXPECT_EQ(decoration.Close, c.Close) << c.Size << c.Colour;
        EXPECT_EQ(MakeDecoration(options, kKindHeading).Open, "");  // other kinds untouched
    }
}

TEST(HtmlExport, RowNumberAndColumnGuideImageNames) {
    EXPECT_EQ(RowNumberImageName("dan??.gif", 1), "dan01.gif");
    EXPECT_EQ(RowNumberImageName("dan??.gif", 15), "dan15.gif");
    EXPECT_EQ(RowNumberImageName("dan?.gif", 1), "dan1.gif");
    EXPECT_EQ(RowNumberImageName("dan?.gif", 15), "dan15.gif");
    EXPECT_EQ(RowNumberImageName("a?b??c", 7), "a?b07c");  // "??" wins over an earlier "?"
    EXPECT_EQ(RowNumberImageName("dan.gif", 9), "dan.gif");
    EXPECT_EQ(ColumnGuideImageName("col?.gif", 1), "cola.gif");
    EXPECT_EQ(ColumnGuideImageName("col?.gif", 6), "colf.gif");
    EXPECT_EQ(ColumnGuideImageName("col??.gif", 3), "colc?.gif");
    EXPECT_EQ(ColumnGuideImageName("col.gif", 3), "col.gif");
}

// The field part of a block: row 13 down to the end, one entry per non-empty line.
std::vector<std::string> FieldLines(const HtmlExportSettings& options) {
    std::vector<std::string> field;
    bool inField = false;
    for (const std::string& line : Lines(HtmlExportBlock(SampleSet(), 2, RuleSet{}, options))) {
        if (inField && !line.empty())
            field.push_back(line);
        // Options sets no underline, so the field heading comes out as plain text and can be
        // matched exactly.
        if (line == "初期画面<BR>")
            inField = true;
    }
    return field;
}

std::string Img(const std::string& name) {
    return "<img src=" + name + ">";
}

TEST(HtmlExport, RowNumbersFollowOptionLG) {
    const std::string wi = Img("wi.gif"), b = Img("b.gif");
    const std::string row1Cells =
        Img("r.gif") + Img("r.gif") + Img("u.gif") + Img("u.gif") + Img("y.gif") + b;
    const std::string floor = Repeat(wi, 8) + "<BR>";
    struct Case {
        std::int16_t OptionLG;
        std::string Row1, Row2, Floor;
    };
    // OptionLG 0 gives the numbers a column of their own, with a blank on unnumbered rows and
    // under the floor; OptionLG 2 draws the number in place of the left wall, so row 2 still
    // starts with the wall; OptionLG 1 shows no numbers.
    const Case cases[] = {
        {0, Img("dan01.gif") + wi + row1Cells + wi + "<BR>", b + wi, b + floor},
        {1, wi + row1Cells + wi + "<BR>", wi, floor},
        {2, Img("dan01.gif") + row1Cells + wi + "<BR>", wi, floor},
    };
    for (const Case& c : cases) {
        HtmlExportSettings options = Options();
        options.OptionLG = c.OptionLG;
        options.CheckLG[0] = 1;  // row 1 numbered, row 2 not
        const std::vector<std::string> lines = FieldLines(options);
        ASSERT_EQ(lines.size(), 14u) << c.OptionLG;  // rows 12..1, floor, "<HR>"
        EXPECT_EQ(lines[11], c.Row1) << c.OptionLG;
        // Only the start of row 2 is compared, because that is the only part that differs between
        // the three layouts.
        EXPECT_EQ(lines[10].substr(0, c.Row2.size()), c.Row2) << c.OptionLG;
        EXPECT_EQ(lines[12], c.Floor) << c.OptionLG;
    }
}

TEST(HtmlExport, ColumnGuideFollowsOptionCG) {
    const std::string b = Img("b.gif");
    const std::string guide = b + Img("cola.gif") + Img("colb.gif") + Img("colc.gif") +
                              Img("cold.gif") + Img("cole.gif") + Img("colf.gif") + b + "<BR>";
    const std::string floor = Repeat(Img("wi.gif"), 8) + "<BR>";
    struct Case {
        std::int16_t OptionCG;
        std::vector<std::string> Tail;  // what follows row 1, with the empty lines
    };
    // OptionCG 0 puts the guide under the floor after a blank line, 1 leaves it out, and 2 draws
    // the guide in place of the floor.
    const Case cases[] = {
        {0, {floor, "", guide, "<HR>"}},
        {1, {floor, "", "<HR>"}},
        {2, {guide, "<HR>"}},
    };
    for (const Case& c : cases) {
        HtmlExportSettings options = Options();
        options.OptionCG = c.OptionCG;
        const std::vector<std::string> lines =
            Lines(HtmlExportBlock(SampleSet(), 2, RuleSet{}, options));
        // Takes the last Tail.size() lines of the block; the line just before them must be the
        // blank line that follows row 1.
        const std::vector<std::string> tail(lines.end() - static_cast<long>(c.Tail.size()),
                                            lines.end());
        EXPECT_EQ(tail, c.Tail) << c.OptionCG;
        EXPECT_EQ(lines[lines.size() - c.Tail.size() - 1], "") << c.OptionCG;  // after row 1
    }
}

TEST(HtmlExport, FrameImagesHiddenRowsAndSeparator) {
    HtmlExportSettings options = Options();
    // OptionF 1 draws frame images in place of the walls, OptionInv 3 also shows rows 15 and 14,
    // and CheckSep 0 ends the block with two "<BR>" lines instead of "<HR>".
    options.OptionF = 1;
    options.OptionInv = 3;
    options.CheckSep = 0;
    std::vector<std::string> lines = Lines(HtmlExportBlock(SampleSet(), 2, RuleSet{}, options));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[lines.size() - 2], "<BR>");
    EXPECT_EQ(lines[lines.size() - 1], "<BR>");
    const std::vector<std::string> field = FieldLines(options);
    // Fifteen rows from 15 down to 1, the floor, and the two closing "<BR>" lines; the sample's
    // full red rows 15 and 14 come out as six blank cells between fh.gif images.
    ASSERT_EQ(field.size(), 15u + 1 + 2);
    const std::string b = Img("b.gif");
    EXPECT_EQ(field[0], Img("fh.gif") + Repeat(b, 6) + Img("fh.gif") + "<BR>");  // row 15
    EXPECT_EQ(field[1], Img("fh.gif") + Repeat(b, 6) + Img("fh.gif") + "<BR>");  // row 14
    EXPECT_EQ(field[3].substr(0, 16), Img("fs.gif"));                            // row 12
    EXPECT_EQ(field[15], Img("fl.gif") + Repeat(Img("ff.gif"), 6) + Img("fr.gif") + "<BR>");
}

TEST(HtmlExport, NextLimitOffDropsTheLimitLine) {
    RuleSet rules;
    rules.NextLimit = false;
    ProblemSet set = SampleSet();
    const std::vector<std::string> lines = Lines(HtmlExportBlock(set, 2, rules, Options()));
    // With NextLimit off the 制限 line is gone and the hint moves up to index 4; when the line is
    // shown, a limit of 255 reads なし.
    EXPECT_EQ(lines[3], "最短　3手<BR>");
    EXPECT_EQ(lines[4], "ヒント　赤を先に<BR>");
    rules.NextLimit = true;
    set[2].Limit = 255;
    EXPECT_EQ(Lines(HtmlExportBlock(set, 2, rules, Options()))[4], "制限　なし<BR>");
}

TEST(HtmlExport, HintIsWrittenAsTextWithEverythingElseUnchanged) {
    RuleSet rules;
    rules.NextLimit = false;
    ProblemSet set = SampleSet();
    test::SetHint(set[2], "x");
    // The block with a harmless hint is the reference, and every other line must match it exactly
    // once the hint line is swapped back.
    const std::vector<std::string> plain = Lines(HtmlExportBlock(set, 2, rules, Options()));
    struct Case {
        const char* Hint;
        const char* Written;
    };
    // Only <, >, & and the double quote are escaped: a single quote is kept, and an entity already
    // in the text has its & escaped again.
    const Case cases[] = {
        {"<script>alert(document.cookie)</script>",
         "&lt;script&gt;alert(document.cookie)&lt;/script&gt;"},
        {"A<B & \"C\"", "A&lt;B &amp; &quot;C&quot;"},
        {"&amp; 'q'", "&amp;amp; 'q'"},
        // Two-byte characters whose second byte is a blank, a backslash or '|' stay as
        // they are around an escaped character.
        {"ソ<表|", "ソ&lt;表|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Hint);
        test::SetHint(set[2], c.Hint);
        std::vector<std::string> lines = Lines(HtmlExportBlock(set, 2, rules, Options()));
        ASSERT_EQ(lines.size(), plain.size());
        EXPECT_EQ(lines[4], std::string("ヒント　") + c.Written + "<BR>");
        lines[4] = plain[4];
        EXPECT_EQ(lines, plain);
    }
}

TEST(HtmlExport, PageWrapsTheBlocksAndReportsProgress) {
    test::TempDir dir;
    HtmlExportSettings options = Options();
    options.TextFileName = dir.File("page.html");
    options.TextQ = {3, 10};
    std::vector<std::pair<int, int>> calls;
    std::vector<std::size_t> sizesSeen;
    // The callback gets 0 before the first block and then one call per block, each with the total
    // of 8 for problems 3 to 10.
    const auto error = RunHtmlExport(SampleSet(), RuleSet{}, options, [&](int written, int total) {
        calls.emplace_back(written, total);
    });
    ASSERT_FALSE(error) << error->Description;
    std::vector<std::pair<int, int>> expected;
    for (int written = 0; written <= 8; ++written)
        expected.emplace_back(written, 8);
    EXPECT_EQ(calls, expected);

    // The expected page is the HTML and BODY openers, each block exactly as HtmlExportBlock writes
    // it, and the closers; the file, BuildHtmlExport and the folder listing, which must hold only
    // the page, are all checked against it.
    std::string page = Sjis("<HTML>\r\n<BODY>\r\n");
    for (int number = 3; number <= 10; ++number) {
        page += HtmlExportBlock(SampleSet(), number, RuleSet{}, options);
    }
    page += Sjis("</BODY>\r\n</HTML>\r\n");
    EXPECT_EQ(test::ReadAll(options.TextFileName), page);
    EXPECT_EQ(BuildHtmlExport(SampleSet(), RuleSet{}, options), page);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"page.html"});
}

// "拡大してもぼかさない": the same page with a head that asks for unsmoothed pictures.
TEST(HtmlExport, CrispPicturesAddOnlyTheStyleHead) {
    HtmlExportSettings options = Options();
    options.TextQ = {1, 3};
    const std::string plain = BuildHtmlExport(SampleSet(), RuleSet{}, options);
    options.CheckCrispImages = true;
    const std::string crisp = BuildHtmlExport(SampleSet(), RuleSet{}, options);
    const std::string head =
        Sjis("<HEAD>\r\n<STYLE>img{image-rendering:pixelated}</STYLE>\r\n</HEAD>\r\n");
    ASSERT_EQ(plain.rfind(Sjis("<HTML>\r\n<BODY>\r\n"), 0), 0u);
    std::string expected = plain;
    // The style head goes right after the "<HTML>" line and before "<BODY>", and the rest of the
    // page keeps the same bytes.
    expected.insert(Sjis("<HTML>\r\n").size(), head);
    EXPECT_EQ(crisp, expected);
}

// The dialog trims the stored names when it opens; what the user types afterwards is
// exported as the controls hold it, trailing blanks included.
TEST(HtmlExport, PageUsesTheTypedNamesAndColoursAsTheyStand) {
    HtmlExportSettings options = Options();
    options.TextQ = {2, 2};
    // Row numbers go in the left wall and the guide in place of the floor. Counting from the end
    // of the page that gives the two closing tags, "<HR>", the guide, the blank line after row 1,
    // and then row 1.
    options.OptionLG = 2;
    options.OptionCG = 2;
    options.CheckLG[0] = 1;  // row 1
    options.TextLGImg = "n??.gif ";
    options.TextCGImg = "c?.gif ";
    options.ComboCol[kKindText] = "Red ";
    const std::vector<std::string> lines = Lines(BuildHtmlExport(SampleSet(), RuleSet{}, options));
    // The trailing blank stays in "COLOR=Red " and ends up inside each image src name.
    EXPECT_EQ(lines[4], "条件　<FONT  COLOR=Red > 5連鎖すべし</FONT><BR>");
    const std::string b = Img("b.gif"), wi = Img("wi.gif");
    EXPECT_EQ(lines[lines.size() - 6], Img("n01.gif ") + Img("r.gif") + Img("r.gif") +
                                           Img("u.gif") + Img("u.gif") + Img("y.gif") + b + wi +
                                           "<BR>");
    EXPECT_EQ(lines[lines.size() - 4], b + Img("ca.gif ") + Img("cb.gif ") + Img("cc.gif ") +
                                           Img("cd.gif ") + Img("ce.gif ") + Img("cf.gif ") + b +
                                           "<BR>");
}

// Numbers and flags outside their ranges are exported as the dialog would show them:
// OptionLG 5 as 0 (a row-number column), OptionCG 5 as 1 (no column guide), a CheckLG
// flag 2 as 0 (no number on that row).
TEST(HtmlExport, PageBringsStoredNumbersIntoRange) {
    test::TempDir dir;
    HtmlExportSettings stored = Options();
    stored.TextQ = {2, 2};
    // These are values the HTML load rules replace; the export applies the same replacements
    // itself, and BuildHtmlExport must agree with the written file.
    stored.OptionLG = 5;
    stored.OptionCG = 5;
    stored.CheckLG[0] = 2;  // row 1
    stored.TextFileName = dir.File("page.html");
    ASSERT_FALSE(RunHtmlExport(SampleSet(), RuleSet{}, stored));
    const std::vector<std::string> lines = Lines(test::ReadAll(stored.TextFileName));
    const std::string b = Img("b.gif"), wi = Img("wi.gif");
    // Row 1, the floor, then the closing lines: no column guide.
    EXPECT_EQ(lines[lines.size() - 7], b + wi + Img("r.gif") + Img("r.gif") + Img("u.gif") +
                                           Img("u.gif") + Img("y.gif") + b + wi + "<BR>");
    EXPECT_EQ(lines[lines.size() - 5], b + Repeat(wi, 8) + "<BR>");
    EXPECT_EQ(lines[lines.size() - 4], "");
    EXPECT_EQ(lines[lines.size() - 3], "<HR>");
    EXPECT_EQ(BuildHtmlExport(SampleSet(), RuleSet{}, stored), test::ReadAll(stored.TextFileName));
}

TEST(HtmlExport, MissingFolderIsReportedWithoutAFile) {
    test::TempDir dir;
    HtmlExportSettings options = Options();
    options.TextFileName = dir.File("nowhere/page.html");
    int calls = 0;
    const auto error = RunHtmlExport(SampleSet(), RuleSet{}, options, [&](int, int) { ++calls; });
    ASSERT_TRUE(error);
    // The error carries the system error number, which is ENOENT when the page's folder does not
    // exist.
    EXPECT_EQ(error->Number, ENOENT);
    EXPECT_EQ(calls, 1);  // the start only: no block was written
    EXPECT_TRUE(dir.Names().empty());
}

}  // namespace
}  // namespace zeka

namespace zeka {
namespace {

// The file-size limit stands in for a full disk: the failure is reported, the blocks
// after it are not produced, and no page, truncated or temporary, is left behind.
TEST(HtmlExport, FailedWriteLeavesNoPage) {
    test::TempDir dir;
    HtmlExportSettings options = Options();
    options.TextFileName = dir.File("page.html");
    options.TextQ = {1, 100};
    // The limit is saved and lowered to 16384 bytes, and SIGXFSZ is ignored, so that going past
    // the limit makes the write fail with EFBIG rather than ending the test process. Both are
    // restored before the first assertion that could return early.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 16384;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int lastWritten = -1;
    const std::optional<FileError> error = RunHtmlExport(
        SampleSet(), RuleSet{}, options, [&](int written, int) { lastWritten = written; });
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Number, EFBIG);
    // Progress stopped after the first block and before the last, so the failure came partway
    // through the page.
    EXPECT_GT(lastWritten, 0);
    EXPECT_LT(lastWritten, 100);
    // The folder is empty, so neither a partial page nor a temporary file remains.
    EXPECT_TRUE(dir.Names().empty());
}

}  // namespace
}  // namespace zeka

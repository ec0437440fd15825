/*
 * Checks the image files that go with an HTML page. Default names are filled only into empty
 * settings, PageImageEntries must list exactly the images the built page refers to, and
 * WritePagePictures writes the default PNG of each entry beside the page. It leaves alone files
 * that already hold those bytes and names the user chose. Names on a page are read back by
 * scanning the built HTML for img tags, so each check compares two separate ways of getting the
 * same set of names.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>

#include "core/sjis.h"
#include "export/pageimages.h"
#include "exportfixture.h"

namespace zeka {
namespace {

using test::ReadAll;
using test::SampleSet;
using test::TempDir;
using test::WriteAll;

namespace fs = std::filesystem;

// The eight-byte signature that every PNG file starts with; each default picture must begin with
// it.
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

// The names of every "<img src=NAME>" of a page.
std::set<std::string> NamesOnPage(const std::string& sjisPage) {
    const std::string page = FromShiftJis(sjisPage);
    std::set<std::string> names;
    const std::string open = "<img src=";
    // Each name runs from just after "<img src=" to the next '>', so blanks inside a name are
    // kept, and the search resumes after the name's start.
    for (std::size_t at = page.find(open); at != std::string::npos; at = page.find(open, at)) {
        at += open.size();
        names.insert(page.substr(at, page.find('>', at) - at));
    }
    return names;
}

std::set<std::string> Names(const HtmlExportSettings& settings,
                            const std::vector<ImageEntry>& entries) {
    std::set<std::string> names;
    for (const ImageEntry& entry : entries)
        names.insert(ImageEntryName(settings, entry));
    return names;
}

// Every entry of every kind: all display and frame entries, rows 1 to 15 and columns 1 to 6.
std::vector<ImageEntry> EveryEntry() {
    std::vector<ImageEntry> entries;
    for (int i = 0; i < kDisplayTexts; ++i)
        entries.push_back({ImageKind::Cell, i});
    for (int i = 0; i < kFrameTexts; ++i)
        entries.push_back({ImageKind::Frame, i});
    for (int row = 1; row <= 15; ++row)
        entries.push_back({ImageKind::RowNumber, row});
    for (int column = 1; column <= 6; ++column)
        entries.push_back({ImageKind::ColumnGuide, column});
    return entries;
}

// Problems 1 to 3 of the sample set with the default names and the given layout.
HtmlExportSettings DefaultNamed(int optionLG, int optionCG, int optionF, int optionInv) {
    HtmlExportSettings settings;
    // A fresh settings object has only empty names, so the fill gives every entry its default
    // name.
    FillDefaultImageNames(settings);
    settings.OptionLG = static_cast<std::int16_t>(optionLG);
    settings.OptionCG = static_cast<std::int16_t>(optionCG);
    settings.OptionF = static_cast<std::int16_t>(optionF);
    settings.OptionInv = static_cast<std::int16_t>(optionInv);
    settings.TextQ = {1, 3};
    return settings;
}

TEST(PageImages, DefaultNamesAreShortDistinctAsciiFileNamesWithAPicture) {
    std::set<std::string> names;
    for (const ImageEntry& entry : EveryEntry()) {
        const std::string name = DefaultImageName(entry);
        // Names may have at most 16 characters, drawn only from letters, digits, '_' and '.', and
        // must be unique, since two entries sharing a name would share one file.
        EXPECT_LE(name.size(), 16u) << name;
        for (const char c : name)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.')
                << name;
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
        EXPECT_EQ(DefaultImagePng(entry).substr(0, kPngSignature.size()), kPngSignature)
            << name << " has no picture";
    }
    EXPECT_LE(kDefaultRowNumberPattern.size(), 16u);
    EXPECT_LE(kDefaultColumnGuidePattern.size(), 16u);
}

TEST(PageImages, OnlyEmptyNamesAreFilledAndAnyNameCountsAsChosen) {
    HtmlExportSettings settings;
    // Any single non-empty name, here only the column-guide pattern, is enough for the settings to
    // count as named.
    EXPECT_TRUE(HasNoImageNames(settings));
    settings.TextCGImg = "c?.gif";
    EXPECT_FALSE(HasNoImageNames(settings));
    settings.TextP[1] = "mine.gif";
    FillDefaultImageNames(settings);
    EXPECT_EQ(settings.TextP[0], "zk_blank.png");
    EXPECT_EQ(settings.TextP[1], "mine.gif");
    EXPECT_EQ(settings.TextFC[4], "zk_corner_r.png");
    EXPECT_EQ(settings.TextLGImg, kDefaultRowNumberPattern);
    EXPECT_EQ(settings.TextCGImg, "c?.gif");
    // The default row pattern writes two-digit numbers, as zk_row07.png for row 7 shows.
    EXPECT_EQ(ImageEntryName(settings, {ImageKind::RowNumber, 7}), "zk_row07.png");
}

// The entries the writer reports are exactly the images its page names, for layouts that
// use the frame, row numbers and column letters in each of their places.
TEST(PageImages, EntriesAreExactlyTheImagesOfThePage) {
    struct Case {
        int OptionLG, OptionCG, OptionF, OptionInv;
        std::vector<int> NumberedRows;
        std::size_t Frames, RowNumbers, Columns;
    };
    // The counts are of distinct entries, not of uses: the guide's six letters make six entries
    // whether the guide sits under the floor or in its place, and a row number counts only if its
    // row is drawn.
    const Case cases[] = {
        {0, 0, 0, 3, {1, 13}, 0, 2, 6},         // own column, guide under the floor
        {2, 2, 1, 0, {1, 5, 12, 15}, 1, 3, 6},  // in the wall (15 not shown), guide as floor
        {1, 1, 1, 3, {1, 2, 3}, 5, 0, 0},       // numbers off, no guide, the whole frame
    };
    const ProblemSet set = SampleSet();
    RuleSet rules;
    DefaultRules(rules);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "OptionLG " << c.OptionLG << " OptionCG " << c.OptionCG
                                        << " OptionF " << c.OptionF);
        HtmlExportSettings settings = DefaultNamed(c.OptionLG, c.OptionCG, c.OptionF, c.OptionInv);
        for (int row : c.NumberedRows)
            settings.CheckLG[static_cast<std::size_t>(row - 1)] = 1;
        const std::vector<ImageEntry> entries = PageImageEntries(set, rules, settings);
        EXPECT_EQ(Names(settings, entries), NamesOnPage(BuildHtmlExport(set, rules, settings)));
        // No entry may be listed twice, which keeps each picture to a single write.
        EXPECT_EQ(std::set<ImageEntry>(entries.begin(), entries.end()).size(), entries.size());
        const auto count = [&entries](ImageKind kind) {
            return static_cast<std::size_t>(
                std::count_if(entries.begin(), entries.end(),
                              [kind](const ImageEntry& e) { return e.Kind == kind; }));
        };
        EXPECT_EQ(count(ImageKind::Frame), c.Frames);
        EXPECT_EQ(count(ImageKind::RowNumber), c.RowNumbers);
        EXPECT_EQ(count(ImageKind::ColumnGuide), c.Columns);
    }
}

TEST(PageImages, PicturesOfThePageAreWrittenOnceAndRewrittenOnlyWhenTheyDiffer) {
    const ProblemSet set = SampleSet();
    RuleSet rules;
    DefaultRules(rules);
    TempDir dir;
    HtmlExportSettings settings = DefaultNamed(0, 0, 0, 1);
    settings.CheckLG[0] = 1;
    settings.TextFileName = dir.File("page.html");
    ASSERT_FALSE(RunHtmlExport(set, rules, settings).has_value());

    PagePicturesResult first = WritePagePictures(set, rules, settings);
    ASSERT_FALSE(first.Error.has_value()) << first.Error->Description;
    const std::set<std::string> onPage = NamesOnPage(ReadAll(settings.TextFileName));
    EXPECT_EQ(std::set<std::string>(first.Written.begin(), first.Written.end()), onPage);
    EXPECT_TRUE(first.Unchanged.empty());
    std::vector<std::string> expectedFiles(onPage.begin(), onPage.end());
    expectedFiles.push_back("page.html");
    std::sort(expectedFiles.begin(), expectedFiles.end());
    EXPECT_EQ(dir.Names(), expectedFiles);
    // Each file holds exactly the default PNG of its entry: zk_red.png is display entry 1 and
    // zk_row01.png is row 1.
    EXPECT_EQ(ReadAll(dir.File("zk_red.png")), DefaultImagePng({ImageKind::Cell, 1}));
    EXPECT_EQ(ReadAll(dir.File("zk_row01.png")), DefaultImagePng({ImageKind::RowNumber, 1}));

    // Files left as they were keep their times; a damaged one is put right.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (const std::string& name : first.Written)
        fs::last_write_time(dir.File(name), old);
    WriteAll(dir.File("zk_red.png"), "not a picture");
    fs::last_write_time(dir.File("zk_red.png"), old);
    const PagePicturesResult second = WritePagePictures(set, rules, settings);
    ASSERT_FALSE(second.Error.has_value());
    EXPECT_EQ(second.Written, std::vector<std::string>{"zk_red.png"});
    // Every other file counts as unchanged and keeps its old time, so rewriting depends on the
    // content, not on the dates.
    EXPECT_EQ(second.Unchanged.size(), onPage.size() - 1);
    for (const std::string& name : second.Unchanged)
        EXPECT_EQ(fs::last_write_time(dir.File(name)), old) << name;
    EXPECT_EQ(ReadAll(dir.File("zk_red.png")), DefaultImagePng({ImageKind::Cell, 1}));
}

TEST(PageImages, NamesTheUserChoseAreNeverWritten) {
    const ProblemSet set = SampleSet();
    RuleSet rules;
    DefaultRules(rules);
    TempDir dir;
    HtmlExportSettings settings;
    // TextP[1] is set before the fill, so it counts as the user's choice; no picture is written
    // under it even though it is a default file name.
    settings.TextP[1] = "zk_blue.png";  // red drawn under blue's default name
    settings.TextP[3] = "mine.png";
    settings.TextLGImg = "zk_row?.png";  // one "?": zk_row1.png, not a default name
    FillDefaultImageNames(settings);
    settings.CheckLG[0] = 1;
    settings.TextQ = {2, 2};
    settings.TextFileName = dir.File("page.html");
    // A file that already exists under a user name must keep its bytes.
    WriteAll(dir.File("mine.png"), "the user's own picture");

    const PagePicturesResult result = WritePagePictures(set, rules, settings);
    ASSERT_FALSE(result.Error.has_value());
    const std::set<std::string> written(result.Written.begin(), result.Written.end());
    EXPECT_EQ(written.count("zk_blue.png"), 0u);
    EXPECT_EQ(written.count("mine.png"), 0u);
    EXPECT_EQ(written.count("zk_row1.png"), 0u);
    // Green was left empty before the fill, so it gets its default name and its picture is
    // written.
    EXPECT_EQ(written.count("zk_green.png"), 1u);
    EXPECT_FALSE(fs::exists(dir.File("zk_blue.png")));
    EXPECT_FALSE(fs::exists(dir.File("zk_row1.png")));
    EXPECT_EQ(ReadAll(dir.File("mine.png")), "the user's own picture");
}

TEST(PageImages, AFolderThatCannotBeWrittenIsReported) {
    const ProblemSet set = SampleSet();
    RuleSet rules;
    DefaultRules(rules);
    TempDir dir;
    HtmlExportSettings settings = DefaultNamed(1, 1, 0, 0);
    // The page's folder does not exist, so the first picture write fails: FailedPath points inside
    // that folder and nothing is listed as written.
    settings.TextFileName = dir.File("missing/page.html");
    const PagePicturesResult result = WritePagePictures(set, rules, settings);
    ASSERT_TRUE(result.Error.has_value());
    EXPECT_EQ(result.FailedPath.rfind(dir.File("missing/"), 0), 0u) << result.FailedPath;
    EXPECT_TRUE(result.Written.empty());
}

}  // namespace
}  // namespace zeka

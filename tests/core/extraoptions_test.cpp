/*
 * Tests the extra-options text, whose only choice shown is html.default_images. DecodeExtraOptions
 * sets Settings.Html.CheckDefaultImages only from a line with exactly that key and a value of 0 or
 * 1, ending in LF, CRLF or nothing; anything else leaves it unset. EncodeExtraOptions keeps the
 * other lines, drops blank ones, ends every line with LF and adds the choice only when it is
 * decided. Writing and reading go through a file, and no file is written while the choice is
 * undecided.
 */
#include "core/extraoptions.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testsupport.h"

namespace zeka {
namespace {

using test::ReadAll;
using test::TempDir;
using test::WriteAll;

TEST(ExtraOptions, OnlyAWellFormedLineDecidesTheChoice) {
    const struct {
        std::string_view Text;
        std::optional<bool> Expected;
    } cases[] = {
        {"html.default_images=1\n", true},
        {"other=1\r\nhtml.default_images=0\r\n", false},
        {"html.default_images=0", false},  // no line end after the last line
        {"html.default_images=yes\n", std::nullopt},
        {"html.default_images\n", std::nullopt},
        {"xhtml.default_images=1\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        Settings settings;
        DecodeExtraOptions(c.Text, settings);
        EXPECT_EQ(settings.Html.CheckDefaultImages, c.Expected) << c.Text;
    }
}

TEST(ExtraOptions, WritingKeepsOtherLinesAndLeavesOutAnUndecidedChoice) {
    Settings settings;
    // The stored html.default_images line goes because the choice is unset, and the empty line
    // goes as well.
    EXPECT_EQ(EncodeExtraOptions("a=b\nhtml.default_images=1\n\nc=\n", settings), "a=b\nc=\n");
    settings.Html.CheckDefaultImages = false;
    EXPECT_EQ(EncodeExtraOptions("a=b\r\nhtml.default_images=1\n", settings),
              "a=b\nhtml.default_images=0\n");
}

TEST(ExtraOptions, TheChoiceSurvivesAWriteAndARead) {
    TempDir dir;
    const std::string path = dir.File(kExtraOptionsFileName);
    Settings settings;
    ASSERT_FALSE(WriteExtraOptions(path, settings).has_value());
    EXPECT_FALSE(std::filesystem::exists(path));  // nothing decided, no file

    settings.Html.CheckDefaultImages = true;
    ASSERT_FALSE(WriteExtraOptions(path, settings).has_value());
    Settings read;
    ReadExtraOptions(path, read);
    EXPECT_EQ(read.Html.CheckDefaultImages, std::optional<bool>(true));

    // Reading a missing file leaves the earlier value in place rather than clearing it.
    ReadExtraOptions(dir.File("none"), read);  // a missing file changes nothing
    EXPECT_EQ(read.Html.CheckDefaultImages, std::optional<bool>(true));
    EXPECT_EQ(ReadAll(path), "html.default_images=1\n");
}

}  // namespace
}  // namespace zeka

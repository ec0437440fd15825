#include <gtest/gtest.h>

#include <set>

#include "core/sjis.h"
#include "export/defaulttexts.h"
#include "export/exportcommon.h"

namespace zeka {
namespace {

// Every default fills exactly the two bytes that the settings file keeps, as one
// full-width character, and the entries a drawing shows side by side are told apart.
TEST(DefaultTexts, EachIsOneFullWidthCharacterAndTheShownOnesDiffer) {
    std::set<std::string_view> shown;
    const auto check = [](std::string_view text) {
        const std::string bytes = ToShiftJis(text);
        EXPECT_EQ(bytes.size(), 2u) << text;
        EXPECT_EQ(FromShiftJis(bytes), text);
    };
    for (int i = 0; i < kDisplayTexts; ++i) {
        check(kDefaultDisplayTexts[static_cast<std::size_t>(i)]);
        if (!IsHiddenCellEntry(i)) {
            EXPECT_TRUE(shown.insert(kDefaultDisplayTexts[static_cast<std::size_t>(i)]).second)
                << "entry " << i << " repeats another entry's text";
        }
    }
    for (std::string_view text : kDefaultFrameTexts) {
        check(text);
        EXPECT_TRUE(shown.insert(text).second) << text << " is also a display text";
    }
}

TEST(DefaultTexts, OnlyEmptyEntriesAreFilled) {
    TextExportSettings settings;
    settings.TextP[1] = std::string("R");
    settings.TextP[8] = std::string(" ");  // a blank is a text the user chose
    settings.TextFC[2] = std::string("＝");
    FillDefaultTexts(settings);
    EXPECT_EQ(settings.TextP[0], "・");
    EXPECT_EQ(settings.TextP[1], "R");
    EXPECT_EQ(settings.TextP[2], "青");
    EXPECT_EQ(settings.TextP[8], " ");
    EXPECT_EQ(settings.TextP[15], "■");
    EXPECT_EQ(settings.TextFC[0], "┃");
    EXPECT_EQ(settings.TextFC[2], "＝");
}

}  // namespace
}  // namespace zeka

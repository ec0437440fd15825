/*
 * Checks conversion between UTF-8 and Shift-JIS: text Shift-JIS can hold round-trips, undecodable
 * bytes read as U+FFFD, unencodable text writes as '?', and ToShiftJisField pads with spaces or
 * cuts to a byte width.
 */
#include "core/sjis.h"

#include <gtest/gtest.h>

namespace zeka {
namespace {

// U+FFFD, the replacement character, in UTF-8.
constexpr char kReplacement[] = "\xEF\xBF\xBD";

TEST(ShiftJis, RoundTrip) {
    const std::string text = "ZEKA ぬぺ連鎖：ＡＢＣ ｷｬﾝｾﾙ ～ ① ㈱ 髙 \\~";
    const std::string bytes = ToShiftJis(text);
    EXPECT_EQ(bytes.substr(0, 9), "ZEKA \x82\xCA\x82\xD8");
    EXPECT_EQ(FromShiftJis(bytes), text);
    // Half-width katakana takes a single byte.
    EXPECT_EQ(ToShiftJis("ｷ"), "\xB7");
}

TEST(ShiftJis, InvalidBytesBecomeReplacementCharacters) {
    // A lead byte at the end, or one followed by a byte that cannot complete it, gives one
    // replacement, and the byte after it is still read.
    EXPECT_EQ(FromShiftJis(std::string_view("A\x82")), std::string("A") + kReplacement);
    EXPECT_EQ(FromShiftJis(std::string_view("\x82"
                                            "A")),
              std::string(kReplacement) + "A");
    EXPECT_EQ(FromShiftJis(std::string_view("\xFF"
                                            "B")),
              std::string(kReplacement) + "B");
    // An unassigned two-byte code is one replacement character.
    EXPECT_EQ(FromShiftJis(std::string_view("\x85\x9F"
                                            "B")),
              std::string(kReplacement) + "B");
    EXPECT_EQ(FromShiftJis(std::string_view("")), "");
}

TEST(ShiftJis, UnencodableBecomesQuestionMark) {
    EXPECT_EQ(ToShiftJis("a😀b"), "a?b");
    EXPECT_EQ(ToShiftJis("한"), "?");
    EXPECT_EQ(ToShiftJis("x\xC3"), "x?");       // cut UTF-8 sequence
    // Each stray byte gets its own '?', while a cut sequence gets a single one.
    EXPECT_EQ(ToShiftJis("\xFF\xFEz"), "??z");  // stray bytes, one '?' each
}

TEST(ShiftJis, FieldsArePaddedOrCut) {
    EXPECT_EQ(ToShiftJisField("a", 2), "a ");
    EXPECT_EQ(ToShiftJisField("", 3), "   ");
    EXPECT_EQ(ToShiftJisField("aあ", 2), "a\x82");  // cut in the middle of a character
    EXPECT_EQ(ToShiftJisField("あい", 4), "\x82\xA0\x82\xA2");
}

}  // namespace
}  // namespace zeka

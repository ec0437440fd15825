#include "core/hint.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/model.h"

namespace zeka {
namespace {

using namespace std::string_view_literals;

HintBytes Bytes(std::string_view text) {
    HintBytes bytes{};
    for (std::size_t i = 0; i < text.size() && i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(text[i]);
    }
    return bytes;
}

std::string Repeat(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

const HintBytes kFormer = Bytes("ABCDEFGHIJKLMNOP");

TEST(HintInput, EmptyAnswerLeavesTheHint) {
    EXPECT_EQ(StoreHint(kFormer, ""), kFormer);
}

TEST(HintInput, BlanksOnlyEmptyTheHintButKeepLaterBytes) {
    HintBytes expected = kFormer;
    expected[0] = 0;
    EXPECT_EQ(StoreHint(kFormer, " "), expected);
    EXPECT_EQ(StoreHint(kFormer, "      "), expected);
    EXPECT_EQ(BytesToText(StoreHint(kFormer, " ")), "");
}

TEST(HintInput, ShorterAnswerEndsWithOneZeroByteAndKeepsFormerBytesAfterIt) {
    // Shift-JIS of "赤" is 0x90 0xD4; trailing blanks go, the inner blank stays.
    const HintBytes stored = StoreHint(kFormer, " x 赤  ");
    const HintBytes expected = Bytes(" x \x90\xD4\0GHIJKLMNOP"sv);
    EXPECT_EQ(stored, expected);
    EXPECT_EQ(BytesToText(stored), " x 赤");
}

TEST(HintInput, LongAnswerIsCutAfter48Bytes) {
    const HintBytes stored = StoreHint(kFormer, Repeat("あ", 30));
    EXPECT_EQ(BytesToText(stored), Repeat("あ", 24));
    EXPECT_EQ(stored[47], 0xA0);  // trail byte of the 24th "あ" (0x82 0xA0): no zero byte
}

TEST(HintInput, LeadByteCutOffAtTheEndIsDropped) {
    // One half-width letter shifts the 24th full-width character across the cut.
    HintBytes former{};
    former.fill('Z');
    const HintBytes stored = StoreHint(former, Repeat("A", 1) + Repeat("あ", 30));
    EXPECT_EQ(BytesToText(stored), Repeat("A", 1) + Repeat("あ", 23));
    EXPECT_EQ(stored[46], 0xA0);
    EXPECT_EQ(stored[47], 0);
}

TEST(HintInput, TrailByteThatLooksLikeALeadByteIsKept) {
    // "乗" is 0x8F 0xE6: its trail byte lies in the lead-byte range. 24 of them fill the
    // 48 bytes exactly, with 0xE6 as byte 47.
    const HintBytes stored = StoreHint(kFormer, Repeat("乗", 24));
    EXPECT_EQ(stored[46], 0x8F);
    EXPECT_EQ(stored[47], 0xE6);
    EXPECT_EQ(BytesToText(stored), Repeat("乗", 24));
}

}  // namespace
}  // namespace zeka

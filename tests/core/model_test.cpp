/*
 * Checks the core model: start-up blanking of a problem set, packing rules into three bytes and
 * reading them back, turning fixed-size byte fields into text, and padding numbers to a width.
 * Buffer builds the zero-filled byte fields that BytesToText reads, and the field picture helper
 * supplies the expected wall layout of a blank field.
 */
#include "core/model.h"

#include <gtest/gtest.h>

#include <vector>

#include "fieldpicture.h"

namespace zeka {
namespace {

// Precondition: bytes.size() <= size; the bytes after the copied prefix stay zero.
std::vector<std::uint8_t> Buffer(std::string_view bytes, std::size_t size) {
    std::vector<std::uint8_t> buffer(size, 0);
    std::copy(bytes.begin(), bytes.end(), buffer.begin());
    return buffer;
}

TEST(Model, StartUpBlanksEverySlot) {
    ProblemSet set;
    set[0].QuestCol = 0;
    InitProblemSet(set);
    // The whole field as a picture (fieldpicture.h): '=' outer wall, '#' inner wall.
    Problem blank;
    // Each row of the picture is one row of the field, so every slot's Field must match this
    // layout exactly.
    test::PaintWholeField(blank, {
                                     "=......=",
                                     "=......=",
                                     "=......=",
                                     "#......#",
                                     "#......#",
                                     "#......#",
                                     "#......#",
                                     "#......#",
                                     "#......#",
                                     "#......#",
                                     "#......#",
                                     "#......#",
                                     "#......#",
                                     "#......#",
                                     "#......#",
                                     "########",
                                 });
    // Slot 0 is checked as well, for 101 slots in all.
    for (int n = 0; n <= 100; ++n) {
        const Problem& p = set[n];
        ASSERT_EQ(p.QuestType, QuestKind::EraseAll);
        ASSERT_EQ(p.QuestCol, 0);
        ASSERT_EQ(p.QuestNum, 0);
        ASSERT_EQ(p.Hint, (std::array<std::uint8_t, 48>{}));
        ASSERT_EQ(p.Field, blank.Field) << n;
        for (CellCode code : p.Next)
            ASSERT_EQ(code, Cell::Random);
        for (const bool allowed : p.RandomCol)
            ASSERT_TRUE(allowed);
        // Best and Limit both start at 255.
        ASSERT_EQ(p.Best, 255);
        ASSERT_EQ(p.Limit, 255);
    }
}

TEST(Model, RuleBytes) {
    RuleSet rules;
    // NextView is set to 0 first, so the expected first byte of 16 shows that DefaultRules
    // overwrites it.
    rules.NextView = 0;
    DefaultRules(rules);
    EXPECT_EQ(EncodeRules(rules), (RuleBytes{16, 0x70, 0x01}));

    rules.Over = rules.InvErase = rules.Float = rules.BatanQ = rules.NextLimit = rules.InvCount =
        true;
    rules.Line14 = Line14Rule::Keep;
    // Setting the six flags and Line14 Keep must yield this second byte.
    EXPECT_EQ(EncodeRules(rules)[1], 0xBF);

    // DecodeRules takes the first byte directly as NextView, and these bytes yield a Line14 value
    // of 3.
    DecodeRules(rules, RuleBytes{200, 0xFF, 0xFE});
    EXPECT_EQ(rules.NextView, 200);
    EXPECT_EQ(rules.Line14, static_cast<Line14Rule>(3));
    EXPECT_EQ(rules.Over, true);
    EXPECT_EQ(rules.InvCount, true);
    EXPECT_EQ(rules.QTurn, false);

    DecodeRules(rules, RuleBytes{1, 0x05, 0x01});
    // The whole RuleSet is compared, so every member must come from these bytes and none may be
    // left over from the previous decode.
    EXPECT_EQ(rules,
              (RuleSet{true, false, true, false, false, false, Line14Rule::Ceiling, true, 1}));
}

// BytesToText stops at the first zero byte, trims trailing blanks while keeping inner ones, and
// converts two-byte characters to UTF-8.
TEST(Model, BytesToText) {
    EXPECT_EQ(BytesToText(Buffer("", 48)), "");
    EXPECT_EQ(BytesToText(Buffer(std::string_view("ABC\0XYZ", 7), 48)), "ABC");
    EXPECT_EQ(BytesToText(Buffer("AB    ", 48)), "AB");
    EXPECT_EQ(BytesToText(Buffer("A B ", 8)), "A B");
    EXPECT_EQ(BytesToText(Buffer("      ", 6)), "");
    // 24 full-width characters fill all 48 bytes with no zero byte.
    std::string full;
    for (int i = 0; i < 24; ++i)
        full += "\x82\xA0";  // "あ"
    std::string expected;
    for (int i = 0; i < 24; ++i)
        expected += "あ";
    // With no zero byte present, all 48 bytes are read.
    EXPECT_EQ(BytesToText(Buffer(full, 48)), expected);
    // A field cut in the middle of a two-byte character.
    EXPECT_EQ(BytesToText(Buffer("a\x82", 2)), "a\xEF\xBF\xBD");
}

TEST(Model, PadNumber) {
    // PadNumber right-aligns to the width and keeps only the last width characters when the number
    // is too long: 1234 gives "234" and -32768 gives "768"; the optional third argument is the
    // fill character, and width 0 gives an empty string.
    EXPECT_EQ(PadNumber(5, 3), "  5");
    EXPECT_EQ(PadNumber(100, 3), "100");
    EXPECT_EQ(PadNumber(1234, 3), "234");
    EXPECT_EQ(PadNumber(-5, 3), " -5");
    EXPECT_EQ(PadNumber(7, 2, '0'), "07");
    EXPECT_EQ(PadNumber(-32768, 3), "768");
    EXPECT_EQ(PadNumber(1, 0), "");
}

}  // namespace
}  // namespace zeka

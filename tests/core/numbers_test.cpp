/*
 * Checks the readers that turn text into numbers. LeadingDigits, EveryDigit, LeadingInteger and
 * WholeNumber all run over one shared table, so each row shows how the rules differ for the same
 * text. The cap of EveryDigit is checked at its edge, and ReadSeed is checked against fixed cases
 * and against strtoull on pseudo-random values.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace zeka {
namespace {

// Values above this cap read as the cap, as with "123456".
constexpr int kCap = 99999;

// Each row reads one text by every rule; nullopt is "no number".
struct Case {
    const char* Text;
    std::optional<long long> Leading;  // LeadingDigits
    std::optional<int> Every;          // EveryDigit, capped at kCap
    // A plain int, because LeadingInteger yields 0 rather than no number.
    int Integer;                       // LeadingInteger
    std::optional<long long> Whole;    // WholeNumber
};

// Leading takes unsigned digits at the very start, clamped to LLONG_MAX; Every joins all digits
// anywhere and ignores signs and other characters ("1a2" gives 12); Integer allows leading
// whitespace and a sign and clamps to int range ("  -3" gives -3); Whole needs the entire text to
// be a signed number with no blanks and clamps to long long range.
const Case kCases[] = {
    {"", std::nullopt, std::nullopt, 0, std::nullopt},
    {"0", 0, 0, 0, 0},
    {"007", 7, 7, 7, 7},
    {"255", 255, 255, 255, 255},
    {"300", 300, 300, 300, 300},
    {"123456", 123456, kCap, 123456, 123456},
    {"1a2", 1, 12, 1, std::nullopt},
    {"12abc", 12, 12, 12, std::nullopt},
    {"abc", std::nullopt, std::nullopt, 0, std::nullopt},
    {"  -3", std::nullopt, 3, -3, std::nullopt},
    {"-3", std::nullopt, 3, -3, -3},
    {"+7", std::nullopt, 7, 7, 7},
    {"-", std::nullopt, std::nullopt, 0, std::nullopt},
    {"+", std::nullopt, std::nullopt, 0, std::nullopt},
    {"1.5", 1, 15, 1, std::nullopt},
    {"\t42", std::nullopt, 42, 42, std::nullopt},
    {"42 ", 42, 42, 42, std::nullopt},
    {"2147483647", 2147483647LL, kCap, INT_MAX, 2147483647LL},
    {"2147483648", 2147483648LL, kCap, INT_MAX, 2147483648LL},
    {"-2147483648", std::nullopt, kCap, INT_MIN, -2147483648LL},
    {"-2147483649", std::nullopt, kCap, INT_MIN, -2147483649LL},
    {"99999999999999999999999", LLONG_MAX, kCap, INT_MAX, LLONG_MAX},
    {"-99999999999999999999999", std::nullopt, kCap, INT_MIN, LLONG_MIN},
    {"９", std::nullopt, std::nullopt, 0, std::nullopt},  // full-width digits are not digits
};

TEST(Numbers, EveryRuleOverOneTable) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string("text '") + c.Text + "'");
        EXPECT_EQ(LeadingDigits(c.Text), c.Leading);
        EXPECT_EQ(EveryDigit(c.Text, kCap), c.Every);
        EXPECT_EQ(LeadingInteger(c.Text), c.Integer);
        EXPECT_EQ(WholeNumber(c.Text), c.Whole);
    }
}

TEST(Numbers, EveryDigitHoldsAtItsCapAndNoFurther) {
    // EveryDigit clamps once the cap is passed: "2x5x6" reads as 256 and is held at 255.
    EXPECT_EQ(EveryDigit("255", 255), 255);
    EXPECT_EQ(EveryDigit("256", 255), 255);
    EXPECT_EQ(EveryDigit("2x5x6", 255), 255);
    EXPECT_EQ(EveryDigit("16", 16), 16);
}

TEST(Numbers, SeedsCoverTheWholeUnsignedRangeAndNothingElse) {
    // ReadSeed accepts only plain decimal digits whose value fits in 64 bits, with leading zeros
    // allowed, and refuses anything else rather than clamping it.
    const std::pair<const char*, std::optional<std::uint64_t>> cases[] = {
        {"0", 0},
        {"1", 1},
        {"007", 7},
        {"9223372036854775807", 9223372036854775807ULL},  // the largest long long
        {"9223372036854775808", 9223372036854775808ULL},  // one past it: not clamped
        {"18446744073709551615", UINT64_MAX},
        {"000018446744073709551615", UINT64_MAX},
        {"18446744073709551616", std::nullopt},  // one past 2^64 - 1: refused, not held
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1e3", std::nullopt},
        {"０", std::nullopt},
    };
    for (const auto& [text, seed] : cases)
        EXPECT_EQ(ReadSeed(text), seed) << text;
    // Every value printed and read back, against the C library's reading.
    std::uint64_t value = 1;
    for (int i = 0; i < 200; ++i) {
        // A 64-bit linear congruential step; shifting by i % 64 varies the number of digits from
        // full width down to one.
        value = value * 6364136223846793005ULL + 1442695040888963407ULL;
        const std::string text = std::to_string(value >> (i % 64));
        // strtoull gives the reference value for each printed number.
        EXPECT_EQ(ReadSeed(text), std::strtoull(text.c_str(), nullptr, 10)) << text;
    }
}

}  // namespace
}  // namespace zeka

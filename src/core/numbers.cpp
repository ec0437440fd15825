/*
 * Parses decimal text in several ways that share DigitRun and Append. These accumulate digits into
 * an unsigned 64-bit magnitude that saturates at a cap instead of overflowing, and Signed then
 * fits the magnitude, with its sign, into the result type. The readers differ in what they accept:
 * leading digits, every digit anywhere in the text, a signed prefix after blanks, a whole signed
 * number, or a seed within kLargestSeed.
 */
#include "core/numbers.h"

#include <limits>

namespace zeka {
namespace {

using Magnitude = unsigned long long;
constexpr Magnitude kMagnitudeMax = std::numeric_limits<Magnitude>::max();

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// value * 10 + digit, held at `cap`.
Magnitude Append(Magnitude value, char digit, Magnitude cap) {
    const auto d = static_cast<Magnitude>(digit - '0');
    // Testing before multiplying avoids wraparound. With cap 99999 and value 9999, digit 9 gives
    // (99999-9)/10 = 9999, which is not above 9999, so the result is 99999. A further digit on
    // 99999 exceeds the test and holds at the cap.
    if (value > (cap - d) / 10)
        return cap;
    return value * 10 + d;
}

// The run of digits from `at` on; `at` is left after it.
Magnitude DigitRun(std::string_view text, std::size_t& at) {
    Magnitude value = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at)
        value = Append(value, text[at], kMagnitudeMax);
    return value;
}

// A magnitude with its sign, held at the limits of T.
template <typename T>
T Signed(Magnitude magnitude, bool negative) {
    constexpr auto kMax = static_cast<Magnitude>(std::numeric_limits<T>::max());
    if (!negative)
        return magnitude > kMax ? std::numeric_limits<T>::max() : static_cast<T>(magnitude);
    // The negative limit lies one further from zero than the positive one.
    if (magnitude > kMax)
        return std::numeric_limits<T>::min();
    // Here magnitude is at most max, so negating it in T cannot overflow; max+1 and beyond reach
    // min through the branch above.
    return static_cast<T>(-static_cast<T>(magnitude));
}

}  // namespace

std::optional<long long> LeadingDigits(std::string_view text) {
    std::size_t at = 0;
    const Magnitude value = DigitRun(text, at);
    if (at == 0)
        return std::nullopt;
    return Signed<long long>(value, false);
}

std::optional<int> EveryDigit(std::string_view text, int cap) {
    const auto limit = static_cast<Magnitude>(cap < 0 ? 0 : cap);
    std::optional<Magnitude> number;
    for (const char ch : text) {
        // Non-digits are skipped, so "1a2" reads 12, and digits after the cap is reached keep it
        // at the cap.
        if (IsDigit(ch))
            number = Append(number.value_or(0), ch, limit);
    }
    if (!number)
        return std::nullopt;
    return static_cast<int>(*number);
}

int LeadingInteger(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    return Signed<int>(DigitRun(text, at), negative);
}

std::optional<long long> WholeNumber(std::string_view text) {
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    const std::size_t digitsFrom = at;
    const Magnitude magnitude = DigitRun(text, at);
    if (at == digitsFrom || at != text.size())
        return std::nullopt;
    return Signed<long long>(magnitude, negative);
}

std::optional<std::uint64_t> ReadSeed(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    std::uint64_t seed = 0;
    for (const char ch : text) {
        if (!IsDigit(ch))
            return std::nullopt;
        const auto d = static_cast<std::uint64_t>(ch - '0');
        // Unlike the other readers, a seed past kLargestSeed is rejected rather than held at the
        // limit.
        if (seed > (kLargestSeed - d) / 10)
            return std::nullopt;
        seed = seed * 10 + d;
    }
    return seed;
}

}  // namespace zeka

// Reading numbers out of text. Each function is one rule, named for what it accepts;
// none throws and none overflows: a number too large for its result is held at the
// limit instead.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zeka {

// The digits the text begins with, up to the first other character; nothing when it does
// not begin with a digit. Held at the largest long long. Number boxes tied to a scroll
// bar read their text this way, so "300" typed where 255 is the limit reads 300.
std::optional<long long> LeadingDigits(std::string_view text);

// Every digit of the text in order, any other character skipped (pasted text can hold
// anything); nothing when the text has no digit. Held at `cap`, so any count of digits
// is safe. The moves and rules dialogs read their boxes on OK this way.
std::optional<int> EveryDigit(std::string_view text, int cap);

// Leading blanks and tabs, an optional sign, then the digits that follow; whatever comes
// after them is ignored and a text without such digits reads 0. Held at the int limits.
// The range boxes of the export dialogs read their text this way.
int LeadingInteger(std::string_view text);

// An optional sign followed by one or more digits and nothing else; nothing for any
// other text. Held at the long long limits. Command-line values are read this way.
std::optional<long long> WholeNumber(std::string_view text);

// A seed for the colours of random blobs: one or more digits and nothing else (no sign,
// no blanks), 0 to 18446744073709551615 (2^64 - 1); nothing for any other text, a
// number above that included: a seed is never held at a limit, since another seed gives
// other colours. zeka-cli and the solve window's seed box read seeds this way.
inline constexpr std::uint64_t kLargestSeed = UINT64_MAX;
inline constexpr char kSeedRangeText[] = "0..18446744073709551615";
std::optional<std::uint64_t> ReadSeed(std::string_view text);

}  // namespace zeka

// The one pair of text conversions between UTF-8 and Shift-JIS (code page 932).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zeka {

// Shift-JIS bytes to UTF-8. Each byte sequence that is not valid code page 932
// (including a lead byte cut off at the end) becomes U+FFFD.
std::string FromShiftJis(std::span<const std::uint8_t> bytes);
std::string FromShiftJis(std::string_view bytes);

// UTF-8 to Shift-JIS bytes. A character that code page 932 cannot hold, and each
// byte of malformed UTF-8, becomes '?'.
std::string ToShiftJis(std::string_view utf8);

// Whether `byte` opens a two-byte code page 932 character.
constexpr bool IsShiftJisLeadByte(std::uint8_t byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Text field of a fixed byte width: Shift-JIS, padded with blanks or cut at `width`
// (a two-byte character may be cut in half).
std::string ToShiftJisField(std::string_view utf8, std::size_t width);

}  // namespace zeka

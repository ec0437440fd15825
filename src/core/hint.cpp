/*
 * Turns a UTF-8 answer into the 48 hint bytes: the Shift-JIS field is cut to 48 bytes, a lone lead
 * byte at the cut is blanked, trailing blanks are trimmed, and the text overwrites the front of
 * the former bytes.
 */
#include "core/hint.h"

#include <string>

#include "core/sjis.h"

namespace zeka {
namespace {

constexpr std::uint8_t kBlank = 0x20;

}  // namespace

HintBytes StoreHint(const HintBytes& former, std::string_view answer) {
    if (answer.empty())
        return former;

    const std::string converted = ToShiftJisField(answer, kHintBytes);
    HintBytes cut{};
    for (std::size_t i = 0; i < cut.size(); ++i)
        cut[i] = static_cast<std::uint8_t>(converted[i]);

    // Walk the characters: a lead byte in the last position has lost its trail byte.
    std::size_t pos = 0;
    while (pos < cut.size()) {
        // Stepping two bytes past each lead byte keeps pos on character starts, so a trail byte is
        // never taken for a lead; only a lead at index 47 loses its partner.
        if (IsShiftJisLeadByte(cut[pos]) && pos + 1 == cut.size()) {
            cut[pos] = kBlank;
            break;
        }
        pos += IsShiftJisLeadByte(cut[pos]) ? 2u : 1u;
    }

    HintBytes hint = former;
    std::size_t length = cut.size();
    while (length > 0 && cut[length - 1] == kBlank)
        --length;
    for (std::size_t i = 0; i < length; ++i)
        hint[i] = cut[i];
    if (length < hint.size())
        hint[length] = 0;
    return hint;
}

}  // namespace zeka

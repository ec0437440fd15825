/*
 * Reads and writes the key=value store. ReadKeyValueFile reads up to one byte past the size limit
 * so that an oversized file is caught. ParseKeyValues then checks the UTF-8 and NULs before
 * splitting lines. FormatKeyValues drops entries that could not be parsed back, and
 * WriteKeyValueFile hands its text to WriteFileAtomically.
 */
#include "core/keyvalues.h"

#include <cstdint>

namespace zeka {
namespace {

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or code points
// past U+10FFFF).
bool IsUtf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[at]);
        std::size_t extra = 0;
        std::uint32_t low = 0;
        std::uint32_t point = 0;
        if (lead < 0x80) {
            ++at;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            low = 0x80;
            point = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            low = 0x800;
            point = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            low = 0x10000;
            point = lead & 0x07u;
        } else {
            return false;
        }
        // text.size() - at counts the lead byte and everything after it, so it must exceed extra;
        // e.g. a three-byte lead (extra 2) needs at least three bytes left.
        if (text.size() - at <= extra)
            return false;
        for (std::size_t i = 1; i <= extra; ++i) {
            const auto next = static_cast<std::uint8_t>(text[at + i]);
            if ((next & 0xC0) != 0x80)
                return false;
            point = (point << 6) | (next & 0x3Fu);
        }
        // low rejects overlong forms the lead check lets through, e.g. E0 80 80 decodes to 0,
        // below 0x800; F4 90 80 80 passes the lead check but exceeds 0x10FFFF.
        if (point < low || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        at += extra + 1;
    }
    return true;
}

bool Storable(std::string_view key, std::string_view value) {
    // The explicit lengths make the NUL byte part of each set; a literal measured as a C string
    // would end at it.
    return !key.empty() && key.find_first_of(std::string_view("=\r\n\0", 4)) == key.npos &&
           value.find_first_of(std::string_view("\r\n\0", 3)) == value.npos;
}

}  // namespace

std::optional<KeyValues> ParseKeyValues(std::string_view text) {
    if (!IsUtf8(text) || text.find('\0') != text.npos)
        return std::nullopt;
    KeyValues values;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == text.npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty())
            continue;
        const std::size_t equals = line.find('=');
        if (equals == line.npos || equals == 0)
            return std::nullopt;
        // A repeated key fails the whole parse, so no line silently wins over another.
        if (!values.emplace(line.substr(0, equals), line.substr(equals + 1)).second)
            return std::nullopt;
    }
    return values;
}

std::string FormatKeyValues(const KeyValues& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        if (Storable(key, value))
            text += key + "=" + value + "\n";
    }
    return text;
}

std::optional<KeyValues> ReadKeyValueFile(const std::string& path) {
    std::string text;
    // Asking for one byte more than the limit tells a file of exactly the limit from a larger one,
    // which is refused.
    if (ReadFileBytes(path, kMaxKeyValueFileSize + 1, text) || text.size() > kMaxKeyValueFileSize)
        return std::nullopt;
    return ParseKeyValues(text);
}

std::optional<FileError> WriteKeyValueFile(const std::string& path, const KeyValues& values) {
    return WriteFileAtomically(path, FormatKeyValues(values));
}

}  // namespace zeka

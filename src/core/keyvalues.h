// A small store of named texts in a plain UTF-8 file, one `key=value` line each. It keeps
// beside the fixed-size settings file what that file has no room for.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/fileio.h"

namespace zeka {

using KeyValues = std::map<std::string, std::string, std::less<>>;

// A store file larger than this is not read.
inline constexpr std::size_t kMaxKeyValueFileSize = 64 * 1024;

// The lines of a store: `key=value`, the key not empty, the value everything after the
// first '='. Blank lines are skipped and a line may end in CR LF. Nothing when the text
// is not UTF-8, holds a NUL, or has a line without '=', with an empty key or with a key
// seen before.
std::optional<KeyValues> ParseKeyValues(std::string_view text);

// One line per key, in key order, each ending in LF. A key or value that cannot be
// read back (a line break, a NUL, an '=' or nothing as key) is left out.
std::string FormatKeyValues(const KeyValues& values);

// The store at `path`; nothing when it is missing, unreadable, too large or malformed.
std::optional<KeyValues> ReadKeyValueFile(const std::string& path);

// Writes the store safely (temporary file and rename).
std::optional<FileError> WriteKeyValueFile(const std::string& path, const KeyValues& values);

}  // namespace zeka

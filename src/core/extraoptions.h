// Options that the 656 bytes of ZEKA.CFG have no room for, kept beside it in a small
// UTF-8 file of "key=value" lines (ZEKA.OPT). Lines with other keys are kept as they
// are when the file is written again, so that the file can grow.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/fileio.h"
#include "core/settings.h"

namespace zeka {

inline constexpr char kExtraOptionsFileName[] = "ZEKA.OPT";

// The members of `settings` that live in this file. Only an option that the file holds
// with a well-formed value is set; a missing or unreadable file changes nothing.
void DecodeExtraOptions(std::string_view text, Settings& settings);
void ReadExtraOptions(const std::string& path, Settings& settings);

// The file's text: the lines of `previous` whose keys this program does not own, then one
// line per option that has been decided. Options never decided are left out.
std::string EncodeExtraOptions(std::string_view previous, const Settings& settings);

// Rewrites the file (temporary file and rename) when anything is to be kept in it.
std::optional<FileError> WriteExtraOptions(const std::string& path, const Settings& settings);

}  // namespace zeka

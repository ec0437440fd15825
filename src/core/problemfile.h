// The problem file (.ZEQ): 12,816 bytes, a 16-byte header and 100 records of 128 bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/fileio.h"
#include "core/model.h"

namespace zeka {

inline constexpr std::size_t kProblemFileSize = 12816;
inline constexpr std::size_t kProblemFileHeaderSize = 16;
inline constexpr std::size_t kProblemRecordSize = 128;

// The message shown when a file's first four bytes are not "ZEK" 26.
inline constexpr char kWrongProblemFileMessage[] = "ファイル形式が違いますぅ；＿；";

// Reported (as Failed) for a file shorter than kProblemFileSize: ENODATA and this text.
inline constexpr char kShortProblemFileDescription[] = "ファイルが短すぎます";

enum class ProblemFileStatus {
    Loaded,      // rules and slots 1..100 replaced
    WrongMagic,  // nothing changed; the caller shows kWrongProblemFileMessage
    Failed,      // nothing changed; `Error` says why (unreadable, or shorter than 12,816 bytes)
};

struct ProblemFileResult {
    ProblemFileStatus Status = ProblemFileStatus::Failed;
    FileError Error;  // meaningful when Status is Failed
};

FileError ShortProblemFileError();

// Parses a whole file image into `rules` and slots 1..100 of `set`; changes nothing
// unless the result is Loaded. Rows 0, 1 and 15 of each slot keep what they held.
// Fewer than four bytes, or wrong first four bytes: WrongMagic. Right magic but fewer
// than kProblemFileSize bytes: Failed with ShortProblemFileError(). Bytes past the
// last record are ignored.
ProblemFileResult DecodeProblemFile(std::string_view bytes, RuleSet& rules, ProblemSet& set);
ProblemFileResult ReadProblemFile(const std::string& path, RuleSet& rules, ProblemSet& set);

// One problem's 128-byte record, as the file holds it (bytes 6..11 zero), and back.
// Decoding sets rows 2..14 of the field and every other stored member; rows 0, 1 and 15
// keep what they held. Bytes 6..11 and bits 5..7 of the random-colour byte are ignored.
using ProblemRecord = Array<std::uint8_t, kProblemRecordSize>;
ProblemRecord EncodeProblemRecord(const Problem& problem);
void DecodeProblemRecord(const ProblemRecord& record, Problem& problem);

// The 12,816 bytes of the file. A member outside 0..255 is clamped into its byte and a
// cell or next code outside 0..15 into its nibble.
std::string EncodeProblemFile(const RuleSet& rules, const ProblemSet& set);
std::optional<FileError> WriteProblemFile(const std::string& path, const RuleSet& rules,
                                          const ProblemSet& set);

}  // namespace zeka

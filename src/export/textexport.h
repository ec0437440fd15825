// The text export: a range of problems as a plain Shift-JIS text file with CR LF lines.
// Plain C++; the dialog "テキスト出力" (Form8) fills its controls through
// ApplyTextExportLoadRules and runs the export with RunTextExport.
#pragma once

#include <optional>
#include <string>

#include "core/fileio.h"
#include "core/model.h"
#include "core/settings.h"
#include "export/exportcommon.h"

namespace zeka {

// The load rules of the text export dialog: each stored value outside its range is
// replaced in place (OptionF -> 0, OptionInv -> 3, each CheckLG flag -> 0,
// CheckColumnGuide -> 1, CheckNoLineGuide -> 0). Texts and the range stay as they are.
// The dialog applies this when it opens, so the replacements are also stored back.
void ApplyTextExportLoadRules(TextExportSettings& settings);

// The Shift-JIS bytes of the block of problem `number` (1..100) of `set`.
std::string TextExportBlock(const ProblemSet& set, int number, const RuleSet& rules,
                            const TextExportSettings& settings);

// The whole file: the blocks of the corrected range TextQ(0)..TextQ(1), in order.
// The options are used after ApplyTextExportLoadRules (on a copy).
std::string BuildTextExport(const ProblemSet& set, const RuleSet& rules,
                            const TextExportSettings& settings);

// Writes BuildTextExport into settings.TextFileName (temporary file renamed into place).
// Returns the failure (the file cannot be created, or writing failed); in that case no
// file is left under that name and a previous file there is unchanged.
std::optional<FileError> RunTextExport(const ProblemSet& set, const RuleSet& rules,
                                       const TextExportSettings& settings);

}  // namespace zeka

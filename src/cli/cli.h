// Subcommands of zeka-cli. Each takes the arguments after its name and returns the
// exit code: 0 success, 1 bad usage, 2 a file refused or not readable/writable.
#pragma once

#include <string>
#include <vector>

namespace zeka::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 1;
inline constexpr int kExitFile = 2;

using Args = std::vector<std::string>;

int RunNew(const Args& args);
int RunResave(const Args& args);
int RunInfo(const Args& args);
int RunPlay(const Args& args);
int RunSolve(const Args& args);
int RunExportText(const Args& args);
int RunExportHtml(const Args& args);
int RunCode(const Args& args);
int RunDecode(const Args& args);
int RunRender(const Args& args);

}  // namespace zeka::cli

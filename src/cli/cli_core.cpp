// Placeholder until the problem-file subcommands land.
#include <cstdio>

#include "cli/cli.h"

namespace zeka::cli {

int RunNew(const Args&) { std::fprintf(stderr, "not available\n"); return kExitUsage; }
int RunResave(const Args&) { std::fprintf(stderr, "not available\n"); return kExitUsage; }
int RunInfo(const Args&) { std::fprintf(stderr, "not available\n"); return kExitUsage; }

}  // namespace zeka::cli

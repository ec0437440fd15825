// Placeholder until the export writers land.
#include <cstdio>

#include "cli/cli.h"

namespace zeka::cli {

int RunExportText(const Args&) {
    std::fprintf(stderr, "zeka-cli export-text: not available in this build\n");
    return kExitUsage;
}

int RunExportHtml(const Args&) {
    std::fprintf(stderr, "zeka-cli export-html: not available in this build\n");
    return kExitUsage;
}

}  // namespace zeka::cli

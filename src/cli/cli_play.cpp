// Placeholder until the play engine lands.
#include <cstdio>

#include "cli/cli.h"

namespace zeka::cli {

int RunPlay(const Args&) {
    std::fprintf(stderr, "zeka-cli play: not available in this build\n");
    return kExitUsage;
}

}  // namespace zeka::cli

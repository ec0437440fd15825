#include <cstdio>
#include <cstring>
#include <string>

#include "cli/cli.h"

namespace {

struct Subcommand {
    const char* Name;
    const char* Summary;
    int (*Run)(const zeka::cli::Args&);
};

constexpr Subcommand kSubcommands[] = {
    {"new", "write the blank problem set", zeka::cli::RunNew},
    {"resave", "read a problem file and write it again", zeka::cli::RunResave},
    {"info", "describe a problem file or one of its problems", zeka::cli::RunInfo},
    {"play", "test-play a problem with a key script", zeka::cli::RunPlay},
    {"solve", "find every solution of a problem, the shortest first", zeka::cli::RunSolve},
    {"export-text", "export a range of problems as text", zeka::cli::RunExportText},
    {"export-html", "export a range of problems as an HTML page", zeka::cli::RunExportHtml},
};

void PrintUsage(std::FILE* out) {
    std::fprintf(out, "usage: zeka-cli COMMAND [ARGS...]\n\ncommands:\n");
    for (const Subcommand& command : kSubcommands) {
        std::fprintf(out, "  %-12s %s\n", command.Name, command.Summary);
    }
    std::fprintf(out, "\n'zeka-cli COMMAND --help' describes one command.\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        PrintUsage(stderr);
        return zeka::cli::kExitUsage;
    }
    const std::string name = argv[1];
    if (name == "--help" || name == "-h") {
        PrintUsage(stdout);
        return zeka::cli::kExitOk;
    }
    for (const Subcommand& command : kSubcommands) {
        if (name == command.Name) {
            return command.Run(zeka::cli::Args(argv + 2, argv + argc));
        }
    }
    std::fprintf(stderr, "zeka-cli: unknown command '%s'\n", name.c_str());
    PrintUsage(stderr);
    return zeka::cli::kExitUsage;
}

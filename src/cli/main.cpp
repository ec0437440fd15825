#include <cerrno>
#include <csignal>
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
    {"code", "print the problem code of one problem", zeka::cli::RunCode},
    {"decode", "write a problem code into a problem file", zeka::cli::RunDecode},
    {"render", "draw one problem as the editor shows it into a PNG file", zeka::cli::RunRender},
};

void PrintUsage(std::FILE* out) {
    std::fprintf(out, "usage: zeka-cli COMMAND [ARGS...]\n\ncommands:\n");
    for (const Subcommand& command : kSubcommands) {
        std::fprintf(out, "  %-12s %s\n", command.Name, command.Summary);
    }
    std::fprintf(out,
                 "\n'zeka-cli COMMAND --help' describes one command;\n"
                 "'zeka-cli --version' prints the version.\n");
}

int Dispatch(int argc, char** argv) {
    if (argc < 2) {
        PrintUsage(stderr);
        return zeka::cli::kExitUsage;
    }
    const std::string name = argv[1];
    if (name == "--help" || name == "-h") {
        PrintUsage(stdout);
        return zeka::cli::kExitOk;
    }
    if (name == "--version" || name == "-v") {
        std::printf("zeka-cli %s\n", ZEKA_VERSION);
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

// Output that did not arrive (a full disk, a closed stream) is a failure like any
// other write: a message on standard error, if that still works, and exit 2.
int CheckOutput(int code) {
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        const int number = errno;
        std::fprintf(stderr, "zeka-cli: cannot write standard output%s%s\n", number ? ": " : "",
                     number ? std::strerror(number) : "");
        code = zeka::cli::kExitFile;
    }
    if (std::fflush(stderr) != 0 || std::ferror(stderr) != 0)
        code = zeka::cli::kExitFile;
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    // A write into a pipe whose reader went away fails with EPIPE, and one past a
    // file-size limit with EFBIG; both are reported like any other failed write, instead
    // of a signal ending the program.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    return CheckOutput(Dispatch(argc, argv));
}

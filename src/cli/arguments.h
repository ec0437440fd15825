// The arguments of a zeka-cli subcommand, read against a small table of what the command
// takes, and the loading of the problem file that most commands start with.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "core/fileio.h"
#include "core/model.h"

namespace zeka::cli {

// What a subcommand accepts: options that take a value ("--keys SCRIPT" or
// "--keys=SCRIPT"), options that stand alone ("--first"), and how many plain arguments.
// "--help" and "-h" are always accepted.
struct CommandSyntax {
    std::string_view Name;   // "play"
    const char* Usage = "";  // printed on stdout for --help, on stderr after a usage error
    std::span<const std::string_view> Options = {};
    std::size_t MinPlain = 0;
    std::size_t MaxPlain = 0;
    std::span<const std::string_view> Flags = {};
    // A usage error is one line that points to --help, instead of the message and the
    // whole usage.
    bool BriefErrors = false;
};

struct ParsedArgs {
    std::vector<std::string> Plain;
    std::map<std::string, std::string, std::less<>> Values;  // by option name; the last wins
    std::set<std::string, std::less<>> Flags;                // the flags given

    std::optional<std::string> Value(std::string_view option) const;
    bool Has(std::string_view flag) const { return Flags.contains(flag); }
};

// Reads `args` for `command`. When the command ends here (help asked for: exit 0; a usage
// error, reported on stderr with the usage: exit 1) returns that exit code.
std::optional<int> ParseArguments(const CommandSyntax& command, const Args& args,
                                  ParsedArgs& parsed);

// Reports a usage error found after parsing (a value that does not fit): "zeka-cli NAME:
// message", then the usage (with BriefErrors: "; see 'zeka-cli NAME --help'"), on stderr.
// Returns kExitUsage.
int UsageError(const CommandSyntax& command, const std::string& message);

// A problem number 1..100 as typed, or nothing.
std::optional<int> ProblemNumber(std::string_view text);

// The problems and rules as the editor holds them right after start-up with the default
// rules.
struct ProblemData {
    RuleSet Rules;
    ProblemSet Problems;
};
std::unique_ptr<ProblemData> StartedData();

// Reads `path` over `data` as the editor's load does; "-" reads standard input. A refused
// or unreadable file changes nothing and is reported on stderr, naming the command and the
// file.
bool LoadProblems(std::string_view command, const std::string& path, ProblemData& data);

// The description of a file error in English: the system's text for its number, or for
// the few errors that the file layer describes in the editor's language, an English one.
std::string ErrorText(const FileError& error);

// "zeka-cli NAME: cannot write PATH: description (number)" on stderr; returns kExitFile.
int ReportWriteError(std::string_view command, const std::string& path, const FileError& error);

// A number of seconds: digits with at most one decimal point.
std::optional<double> ParseSeconds(const std::string& text);

// The whole number given to `option`: nothing when the option is not given; `fits` is
// false when the number is missing or outside first..last.
std::optional<long long> Within(const ParsedArgs& parsed, std::string_view option, long long first,
                                long long last, bool& fits);

}  // namespace zeka::cli

/*
 * Implements the argument handling shared by zeka-cli's subcommands, with the loading and error
 * reports they share. ParseArguments looks for help first, then sorts each argument into plain,
 * flag or valued option against a CommandSyntax, and checks the plain count last. Callers read the
 * result through ParsedArgs::Value and Has, or through Within and ParseSeconds for numbers.
 * LoadProblems feeds a path or standard input to the problem-file layer. ErrorText turns that
 * layer's errors into the English text that the read and write reports print before the error
 * number.
 */
#include "cli/arguments.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/numbers.h"
#include "core/problemfile.h"

namespace zeka::cli {
namespace {

bool IsHelp(std::string_view arg) {
    return arg == "--help" || arg == "-h";
}

// A lone "-" is not an option, so it stays a plain argument, which LoadProblems reads as standard
// input.
bool LooksLikeOption(std::string_view arg) {
    return arg.size() > 1 && arg[0] == '-';
}

// %.* prints the view by its length, since a string_view need not end in a null character.
void PrintError(std::string_view command, const std::string& message) {
    std::fprintf(stderr, "zeka-cli %.*s: %s\n", static_cast<int>(command.size()), command.data(),
                 message.c_str());
}

}  // namespace

std::optional<std::string> ParsedArgs::Value(std::string_view option) const {
    const auto found = Values.find(option);
    if (found == Values.end())
        return std::nullopt;
    return found->second;
}

int UsageError(const CommandSyntax& command, const std::string& message) {
    if (command.BriefErrors) {
        const std::string name(command.Name);
        PrintError(command.Name, message + "; see 'zeka-cli " + name + " --help'");
        return kExitUsage;
    }
    PrintError(command.Name, message);
    std::fputs(command.Usage, stderr);
    return kExitUsage;
}

std::optional<int> ParseArguments(const CommandSyntax& command, const Args& args,
                                  ParsedArgs& parsed) {
    // Help is looked for before anything else, so "--help" anywhere wins. This holds even after an
    // unknown option, or where it would be an option's value, as in "--keys --help".
    if (std::any_of(args.begin(), args.end(), [](const std::string& a) { return IsHelp(a); })) {
        std::fputs(command.Usage, stdout);
        return kExitOk;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!LooksLikeOption(arg)) {
            parsed.Plain.push_back(arg);
            continue;
        }
        // Flags are matched whole, so "--first=x" is not a flag. It falls through to the option
        // lookup and fails there unless "--first" is also an option.
        if (std::find(command.Flags.begin(), command.Flags.end(), arg) != command.Flags.end()) {
            parsed.Flags.insert(arg);
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        // Only long options can be known: a single-dash argument that is not a flag is always
        // reported as unknown.
        const bool known = arg.starts_with("--") &&
                           std::find(command.Options.begin(), command.Options.end(), name) !=
                               command.Options.end();
        if (!known)
            return UsageError(command, "unknown option '" + name + "'");
        // "--to=" stores an empty value, while a bare "--to" as the last argument is an error. A
        // separate value is taken even when it looks like an option, so "--from --to" gives --from
        // the value "--to".
        if (equals != std::string::npos) {
            parsed.Values[name] = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            parsed.Values[name] = args[++i];
        } else {
            return UsageError(command, name + " needs a value");
        }
    }
    // The counts are checked only after every option is read, so an unknown option is reported
    // ahead of a wrong number of plain arguments.
    if (parsed.Plain.size() < command.MinPlain)
        return UsageError(command, "too few arguments");
    if (parsed.Plain.size() > command.MaxPlain)
        return UsageError(command, "too many arguments");
    return std::nullopt;
}

// Any text that WholeNumber accepts and that lies within kFirstProblem..kLastProblem; anything
// outside gives nothing.
std::optional<int> ProblemNumber(std::string_view text) {
    const std::optional<long long> number = WholeNumber(text);
    if (!number || *number < kFirstProblem || *number > kLastProblem)
        return std::nullopt;
    return static_cast<int>(*number);
}

std::unique_ptr<ProblemData> StartedData() {
    auto data = std::make_unique<ProblemData>();
    DefaultRules(data->Rules);
    InitProblemSet(data->Problems);
    return data;
}

// A description made only of ASCII bytes passes through unchanged. Any other byte marks one of the
// file layer's own texts, replaced by matching the two known descriptions. Failing that, EINVAL
// gets its own wording and every other number gets strerror's text.
std::string ErrorText(const FileError& error) {
    const bool plain = std::all_of(error.Description.begin(), error.Description.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (plain)
        return error.Description;
    if (error.Description == kShortProblemFileDescription)
        return "shorter than a problem file (" + std::to_string(kProblemFileSize) + " bytes)";
    if (error.Description == kEmptyFileNameDescription)
        return "no file name given";
    if (error.Number == EINVAL)
        return "not a regular file (a pipe, socket or device)";
    return std::strerror(error.Number);
}

bool LoadProblems(std::string_view command, const std::string& path, ProblemData& data) {
    ProblemFileResult result;
    std::string name = path;
    // Standard input is read to its end into memory and decoded from those bytes; the messages
    // then call it "standard input".
    if (path == "-") {
        name = "standard input";
        std::string bytes;
        char buffer[16384];
        for (;;) {
            // The read is retried on EINTR. Any other failure stops, with errno captured before
            // strerror or later calls can change it.
            const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (got > 0) {
                bytes.append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0) {
                break;
            } else if (errno != EINTR) {
                const int number = errno;
                PrintError(command,
                           "cannot read standard input: " + std::string(std::strerror(number)) +
                               " (" + std::to_string(number) + ")");
                return false;
            }
        }
        // Decoding starts only once the whole input is in, so a read error leaves data untouched.
        result = DecodeProblemFile(bytes, data.Rules, data.Problems);
    } else {
        result = ReadProblemFile(path, data.Rules, data.Problems);
    }
    switch (result.Status) {
        case ProblemFileStatus::Loaded:
            return true;
        case ProblemFileStatus::WrongMagic:
            PrintError(command, name + ": not a problem file (its first bytes are wrong)");
            return false;
        case ProblemFileStatus::Failed:
            PrintError(command, "cannot read " + name + ": " + ErrorText(result.Error) + " (" +
                                    std::to_string(result.Error.Number) + ")");
            return false;
    }
    // Reached only for a Status outside the three listed values.
    return false;
}

int ReportWriteError(std::string_view command, const std::string& path, const FileError& error) {
    PrintError(command, "cannot write " + path + ": " + ErrorText(error) + " (" +
                            std::to_string(error.Number) + ")");
    return kExitFile;
}

// Accepts only digits with at most one '.', e.g. "1.5", "3", ".5" or "2.". Signs, exponents and a
// lone "." are refused before strtod, and texts longer than 18 characters are refused too.
std::optional<double> ParseSeconds(const std::string& text) {
    if (text.empty() || text.size() > 18 ||
        text.find_first_not_of("0123456789.") != std::string::npos ||
        text.find('.') != text.rfind('.') || text == ".")
        return std::nullopt;
    return std::strtod(text.c_str(), nullptr);
}

// fits is written only when the option is given, so the caller must initialise it. For example,
// with first 1 and last 100, "--n 0" returns nothing and sets fits to false.
std::optional<long long> Within(const ParsedArgs& parsed, std::string_view option, long long first,
                                long long last, bool& fits) {
    const std::optional<std::string> text = parsed.Value(option);
    if (!text)
        return std::nullopt;
    const std::optional<long long> number = WholeNumber(*text);
    fits = number && *number >= first && *number <= last;
    return fits ? number : std::nullopt;
}

}  // namespace zeka::cli

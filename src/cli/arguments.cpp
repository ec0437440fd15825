#include "cli/arguments.h"

#include <algorithm>
#include <cstdio>

#include "core/numbers.h"
#include "core/problemfile.h"

namespace zeka::cli {
namespace {

bool IsHelp(std::string_view arg) {
    return arg == "--help" || arg == "-h";
}

bool LooksLikeOption(std::string_view arg) {
    return arg.size() > 1 && arg[0] == '-';
}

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
    PrintError(command.Name, message);
    std::fputs(command.Usage, stderr);
    return kExitUsage;
}

std::optional<int> ParseArguments(const CommandSyntax& command, const Args& args,
                                  ParsedArgs& parsed) {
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
        if (std::find(command.Flags.begin(), command.Flags.end(), arg) != command.Flags.end()) {
            parsed.Flags.insert(arg);
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const bool known = arg.starts_with("--") &&
                           std::find(command.Options.begin(), command.Options.end(), name) !=
                               command.Options.end();
        if (!known)
            return UsageError(command, "unknown option '" + name + "'");
        if (equals != std::string::npos) {
            parsed.Values[name] = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            parsed.Values[name] = args[++i];
        } else {
            return UsageError(command, name + " needs a value");
        }
    }
    if (parsed.Plain.size() < command.MinPlain)
        return UsageError(command, "too few arguments");
    if (parsed.Plain.size() > command.MaxPlain)
        return UsageError(command, "too many arguments");
    return std::nullopt;
}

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

bool LoadProblems(std::string_view command, const std::string& path, ProblemData& data) {
    const ProblemFileResult result = ReadProblemFile(path, data.Rules, data.Problems);
    switch (result.Status) {
        case ProblemFileStatus::Loaded:
            return true;
        case ProblemFileStatus::WrongMagic:
            PrintError(command, path + ": " + kWrongProblemFileMessage);
            return false;
        case ProblemFileStatus::Failed:
            PrintError(command, "cannot read " + path + ": " + result.Error.Description + " (" +
                                    std::to_string(result.Error.Number) + ")");
            return false;
    }
    return false;
}

int ReportWriteError(std::string_view command, const std::string& path, const FileError& error) {
    PrintError(command, "cannot write " + path + ": " + error.Description + " (" +
                            std::to_string(error.Number) + ")");
    return kExitFile;
}

}  // namespace zeka::cli

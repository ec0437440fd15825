// zeka-cli export-text / export-html: the editor's exports of a problem file, with the
// options of a settings file.
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

#include "cli/cli.h"
#include "core/fileio.h"
#include "core/model.h"
#include "core/problemfile.h"
#include "core/settings.h"
#include "export/htmlexport.h"
#include "export/textexport.h"

namespace zeka::cli {
namespace {

struct ExportArgs {
    std::string Input;
    std::string Output;
    std::string SettingsPath = kSettingsFileName;
    std::optional<int> From;
    std::optional<int> To;
    bool Help = false;
};

void PrintExportUsage(std::FILE* out, const char* command, const char* what) {
    std::fprintf(out,
                 "usage: zeka-cli %s IN.ZEQ OUT [--settings CFG] [--from A] [--to B]\n\n"
                 "Writes problems A to B of IN.ZEQ as %s into OUT, byte for byte as the\n"
                 "editor's export does, with the export options of the settings file CFG\n"
                 "(default: ZEKA.CFG in the working directory; a missing file means the\n"
                 "starting options). Without --from/--to the range stored in CFG is used.\n"
                 "The range is corrected as in the editor: A into 1..100, B into A..100.\n\n"
                 "exit codes: 0 written, 1 bad usage, 2 a file refused, unreadable or\n"
                 "unwritable (OUT is then left as it was)\n",
                 command, what);
}

// A whole number as typed: an optional sign and digits only; held at the int limits.
std::optional<int> ParseWholeNumber(const std::string& text) {
    std::size_t at = text.empty() || (text[0] != '-' && text[0] != '+') ? 0 : 1;
    if (at >= text.size())
        return std::nullopt;
    for (std::size_t i = at; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
    }
    return ParseRangeText(text);
}

// Returns the usage error, or nothing when the arguments were understood.
std::optional<std::string> ParseExportArgs(const Args& args, ExportArgs& parsed) {
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            parsed.Help = true;
            return std::nullopt;
        }
        if (arg == "--settings" || arg == "--from" || arg == "--to") {
            if (i + 1 >= args.size())
                return arg + " needs a value";
            const std::string& value = args[++i];
            if (arg == "--settings") {
                parsed.SettingsPath = value;
                continue;
            }
            const std::optional<int> number = ParseWholeNumber(value);
            if (!number)
                return arg + " needs a whole number, not '" + value + "'";
            (arg == "--from" ? parsed.From : parsed.To) = number;
            continue;
        }
        if (arg.size() > 1 && arg[0] == '-')
            return "unknown option '" + arg + "'";
        positional.push_back(arg);
    }
    if (positional.size() != 2)
        return "expected IN.ZEQ and OUT";
    parsed.Input = positional[0];
    parsed.Output = positional[1];
    return std::nullopt;
}

// The editor's state after loading IN, and the options of the settings file.
struct LoadedState {
    ProblemSet Problems;
    RuleSet Rules;
    Settings Options;
};

bool Load(const char* command, const ExportArgs& args, LoadedState& state) {
    RuleSet settingsRules;  // the problem file's rules replace these, as in the editor
    const SettingsReadStatus status = ReadSettings(args.SettingsPath, settingsRules, state.Options);
    if (status == SettingsReadStatus::WrongMagic || status == SettingsReadStatus::Truncated) {
        std::fprintf(stderr, "zeka-cli %s: %s: %s (starting options used)\n", command,
                     args.SettingsPath.c_str(), kSettingsWrongFormatMessage);
    }
    InitProblemSet(state.Problems);
    DefaultRules(state.Rules);
    const ProblemFileResult result = ReadProblemFile(args.Input, state.Rules, state.Problems);
    if (result.Status == ProblemFileStatus::WrongMagic) {
        std::fprintf(stderr, "zeka-cli %s: %s: %s\n", command, args.Input.c_str(),
                     kWrongProblemFileMessage);
        return false;
    }
    if (result.Status != ProblemFileStatus::Loaded) {
        std::fprintf(stderr, "zeka-cli %s: cannot read %s: %s\n", command, args.Input.c_str(),
                     result.Error.Description.c_str());
        return false;
    }
    return true;
}

template <typename Options>
void ApplyRangeAndOutput(const ExportArgs& args, Options& options) {
    options.TextFileName = args.Output;
    if (args.From)
        options.TextQ[0] = *args.From;
    if (args.To)
        options.TextQ[1] = *args.To;
}

int ReportWriteFailure(const char* command, const ExportArgs& args, const FileError& error) {
    std::fprintf(stderr, "zeka-cli %s: cannot write %s: %s\n", command, args.Output.c_str(),
                 error.Description.c_str());
    return kExitFile;
}

// Parses the arguments and loads the state; returns the exit code when the command ends
// there, or nothing when the export should run.
std::optional<int> Prepare(const char* command, const char* what, const Args& rawArgs,
                           ExportArgs& args, LoadedState& state) {
    if (const std::optional<std::string> error = ParseExportArgs(rawArgs, args)) {
        std::fprintf(stderr, "zeka-cli %s: %s\n", command, error->c_str());
        PrintExportUsage(stderr, command, what);
        return kExitUsage;
    }
    if (args.Help) {
        PrintExportUsage(stdout, command, what);
        return kExitOk;
    }
    if (!Load(command, args, state))
        return kExitFile;
    return std::nullopt;
}

}  // namespace

int RunExportText(const Args& rawArgs) {
    constexpr char kCommand[] = "export-text";
    ExportArgs args;
    LoadedState state;
    if (auto exit = Prepare(kCommand, "text", rawArgs, args, state))
        return *exit;
    TextExportSettings options = state.Options.Text;
    ApplyTextExportLoadRules(options);
    ApplyRangeAndOutput(args, options);
    if (auto error = RunTextExport(state.Problems, state.Rules, options)) {
        return ReportWriteFailure(kCommand, args, *error);
    }
    return kExitOk;
}

int RunExportHtml(const Args& rawArgs) {
    constexpr char kCommand[] = "export-html";
    ExportArgs args;
    LoadedState state;
    if (auto exit = Prepare(kCommand, "an HTML page", rawArgs, args, state))
        return *exit;
    HtmlExportSettings options = state.Options.Html;
    ApplyHtmlExportLoadRules(options);
    ApplyRangeAndOutput(args, options);
    ExportProgress progress;
    const bool showProgress = ::isatty(STDERR_FILENO) != 0;
    if (showProgress) {
        progress = [](int written, int total) {
            std::fprintf(stderr, "\rhtml出力実行中．．． %s",
                         ProgressLabel(written, total).c_str());
            std::fflush(stderr);
        };
    }
    const std::optional<FileError> error =
        RunHtmlExport(state.Problems, state.Rules, options, progress);
    if (showProgress)
        std::fputc('\n', stderr);
    if (error)
        return ReportWriteFailure(kCommand, args, *error);
    return kExitOk;
}

}  // namespace zeka::cli

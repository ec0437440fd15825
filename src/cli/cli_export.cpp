// zeka-cli export-text / export-html: the editor's exports of a problem file, with the
// options of a settings file.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include "cli/arguments.h"
#include "core/numbers.h"
#include "core/settings.h"
#include "export/htmlexport.h"
#include "export/textexport.h"

namespace zeka::cli {
namespace {

constexpr char kUsageFormat[] =
    "usage: zeka-cli %s IN.ZEQ OUT [--settings CFG] [--from A] [--to B]\n\n"
    "Writes problems A to B of IN.ZEQ as %s into OUT, byte for byte as the\n"
    "editor's export does, with the export options of the settings file CFG\n"
    "(default: ZEKA.CFG in the working directory; a missing file means the\n"
    "starting options). Without --from/--to the range stored in CFG is used.\n"
    "The range is corrected as in the editor: A into 1..100, B into A..100.\n\n"
    "exit codes: 0 written, 1 bad usage, 2 a file refused, unreadable or\n"
    "unwritable (OUT is then left as it was)\n";

constexpr std::string_view kOptions[] = {"--settings", "--from", "--to"};

// The usage text of one of the two commands.
std::string ExportUsage(const char* command, const char* what) {
    std::string text(sizeof kUsageFormat + 64, '\0');
    const int length = std::snprintf(text.data(), text.size(), kUsageFormat, command, what);
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return text;
}

struct ExportArgs {
    std::string Input;
    std::string Output;
    std::string SettingsPath = kSettingsFileName;
    std::optional<int> From;
    std::optional<int> To;
};

// Reads the command line; returns the exit code when the command ends there.
std::optional<int> ParseExportArgs(const CommandSpec& command, const Args& args,
                                   ExportArgs& parsed) {
    ParsedArgs read;
    if (auto exit = ParseArguments(command, args, read))
        return exit;
    parsed.Input = read.Plain[0];
    parsed.Output = read.Plain[1];
    if (auto settings = read.Value("--settings"))
        parsed.SettingsPath = *settings;
    for (const std::string_view option : {"--from", "--to"}) {
        const std::optional<std::string> text = read.Value(option);
        if (!text)
            continue;
        const std::optional<long long> number = WholeNumber(*text);
        if (!number) {
            return UsageError(command,
                              std::string(option) + " needs a whole number, not '" + *text + "'");
        }
        // Held at the int limits; the range correction brings it into 1..100.
        const int held = static_cast<int>(std::clamp<long long>(
            *number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        (option == "--from" ? parsed.From : parsed.To) = held;
    }
    return std::nullopt;
}

// The options of the settings file, and the editor's state after loading IN.
struct LoadedState {
    std::unique_ptr<ProblemData> Data = StartedData();
    Settings Options;
};

bool Load(const char* command, const ExportArgs& args, LoadedState& state) {
    RuleSet settingsRules;  // the problem file's rules replace these, as in the editor
    const SettingsReadStatus status = ReadSettings(args.SettingsPath, settingsRules, state.Options);
    if (status == SettingsReadStatus::WrongMagic || status == SettingsReadStatus::Truncated) {
        std::fprintf(stderr, "zeka-cli %s: %s: %s (starting options used)\n", command,
                     args.SettingsPath.c_str(), kSettingsWrongFormatMessage);
    }
    return LoadProblems(command, args.Input, *state.Data);
}

template <typename Options>
void ApplyRangeAndOutput(const ExportArgs& args, Options& options) {
    options.TextFileName = args.Output;
    if (args.From)
        options.TextQ[0] = *args.From;
    if (args.To)
        options.TextQ[1] = *args.To;
}

// Parses the arguments and loads the state; returns the exit code when the command ends
// there, or nothing when the export should run.
std::optional<int> Prepare(const char* command, const char* what, const Args& rawArgs,
                           ExportArgs& args, LoadedState& state) {
    const std::string usage = ExportUsage(command, what);
    const CommandSpec spec{
        .Name = command, .Usage = usage.c_str(), .Options = kOptions, .MinPlain = 2, .MaxPlain = 2};
    if (auto exit = ParseExportArgs(spec, rawArgs, args))
        return exit;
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
    if (auto error = RunTextExport(state.Data->Problems, state.Data->Rules, options))
        return ReportWriteError(kCommand, args.Output, *error);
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
        RunHtmlExport(state.Data->Problems, state.Data->Rules, options, progress);
    if (showProgress)
        std::fputc('\n', stderr);
    if (error)
        return ReportWriteError(kCommand, args.Output, *error);
    return kExitOk;
}

}  // namespace zeka::cli

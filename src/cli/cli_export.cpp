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
#include "export/defaulttexts.h"
#include "export/htmlexport.h"
#include "export/pageimages.h"
#include "export/textexport.h"

namespace zeka::cli {
namespace {

struct ExportArgs {
    std::string Input;
    std::string Output;
    std::string SettingsPath = kSettingsFileName;
    std::optional<int> From;
    std::optional<int> To;
    bool Switch = false;  // the command's own switch: --default-texts or --with-images
    bool Help = false;
};

// What one export command is called, writes, and which switch of its own it takes.
struct ExportCommand {
    const char* Name;
    const char* What;
    const char* Switch;
    const char* SwitchHelp;
};

constexpr ExportCommand kExportText = {
    "export-text", "text", "--default-texts",
    "--default-texts fills every empty display text with the program's own\n"
    "full-width character (赤 青 黄 緑 紫, ・ for an empty cell, ■ for the walls, ...).\n"};
constexpr ExportCommand kExportHtml = {
    "export-html", "an HTML page", "--with-images",
    "--with-images gives every empty image name the program's own file name\n"
    "(zk_red.png, ...) and writes those pictures that the page names into OUT's\n"
    "folder, drawn as the editor draws its cells; a file is rewritten only when its\n"
    "bytes differ, and a name taken from CFG is never written.\n"};

void PrintExportUsage(std::FILE* out, const ExportCommand& command) {
    std::fprintf(out,
                 "usage: zeka-cli %s IN.ZEQ OUT [--settings CFG] [--from A] [--to B] [%s]\n\n"
                 "Writes problems A to B of IN.ZEQ as %s into OUT, byte for byte as the\n"
                 "editor's export does, with the export options of the settings file CFG\n"
                 "(default: ZEKA.CFG in the working directory; a missing file means the\n"
                 "starting options). Without --from/--to the range stored in CFG is used.\n"
                 "The range is corrected as in the editor: A into 1..100, B into A..100.\n"
                 "%s\n"
                 "exit codes: 0 written, 1 bad usage, 2 a file refused, unreadable or\n"
                 "unwritable (OUT is then left as it was)\n",
                 command.Name, command.Switch, command.What, command.SwitchHelp);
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
std::optional<std::string> ParseExportArgs(const Args& args, const ExportCommand& command,
                                           ExportArgs& parsed) {
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            parsed.Help = true;
            return std::nullopt;
        }
        if (arg == command.Switch) {
            parsed.Switch = true;
            continue;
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

int ReportWriteFailure(const ExportCommand& command, const std::string& path,
                       const FileError& error) {
    std::fprintf(stderr, "zeka-cli %s: cannot write %s: %s\n", command.Name, path.c_str(),
                 error.Description.c_str());
    return kExitFile;
}

// Parses the arguments and loads the state; returns the exit code when the command ends
// there, or nothing when the export should run.
std::optional<int> Prepare(const ExportCommand& command, const Args& rawArgs, ExportArgs& args,
                           LoadedState& state) {
    if (const std::optional<std::string> error = ParseExportArgs(rawArgs, command, args)) {
        std::fprintf(stderr, "zeka-cli %s: %s\n", command.Name, error->c_str());
        PrintExportUsage(stderr, command);
        return kExitUsage;
    }
    if (args.Help) {
        PrintExportUsage(stdout, command);
        return kExitOk;
    }
    if (!Load(command.Name, args, state))
        return kExitFile;
    return std::nullopt;
}

}  // namespace

int RunExportText(const Args& rawArgs) {
    ExportArgs args;
    LoadedState state;
    if (auto exit = Prepare(kExportText, rawArgs, args, state))
        return *exit;
    TextExportSettings options = state.Options.Text;
    ApplyTextExportLoadRules(options);
    ApplyRangeAndOutput(args, options);
    if (args.Switch)
        FillDefaultTexts(options);
    if (auto error = RunTextExport(state.Problems, state.Rules, options))
        return ReportWriteFailure(kExportText, args.Output, *error);
    return kExitOk;
}

int RunExportHtml(const Args& rawArgs) {
    ExportArgs args;
    LoadedState state;
    if (auto exit = Prepare(kExportHtml, rawArgs, args, state))
        return *exit;
    HtmlExportSettings options = state.Options.Html;
    ApplyHtmlExportLoadRules(options);
    ApplyRangeAndOutput(args, options);
    if (args.Switch)
        FillDefaultImageNames(options);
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
        return ReportWriteFailure(kExportHtml, args.Output, *error);
    if (args.Switch) {
        const PagePicturesResult pictures = WritePagePictures(state.Problems, state.Rules, options);
        if (pictures.Error)
            return ReportWriteFailure(kExportHtml, pictures.FailedPath, *pictures.Error);
    }
    return kExitOk;
}

}  // namespace zeka::cli

// zeka-cli export-text / export-html: the editor's exports of a problem file, with the
// options of a settings file.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <span>
#include <string>

#include "cli/arguments.h"
#include "core/numbers.h"
#include "core/settings.h"
#include "export/defaulttexts.h"
#include "export/htmlexport.h"
#include "export/pageimages.h"
#include "export/textexport.h"

namespace zeka::cli {
namespace {

// Filled by snprintf with the command name, its switches, what it writes and its switch help, in
// that order.
constexpr char kUsageFormat[] =
    "usage: zeka-cli %s IN.ZEQ OUT [--settings CFG] [--from A] [--to B] [%s]\n\n"
    "Writes problems A to B of IN.ZEQ as %s into OUT, byte for byte as the\n"
    "editor's export does, with the export options of the settings file CFG\n"
    "(default: ZEKA.CFG in the working directory; a missing file means the\n"
    "starting options). Without --from/--to the range stored in CFG is used.\n"
    "The range is corrected as in the editor: A into 1..100, B into A..100.\n"
    "%s\n"
    "exit codes: 0 written, 1 bad usage, 2 a file refused, unreadable or\n"
    "unwritable (OUT is then left as it was)\n";

// Both export commands take the same three valued options; only their flags differ.
constexpr std::string_view kOptions[] = {"--settings", "--from", "--to"};

// What one export command is called, writes, and which switches of its own it takes.
struct ExportCommand {
    const char* Name;
    const char* What;
    std::string_view Switch;
    const char* SwitchHelp;
    // When Extra is empty, the command has a single flag.
    std::string_view Extra = {};  // a second switch, or empty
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
    "bytes differ, and a name taken from CFG is never written.\n"
    "--crisp turns on \"拡大してもぼかさない\" whatever CFG says: the page asks browsers\n"
    "to enlarge its pictures pixel by pixel, never smoothed (a style in its head).\n",
    "--crisp"};

// The usage text of one of the two commands.
std::string ExportUsage(const ExportCommand& command) {
    // The buffer holds the format plus 1024 bytes for the substitutions. The resize drops the
    // unused nulls, and a negative return gives an empty text.
    std::string text(sizeof kUsageFormat + 1024, '\0');
    std::string switches(command.Switch);
    // With a second switch the bracketed part reads "--with-images] [--crisp", which the format's
    // own brackets close into "[--with-images] [--crisp]".
    if (!command.Extra.empty())
        switches += "] [" + std::string(command.Extra);
    const int length = std::snprintf(text.data(), text.size(), kUsageFormat, command.Name,
                                     switches.c_str(), command.What, command.SwitchHelp);
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return text;
}

struct ExportArgs {
    std::string Input;
    std::string Output;
    std::string SettingsPath = kSettingsFileName;
    std::optional<int> From;
    std::optional<int> To;
    bool Switch = false;  // the command's own switch: --default-texts or --with-images
    bool Extra = false;   // its second switch: --crisp
};

// Reads the command line; returns the exit code when the command ends there.
std::optional<int> ParseExportArgs(const CommandSyntax& command, const Args& args,
                                   ExportArgs& parsed) {
    ParsedArgs read;
    if (auto exit = ParseArguments(command, args, read))
        return exit;
    parsed.Input = read.Plain[0];
    parsed.Output = read.Plain[1];
    // Flags[0] is the command's switch and Flags[1] its second one, present only when the span
    // that Prepare builds has two entries.
    parsed.Switch = !command.Flags.empty() && read.Has(command.Flags[0]);
    parsed.Extra = command.Flags.size() > 1 && read.Has(command.Flags[1]);
    if (auto settings = read.Value("--settings"))
        parsed.SettingsPath = *settings;
    // --from and --to get the same handling, and a value that is not a whole number is a usage
    // error, e.g. "--from x".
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
    // Each LoadedState starts from the editor's start-up data, which LoadProblems then reads the
    // file over.
    std::unique_ptr<ProblemData> Data = StartedData();
    Settings Options;
};

bool Load(const char* command, const ExportArgs& args, LoadedState& state) {
    RuleSet settingsRules;  // the problem file's rules replace these, as in the editor
    // Only a wrong magic or a truncated file is reported here; other statuses print nothing, and
    // the options stay as ReadSettings left them.
    const SettingsReadStatus status = ReadSettings(args.SettingsPath, settingsRules, state.Options);
    if (status == SettingsReadStatus::WrongMagic || status == SettingsReadStatus::Truncated) {
        std::fprintf(stderr, "zeka-cli %s: %s: %s (starting options used)\n", command,
                     args.SettingsPath.c_str(), kSettingsWrongFormatMessage);
    }
    // A bad settings file does not stop the command; only the problem file's load decides whether
    // it goes on.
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
std::optional<int> Prepare(const ExportCommand& command, const Args& rawArgs, ExportArgs& args,
                           LoadedState& state) {
    // usage must outlive syntax, which keeps only its c_str pointer.
    const std::string usage = ExportUsage(command);
    // The Flags span points into this local array, which is used only while ParseExportArgs runs.
    const std::string_view flags[] = {command.Switch, command.Extra};
    const CommandSyntax syntax{.Name = command.Name,
                               .Usage = usage.c_str(),
                               .Options = kOptions,
                               .MinPlain = 2,
                               .MaxPlain = 2,
                               .Flags = std::span<const std::string_view>(
                                   flags, command.Extra.empty() ? std::size_t{1} : std::size_t{2})};
    if (auto exit = ParseExportArgs(syntax, rawArgs, args))
        return exit;
    // Parsing completes before any file is read, and a failed load gives kExitFile.
    if (!Load(command.Name, args, state))
        return kExitFile;
    return std::nullopt;
}

}  // namespace

int RunExportText(const Args& rawArgs) {
    const char* const kCommand = kExportText.Name;
    ExportArgs args;
    LoadedState state;
    if (auto exit = Prepare(kExportText, rawArgs, args, state))
        return *exit;
    // The load rules run on a copy of the settings' options. Only then are the command line's
    // range and output name set, and the default texts are filled last, on the final options.
    TextExportSettings options = state.Options.Text;
    ApplyTextExportLoadRules(options);
    ApplyRangeAndOutput(args, options);
    if (args.Switch)
        FillDefaultTexts(options);
    if (auto error = RunTextExport(state.Data->Problems, state.Data->Rules, options))
        return ReportWriteError(kCommand, args.Output, *error);
    return kExitOk;
}

int RunExportHtml(const Args& rawArgs) {
    const char* const kCommand = kExportHtml.Name;
    ExportArgs args;
    LoadedState state;
    if (auto exit = Prepare(kExportHtml, rawArgs, args, state))
        return *exit;
    HtmlExportSettings options = state.Options.Html;
    ApplyHtmlExportLoadRules(options);
    ApplyRangeAndOutput(args, options);
    if (args.Switch)
        FillDefaultImageNames(options);
    // --crisp only turns the option on; without it, CFG's value stands.
    if (args.Extra)
        options.CheckCrispImages = true;
    ExportProgress progress;
    // Progress goes to stderr only when it is a terminal. The carriage return rewrites one line in
    // place, and a newline ends that line after the export, whether or not it failed.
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
    // Pictures are written only after the page succeeds and only with --with-images; a failure
    // names the picture's path instead of OUT.
    if (args.Switch) {
        const PagePicturesResult pictures =
            WritePagePictures(state.Data->Problems, state.Data->Rules, options);
        if (pictures.Error)
            return ReportWriteError(kCommand, pictures.FailedPath, *pictures.Error);
    }
    return kExitOk;
}

}  // namespace zeka::cli

// zeka-cli code, decode and render: one problem shared as a problem code or as a picture
// of the board.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "cli/arguments.h"
#include "core/management.h"
#include "core/problemcode.h"
#include "core/problemfile.h"
#include "export/board/boardfont.h"
#include "export/board/boardpicture.h"

namespace zeka::cli {
namespace {

// The usage text printed for the code command.
constexpr char kCodeUsage[] =
    "usage: zeka-cli code IN.ZEQ N\n"
    "\n"
    "Prints the problem code of problem N (1..100) of IN.ZEQ: one line of letters, digits,\n"
    "'-' and '_' that holds the whole problem and IN's rules (docs/problem-code.md).\n"
    "The editor's \"問題コードを貼り付け\" and 'zeka-cli decode' read it.\n"
    "Exit codes: 0 printed, 1 bad usage, 2 file refused or unreadable.\n";

constexpr char kDecodeUsage[] =
    "usage: zeka-cli decode CODE OUT.ZEQ [--slot N] [--force] [--keep-rules]\n"
    "\n"
    "Writes the problem of a problem code into problem N (default 1) of OUT.ZEQ. A new\n"
    "OUT.ZEQ is the blank set with the code's rules. An existing OUT.ZEQ keeps its other\n"
    "problems; its problem N must be blank, and its rules the same as the code's.\n"
    "\n"
    "  --slot N      the problem to write, 1..100 (default 1)\n"
    "  --force       write over a problem that is not blank, and give OUT the code's\n"
    "                rules when they differ\n"
    "  --keep-rules  keep OUT's rules when they differ from the code's\n"
    "Blanks and line breaks in CODE are skipped.\n"
    "Exit codes: 0 written, 1 bad usage, 2 the code refused (damaged, cut or of another\n"
    "version), OUT refused or unreadable, a problem or rules that need --force, or OUT\n"
    "not writable (it is then left as it was).\n";

constexpr char kRenderUsage[] =
    "usage: zeka-cli render IN.ZEQ N OUT.png [--scale 1|2|3]\n"
    "\n"
    "Draws problem N (1..100) of IN.ZEQ as the editor's main window shows it (the clear\n"
    "condition, the field, the next pairs and the random colours) into the PNG file\n"
    "OUT.png, the same picture as the editor's \"問題を画像で保存…\". The pixel art is\n"
    "enlarged SCALE times (default 1) by repeating pixels, never smoothed; the text is\n"
    "drawn at 14 x SCALE pixels in the font IPAGothic, found through fontconfig.\n"
    "Exit codes: 0 written, 1 bad usage, 2 file refused or unreadable, font missing, or\n"
    "OUT not writable.\n";

constexpr std::string_view kDecodeOptions[] = {"--slot"};
constexpr std::string_view kDecodeFlags[] = {"--force", "--keep-rules"};
constexpr std::string_view kRenderOptions[] = {"--scale"};

// The input file and a problem number, and no options.
constexpr CommandSyntax kCode{.Name = "code", .Usage = kCodeUsage, .MinPlain = 2, .MaxPlain = 2};
constexpr CommandSyntax kDecode{.Name = "decode",
                                .Usage = kDecodeUsage,
                                .Options = kDecodeOptions,
                                .MinPlain = 2,
                                .MaxPlain = 2,
                                .Flags = kDecodeFlags};
constexpr CommandSyntax kRender{.Name = "render",
                                .Usage = kRenderUsage,
                                .Options = kRenderOptions,
                                .MinPlain = 3,
                                .MaxPlain = 3};

// Prints the message under the command's name and returns kExitFile, the code the usage texts list
// as 2.
int Fail(std::string_view command, const std::string& message) {
    std::fprintf(stderr, "zeka-cli %s: %s\n", std::string(command).c_str(), message.c_str());
    return kExitFile;
}

// Turns a decode failure into a message. WrongVersion and BadCharacter quote result.Character, and
// BadCharacter also its Position.
std::string CodeErrorMessage(const ProblemCodeResult& result) {
    switch (result.Error) {
        case ProblemCodeError::None:
            return {};
        case ProblemCodeError::Empty:
            return "the code is empty";
        case ProblemCodeError::NotACode:
            return "this is not a problem code (a code starts with Z)";
        case ProblemCodeError::WrongVersion:
            return "the code is of version " + result.Character +
                   "; this program reads version 1 only";
        case ProblemCodeError::BadCharacter:
            return "character " + std::to_string(result.Position) + " ('" + result.Character +
                   "') cannot stand in a problem code";
        case ProblemCodeError::Cut:
            return "the code is cut short";
        case ProblemCodeError::Damaged:
            return "the code is damaged: its checksum does not match (a character changed or "
                   "the end lost)";
        case ProblemCodeError::BadContent:
            return "the code's checksum is right but its content describes no problem";
    }
    return {};
}

// Returns the number, or nullopt once a usage error has been printed. Callers turn nullopt into
// kExitUsage themselves.
std::optional<int> ProblemArgument(const CommandSyntax& command, const std::string& text) {
    const std::optional<int> number = ProblemNumber(text);
    if (!number)
        UsageError(command, "N must be a problem number 1..100");
    return number;
}

}  // namespace

int RunCode(const Args& args) {
    ParsedArgs parsed;
    if (auto exit = ParseArguments(kCode, args, parsed))
        return *exit;
    const std::optional<int> number = ProblemArgument(kCode, parsed.Plain[1]);
    if (!number)
        return kExitUsage;
    const auto data = StartedData();
    if (!LoadProblems(kCode.Name, parsed.Plain[0], *data))
        return kExitFile;
    // The code is built from the problem and the file's rules together, so decoding it gives back
    // both.
    std::printf("%s\n", EncodeProblemCode(data->Problems[*number], data->Rules).c_str());
    return kExitOk;
}

int RunDecode(const Args& args) {
    ParsedArgs parsed;
    if (auto exit = ParseArguments(kDecode, args, parsed))
        return *exit;
    // Problem 1 unless --slot says otherwise.
    int slot = kFirstProblem;
    if (auto text = parsed.Value("--slot")) {
        const std::optional<int> number = ProblemNumber(*text);
        if (!number)
            return UsageError(kDecode, "--slot needs a problem number 1..100, not '" + *text + "'");
        slot = *number;
    }
    const bool force = parsed.Has("--force");
    const bool keepRules = parsed.Has("--keep-rules");
    const std::string& code = parsed.Plain[0];
    const std::string& path = parsed.Plain[1];

    // Rows 0, 1 and 15, which neither a code nor a file holds, are those of start-up.
    const auto data = StartedData();
    // DecodeProblemCode writes into this copy. rules starts default-constructed and is filled by
    // the decode.
    Problem problem = data->Problems[slot];
    RuleSet rules;
    const ProblemCodeResult result = DecodeProblemCode(code, problem, rules);
    // A bad code stops here, before OUT is looked at, so nothing is written.
    if (!result.Ok())
        return Fail(kDecode.Name, CodeErrorMessage(result));

    std::error_code error;
    const bool existing = std::filesystem::exists(path, error);
    if (existing) {
        if (!LoadProblems(kDecode.Name, path, *data))
            return kExitFile;
        // A non-blank slot is refused before the rules are compared, so that message wins when
        // both apply.
        if (!force && !IsBlankProblem(data->Problems[slot])) {
            return Fail(kDecode.Name, "problem " + std::to_string(slot) + " of " + path +
                                          " is not blank; --force writes over it");
        }
        // Same rules: nothing to do. Rules differ with --keep-rules: OUT's stay, even when --force
        // is also given. Rules differ with --force alone: the code's rules replace OUT's. Rules
        // differ with neither flag: refused.
        if (rules != data->Rules && !keepRules) {
            if (!force) {
                return Fail(kDecode.Name,
                            "the code's rules differ from those of " + path +
                                "; --force gives the set the code's rules, --keep-rules keeps "
                                "the set's");
            }
            data->Rules = rules;
        }
    } else {
        // A new file takes the code's rules, so --keep-rules has nothing to keep.
        data->Rules = rules;
    }
    data->Problems[slot] = problem;
    // The single write, after every check has passed, so a refused request leaves OUT as it was.
    if (auto writeError = WriteProblemFile(path, data->Rules, data->Problems))
        return ReportWriteError(kDecode.Name, path, *writeError);
    return kExitOk;
}

int RunRender(const Args& args) {
    ParsedArgs parsed;
    if (auto exit = ParseArguments(kRender, args, parsed))
        return *exit;
    const std::optional<int> number = ProblemArgument(kRender, parsed.Plain[1]);
    if (!number)
        return kExitUsage;
    // Only the exact strings 1, 2 and 3 pass, so the digit can be taken from the first character.
    // "02" is refused.
    int scale = 1;
    if (auto text = parsed.Value("--scale")) {
        if (*text != "1" && *text != "2" && *text != "3")
            return UsageError(kRender, "--scale must be 1, 2 or 3, not '" + *text + "'");
        scale = (*text)[0] - '0';
    }
    const auto data = StartedData();
    if (!LoadProblems(kRender.Name, parsed.Plain[0], *data))
        return kExitFile;
    std::string fontError;
    // The font is opened after the file loads, so a refused file is reported first. A missing font
    // ends with exit 2 and BoardFont's message.
    const std::unique_ptr<BoardFont> font = BoardFont::Open(fontError);
    if (!font)
        return Fail(kRender.Name, fontError);
    const std::string& out = parsed.Plain[2];
    // Only the chosen problem and the scale are passed; the set's rules are not.
    if (auto error = WriteBoardPicture(out, data->Problems[*number], scale, font.get()))
        return ReportWriteError(kRender.Name, out, *error);
    return kExitOk;
}

}  // namespace zeka::cli

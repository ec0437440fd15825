// zeka-cli new, resave and info: the problem-file subcommands.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "cli/cli.h"
#include "core/blobcount.h"
#include "core/conditions.h"
#include "core/management.h"
#include "core/problemfile.h"

namespace zeka::cli {
namespace {

constexpr char kNewUsage[] =
    "usage: zeka-cli new OUT.ZEQ\n"
    "\n"
    "Writes the problem file that the editor saves right after start-up with the\n"
    "default rules: all 100 problems blank.\n";

constexpr char kResaveUsage[] =
    "usage: zeka-cli resave IN.ZEQ OUT.ZEQ\n"
    "\n"
    "Reads IN.ZEQ as the editor's load does (over the start-up state with the default\n"
    "rules) and writes it to OUT.ZEQ as the editor's save does. OUT.ZEQ may be IN.ZEQ.\n";

constexpr char kInfoUsage[] =
    "usage: zeka-cli info IN.ZEQ [N]\n"
    "\n"
    "Prints the rules of IN.ZEQ and one line per problem (number, clear condition,\n"
    "best, limit, hint, separated by tabs), or with N (1..100) problem N in full:\n"
    "its field, next pairs and random colours.\n";

// The command's arguments: --help anywhere prints the usage; other options are errors.
enum class Parsed { Run, Help, Bad };

Parsed Parse(const Args& args, std::size_t minCount, std::size_t maxCount) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h")
            return Parsed::Help;
    }
    for (const std::string& arg : args) {
        if (arg.size() > 1 && arg[0] == '-')
            return Parsed::Bad;
    }
    if (args.size() < minCount || args.size() > maxCount)
        return Parsed::Bad;
    return Parsed::Run;
}

// Runs `body` unless the arguments ask for help or are wrong.
template <typename Body>
int WithArguments(const Args& args, std::size_t minCount, std::size_t maxCount, const char* usage,
                  Body body) {
    switch (Parse(args, minCount, maxCount)) {
        case Parsed::Help:
            std::fputs(usage, stdout);
            return kExitOk;
        case Parsed::Bad:
            std::fputs(usage, stderr);
            return kExitUsage;
        case Parsed::Run:
            break;
    }
    return body();
}

// The editor's state right after start-up with the default rules.
std::unique_ptr<AppState> StartedState() {
    auto state = std::make_unique<AppState>();
    DefaultRules(state->Rules);
    StartUpState(*state);
    return state;
}

void ReportFileError(const char* command, const std::string& path, const FileError& error) {
    std::fprintf(stderr, "zeka-cli %s: %s: %s (%d)\n", command, path.c_str(),
                 error.Description.c_str(), error.Number);
}

// Loads `path` as the editor's load command does; reports a refusal on stderr.
bool Load(const char* command, AppState& state, const std::string& path) {
    const ProblemFileResult result = LoadProblemFile(state, path);
    switch (result.Status) {
        case ProblemFileStatus::Loaded:
            return true;
        case ProblemFileStatus::WrongMagic:
            std::fprintf(stderr, "zeka-cli %s: %s: %s\n", command, path.c_str(),
                         kWrongProblemFileMessage);
            return false;
        case ProblemFileStatus::Failed:
            ReportFileError(command, path, result.Error);
            return false;
    }
    return false;
}

int Save(const char* command, const AppState& state, const std::string& path) {
    if (auto error = WriteProblemFile(path, state.Rules, state.Problems)) {
        ReportFileError(command, path, *error);
        return kExitFile;
    }
    return kExitOk;
}

// One character per cell code for the field and next-pair drawings.
char CellChar(CellCode code) {
    switch (code) {
        case Cell::Blank:
            return '.';
        case Cell::Red:
            return 'R';
        case Cell::Blue:
            return 'B';
        case Cell::Yellow:
            return 'Y';
        case Cell::Green:
            return 'G';
        case Cell::Purple:
            return 'P';
        case Cell::Random:
            return '?';
        case Cell::Garbage:
            return 'O';
        case Cell::Hard:
            return 'H';
        case Cell::Iron:
            return 'I';
        case Cell::Erasing:
            return '*';
        case Cell::HardHit:
            return 'h';
        case Cell::WallOuter:
            return '#';
        case Cell::WallInner:
            return '=';
        default:
            return 'x';
    }
}

constexpr char kLegend[] =
    "legend: . blank  R red  B blue  Y yellow  G green  P purple  ? random  O garbage  "
    "H hard  I iron  * erasing  h hard hit  # outer wall  = inner wall  x unused code\n";

// The count table of the main window: field, next pairs within the limit, both.
void PrintCounts(const BlobCount& count) {
    std::printf("counts: R B Y G P O total\n");
    std::string field = "  field:";
    std::string next = "  next:";
    std::string sum = "  sum:";
    for (int c = 0; c < kCountColumns; ++c) {
        const auto i = static_cast<std::size_t>(c);
        field += ' ' + std::to_string(count.Field[i]);
        next += c == kGarbageColumn ? std::string(" -") : ' ' + std::to_string(count.Next[i]);
        sum += ' ' + std::to_string(count.Sum(c));
    }
    std::printf("%s %d\n%s %d\n%s %d\n", field.c_str(), count.FieldTotal(), next.c_str(),
                count.NextTotal(), sum.c_str(), count.SumTotal());
}

const char* OnOff(std::int16_t flag) {
    return flag != kFalse ? "on" : "off";
}

void PrintRules(const RuleSet& r) {
    std::printf(
        "rules: Over=%s InvErase=%s Float=%s BatanQ=%s NextLimit=%s InvCount=%s Line14=%d "
        "QTurn=%s NextView=%d\n",
        OnOff(r.Over), OnOff(r.InvErase), OnOff(r.Float), OnOff(r.BatanQ), OnOff(r.NextLimit),
        OnOff(r.InvCount), r.Line14, OnOff(r.QTurn), r.NextView);
}

// The hint on one line: control characters become blanks.
std::string HintLine(const Problem& p) {
    std::string hint = BytesToText(p.Hint);
    for (char& c : hint) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    }
    return hint;
}

void PrintList(const AppState& state) {
    std::printf("no\tcondition\tbest\tlimit\thint\n");
    for (int n = kFirstProblem; n <= kLastProblem; ++n) {
        const Problem& p = state.Problems[n];
        std::printf("%d\t%s\t%d\t%d\t%s\n", n, DescribeQuest(state.Problems, n).c_str(), p.Best,
                    p.Limit, HintLine(p).c_str());
    }
}

void PrintProblem(const AppState& state, int n) {
    const Problem& p = state.Problems[n];
    std::printf("problem: %d\n", n);
    std::printf("condition: %s (QuestType %d, QuestCol %d, QuestNum %d)\n",
                DescribeQuest(p).c_str(), p.QuestType, p.QuestCol, p.QuestNum);
    const std::string hint = HintLine(p);
    std::printf("best: %d\nlimit: %d\nhint:%s%s\n", p.Best, p.Limit, hint.empty() ? "" : " ",
                hint.c_str());
    std::string colours;
    for (int colour = 0; colour < kRandomColours; ++colour) {
        if (p.RandomCol[colour] == kFalse)
            continue;
        if (!colours.empty())
            colours += ' ';
        colours += QuestColourName(colour);
    }
    std::printf("random colours: %s\n", colours.empty() ? "(none)" : colours.c_str());
    std::string upper;
    std::string lower;
    for (int pair = 0; pair < kNextPairs; ++pair) {
        upper += ' ';
        upper += CellChar(p.Next[pair]);
        lower += ' ';
        lower += CellChar(p.Next[pair + kNextPairs]);
    }
    std::printf("next upper:%s\nnext lower:%s\n", upper.c_str(), lower.c_str());
    PrintCounts(CountBlobs(p, state.Rules));
    std::printf("field:\n");
    for (int row = 0; row < kFieldRows; ++row) {
        std::string line;
        for (int column = 0; column < kFieldColumns; ++column) {
            line += CellChar(p.Field[FieldIndex(row, column)]);
        }
        std::printf("%2d %s\n", RowNumber(row), line.c_str());
    }
    std::fputs(kLegend, stdout);
}

std::optional<int> ProblemNumber(const std::string& text) {
    if (text.empty() || text.size() > 3)
        return std::nullopt;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    const int n = std::stoi(text);
    if (n < kFirstProblem || n > kLastProblem)
        return std::nullopt;
    return n;
}

}  // namespace

int RunNew(const Args& args) {
    return WithArguments(args, 1, 1, kNewUsage, [&] {
        const auto state = StartedState();
        return Save("new", *state, args[0]);
    });
}

int RunResave(const Args& args) {
    return WithArguments(args, 2, 2, kResaveUsage, [&] {
        const auto state = StartedState();
        if (!Load("resave", *state, args[0]))
            return kExitFile;
        return Save("resave", *state, args[1]);
    });
}

int RunInfo(const Args& args) {
    return WithArguments(args, 1, 2, kInfoUsage, [&] {
        std::optional<int> number;
        if (args.size() == 2) {
            number = ProblemNumber(args[1]);
            if (!number) {
                std::fprintf(stderr, "zeka-cli info: N must be a problem number 1..100\n");
                std::fputs(kInfoUsage, stderr);
                return kExitUsage;
            }
        }
        const auto state = StartedState();
        if (!Load("info", *state, args[0]))
            return kExitFile;
        std::printf("file: %s\n", args[0].c_str());
        PrintRules(state->Rules);
        if (number) {
            PrintProblem(*state, *number);
        } else {
            PrintList(*state);
        }
        return kExitOk;
    });
}

}  // namespace zeka::cli

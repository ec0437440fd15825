// zeka-cli new, resave and info: the problem-file subcommands.
#include <cstdio>
#include <optional>
#include <string>

#include "cli/arguments.h"
#include "cli/picture.h"
#include "core/blobcount.h"
#include "core/conditions.h"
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

// These commands have no options or flags, so any argument starting with '-' other than help and a
// lone "-" is a usage error.
constexpr CommandSyntax kNew{.Name = "new", .Usage = kNewUsage, .MinPlain = 1, .MaxPlain = 1};
constexpr CommandSyntax kResave{
    .Name = "resave", .Usage = kResaveUsage, .MinPlain = 2, .MaxPlain = 2};
constexpr CommandSyntax kInfo{.Name = "info", .Usage = kInfoUsage, .MinPlain = 1, .MaxPlain = 2};

// An error comes back only when the write fails; it is then reported with exit code kExitFile.
int Save(std::string_view command, const ProblemData& data, const std::string& path) {
    if (auto error = WriteProblemFile(path, data.Rules, data.Problems))
        return ReportWriteError(command, path, *error);
    return kExitOk;
}

// The count table of the main window: field, next pairs within the limit, both.
void PrintCounts(const BlobCount& count) {
    std::printf("counts: R B Y G P O total\n");
    std::string field = "  field:";
    std::string next = "  next:";
    std::string sum = "  sum:";
    // One column per counted colour. The garbage column has no next-pair count and prints "-" in
    // that row, while its field and sum values still show.
    for (int c = 0; c < kCountColumns; ++c) {
        const auto i = static_cast<std::size_t>(c);
        field += ' ' + std::to_string(count.Field[i]);
        next += c == kGarbageColumn ? std::string(" -") : ' ' + std::to_string(count.Next[i]);
        sum += ' ' + std::to_string(count.Sum(c));
    }
    std::printf("%s %d\n%s %d\n%s %d\n", field.c_str(), count.FieldTotal(), next.c_str(),
                count.NextTotal(), sum.c_str(), count.SumTotal());
}

const char* OnOff(bool flag) {
    return flag ? "on" : "off";
}

void PrintRules(const RuleSet& r) {
    std::printf(
        "rules: Over=%s InvErase=%s Float=%s BatanQ=%s NextLimit=%s InvCount=%s Line14=%d "
        "QTurn=%s NextView=%d\n",
        OnOff(r.Over), OnOff(r.InvErase), OnOff(r.Float), OnOff(r.BatanQ), OnOff(r.NextLimit),
        OnOff(r.InvCount), static_cast<int>(r.Line14), OnOff(r.QTurn), r.NextView);
}

// The hint on one line: control characters become blanks.
std::string HintLine(const Problem& p) {
    // The hint is converted first. Then each C0 control character and DEL becomes a blank, so a
    // line break in a hint cannot split its tab-separated row.
    std::string hint = BytesToText(p.Hint);
    for (char& c : hint) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    }
    return hint;
}

void PrintList(const ProblemSet& problems) {
    std::printf("no\tcondition\tbest\tlimit\thint\n");
    // Every problem is listed, blank ones included, with tabs matching the header line.
    for (int n = kFirstProblem; n <= kLastProblem; ++n) {
        const Problem& p = problems[n];
        std::printf("%d\t%s\t%d\t%d\t%s\n", n, DescribeQuest(problems, n).c_str(), p.Best, p.Limit,
                    HintLine(p).c_str());
    }
}

void PrintProblem(const ProblemData& data, int n) {
    const Problem& p = data.Problems[n];
    std::printf("problem: %d\n", n);
    // The raw QuestType code, QuestCol and QuestNum follow the description, so the stored values
    // show beside it.
    std::printf("condition: %s (QuestType %d, QuestCol %d, QuestNum %d)\n",
                DescribeQuest(p).c_str(), KindCode(p.QuestType), p.QuestCol, p.QuestNum);
    const std::string hint = HintLine(p);
    // An empty hint prints as "hint:" with no trailing space.
    std::printf("best: %d\nlimit: %d\nhint:%s%s\n", p.Best, p.Limit, hint.empty() ? "" : " ",
                hint.c_str());
    std::string colours;
    // Set colours are named in index order, separated by spaces; "(none)" when no RandomCol entry
    // is set.
    for (int colour = 0; colour < kRandomColours; ++colour) {
        if (!p.RandomCol[colour])
            continue;
        if (!colours.empty())
            colours += ' ';
        colours += QuestColourName(colour);
    }
    std::printf("random colours: %s\n", colours.empty() ? "(none)" : colours.c_str());
    std::string upper;
    std::string lower;
    // Pair k is printed with Next[k] on the upper line and Next[k + kNextPairs] on the lower one.
    for (int pair = 0; pair < kNextPairs; ++pair) {
        upper += ' ';
        upper += CellChar(p.Next[pair]);
        lower += ' ';
        lower += CellChar(p.Next[pair + kNextPairs]);
    }
    std::printf("next upper:%s\nnext lower:%s\n", upper.c_str(), lower.c_str());
    PrintCounts(CountBlobs(p, data.Rules));
    std::printf("field:\n");
    // Each row is prefixed with its RowNumber label, padded to two characters.
    for (int row = 0; row < kFieldRows; ++row) {
        std::string line;
        for (int column = 0; column < kFieldColumns; ++column) {
            line += CellChar(p.Field[FieldIndex(row, column)]);
        }
        std::printf("%2d %s\n", RowNumber(row), line.c_str());
    }
    std::fputs(kLegend, stdout);
}

}  // namespace

int RunNew(const Args& args) {
    ParsedArgs parsed;
    if (auto exit = ParseArguments(kNew, args, parsed))
        return *exit;
    // The start-up state is written with no load, giving the blank set with default rules.
    return Save(kNew.Name, *StartedData(), parsed.Plain[0]);
}

int RunResave(const Args& args) {
    ParsedArgs parsed;
    if (auto exit = ParseArguments(kResave, args, parsed))
        return *exit;
    const auto data = StartedData();
    // IN is read in full before Save opens OUT, which is why OUT may name the same file as IN.
    if (!LoadProblems(kResave.Name, parsed.Plain[0], *data))
        return kExitFile;
    return Save(kResave.Name, *data, parsed.Plain[1]);
}

int RunInfo(const Args& args) {
    ParsedArgs parsed;
    if (auto exit = ParseArguments(kInfo, args, parsed))
        return *exit;
    std::optional<int> number;
    // N is checked before the file is opened, so a bad N is a usage error (exit 1) even when IN is
    // also unreadable.
    if (parsed.Plain.size() == 2) {
        number = ProblemNumber(parsed.Plain[1]);
        if (!number)
            return UsageError(kInfo, "N must be a problem number 1..100");
    }
    const std::string& path = parsed.Plain[0];
    const auto data = StartedData();
    if (!LoadProblems(kInfo.Name, path, *data))
        return kExitFile;
    std::printf("file: %s\n", path.c_str());
    PrintRules(data->Rules);
    if (number) {
        PrintProblem(*data, *number);
    } else {
        PrintList(data->Problems);
    }
    return kExitOk;
}

}  // namespace zeka::cli

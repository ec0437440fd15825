// zeka-cli generate: new problems with exactly one solution (or any number), proved by the
// solver, written into a problem file, one JSON line per problem.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "cli/arguments.h"
#include "core/management.h"
#include "core/numbers.h"
#include "core/problemfile.h"
#include "generator/generator.h"

namespace zeka::cli {

namespace {

// Default seconds per problem. ParseJob turns seconds into milliseconds with llround, so 60
// becomes 60000.
constexpr double kDefaultTimeLimitSeconds = 60;
// Upper bound for --time-limit: one week, 604800 seconds. A larger value is refused as bad usage,
// not clamped.
constexpr double kLongestTimeLimitSeconds = 7 * 24 * 3600.0;
// --seed is read as a signed long long in 0..this bound and then cast to the request's unsigned
// 64-bit seed, so generate cannot be given a seed above this bound.
constexpr long long kLargestSeed = std::numeric_limits<long long>::max();
// Used when --colours is absent; ChooseColours then sets this many colour flags.
constexpr int kDefaultColours = 4;
// The highest code --colour accepts for the single-colour kinds: one past kRandomColours. The
// usage text calls that code garbage, and ChooseColours never turns it into a colour flag.
constexpr int kGarbageColour = kRandomColours + 1;

// The JSON line described here is built field by field in the loop of RunGenerate, so a change to
// either needs the other.
constexpr char kUsage[] =
    "usage: zeka-cli generate OUT.ZEQ --kind K --num N --moves M [--colour C]\n"
    "                         [--colours 3|4|5] [--garbage] [--height H] [--any]\n"
    "                         [--count P] [--first-slot S] [--seed S] [--time-limit SECONDS]\n"
    "                         [--force]\n"
    "\n"
    "Makes P problems (default 1) that the solver proves solvable in exactly M moves and not\n"
    "fewer, with exactly one solution (unless --any), and puts them into slots S, S+1, ...\n"
    "(default 1) of OUT. If OUT exists it is loaded, its rules are used and its other slots\n"
    "kept; a slot that is not blank is an error unless --force. Otherwise a blank set with\n"
    "the default rules is made. One JSON line per problem:\n"
    "  {\"problem\":n,\"seed\":s,\"moves\":M,\"solutions\":C,\"searched\":P,\"elapsedMs\":T}\n"
    "A problem that the time limit stopped prints \"incomplete\":true instead of solutions\n"
    "and is not written.\n"
    "\n"
    "  --kind K         clear condition kind 0..11, as in the file\n"
    "  --num N          its number (not for kinds 1 and 6)\n"
    "  --colour C       kind 1: colour mask 1..63 (1 red, 2 blue, 4 yellow, 8 green,\n"
    "                   16 purple, 32 garbage); kinds 7 and 9: colour 1..6 (6 garbage)\n"
    "  --moves M        1..8\n"
    "  --colours N      colours of the field and pairs, 3..5 (default 4): the condition's\n"
    "                   colours, then red, blue, yellow, green, purple in order\n"
    "  --garbage        garbage blobs may appear\n"
    "  --height H       no column of the starting field is taller than H, 1..12 (default 8)\n"
    "  --any            any number of solutions (at least one)\n"
    "  --seed S         problem i (0, 1, ...) uses seed S + i (default 1)\n"
    "  --time-limit SEC per problem, 0 for none (default 60)\n"
    "  --force          fill slots that are not blank\n"
    "Progress goes to standard error when it is a terminal.\n"
    "Exit codes: 0 ok (also when a problem was incomplete), 1 bad usage or refused request,\n"
    "2 file refused or not writable.\n";

// Options that take a value, unlike kFlags, which stand alone. Each of them is read later through
// Within or parsed.Value.
constexpr std::string_view kOptions[] = {"--kind",    "--num",       "--moves", "--colour",
                                         "--colours", "--height",    "--count", "--first-slot",
                                         "--seed",    "--time-limit"};
constexpr std::string_view kFlags[] = {"--garbage", "--any", "--force"};
// Exactly one plain argument: the output path.
constexpr CommandSyntax kGenerate{.Name = "generate",
                                  .Usage = kUsage,
                                  .Options = kOptions,
                                  .MinPlain = 1,
                                  .MaxPlain = 1,
                                  .Flags = kFlags};

// Everything ParseJob fills in. RunGenerate copies Request once per problem and changes only its
// seed.
struct GenerateJob {
    std::string Path;
    GenerateRequest Request;
    int Count = 1;
    int FirstSlot = 1;
    // Milliseconds. It is handed to GenerateOptions.TimeLimitMs as is, and the usage text says 0
    // means no limit.
    std::int64_t TimeLimitMs = 0;
    bool Force = false;
};

// The colours: the condition's own first, then the others in order, `count` in all.
bool ChooseColours(GenerateRequest& request, int count) {
    // Clearing every flag first makes the result depend only on Kind, QuestCol and count, not on
    // an earlier call.
    request.Colours = {};
    int chosen = 0;
    // Counts a colour only the first time it is taken. A colour named by the condition and reached
    // again by the fill loop is therefore not counted twice.
    const auto take = [&](int index) {
        if (!request.Colours[index]) {
            request.Colours[index] = true;
            ++chosen;
        }
    };
    // For this kind QuestCol is a bit mask, and bit i picks colour index i. For example, mask 5
    // (bits 0 and 2) takes indices 0 and 2. Only bits below kRandomColours are read, so the
    // garbage bit never takes a colour here.
    if (request.Kind == QuestKind::EraseColours) {
        for (int i = 0; i < kRandomColours; ++i) {
            if (((request.QuestCol >> i) & 1) != 0)
                take(i);
        }
    } else if ((request.Kind == QuestKind::EraseColourCount ||
                request.Kind == QuestKind::LeaveColourCount) &&
               request.QuestCol >= 1 && request.QuestCol <= kRandomColours) {
        // The single-colour kinds carry a 1-based code. kGarbageColour and 0 fall outside the
        // range and take nothing.
        take(request.QuestCol - 1);
    }
    // Refuses when the condition alone names more colours than asked for. For example, mask 31
    // names five colours, so --colours 4 fails.
    if (chosen > count)
        return false;
    // Tops up with the lowest unused indices. For example, mask 4 with count 3 takes index 2, then
    // 0 and 1.
    for (int i = 0; i < kRandomColours && chosen < count; ++i)
        take(i);
    return true;
}

// Maps each library refusal to the text UsageError prints. None yields an empty string; ParseJob
// calls this only when the refusal is something else.
std::string RefusalText(GenerateRefusal refusal) {
    switch (refusal) {
        case GenerateRefusal::Moves:
            return "--moves must be 1..8";
        case GenerateRefusal::Colours:
            return "--colours must be 3..5";
        case GenerateRefusal::Height:
            return "--height must be 1..12";
        case GenerateRefusal::Kind:
            return "--kind must be 0..11";
        case GenerateRefusal::DropNeverUnique:
            return "kind 0 cannot have exactly one solution: every placement of every pair "
                   "drops two blobs (use --any)";
        case GenerateRefusal::DropNumber:
            return "kind 0 in M moves needs --num equal to twice M";
        case GenerateRefusal::Number:
            return "this number cannot be met by erasing groups of four (kinds 2, 4 and 7 "
                   "need 4 or more; 0 is met at the first landing or never)";
        case GenerateRefusal::ConditionColour:
            return "the condition's colour is not among the colours used";
        case GenerateRefusal::GarbageNeeded:
            return "the condition names garbage: add --garbage";
        case GenerateRefusal::EmptyMask:
            return "kind 1 needs at least one colour in --colour";
        case GenerateRefusal::TooLarge:
            return "the number is too large for the field and the moves";
        case GenerateRefusal::None:
            break;
    }
    return "";
}

// Fills job from the arguments. It returns an exit code to stop with, or nullopt when generation
// should go ahead. The checks run in order and the first failure wins. CheckRequest runs last, on
// the complete request, so its checks can see every field.
std::optional<int> ParseJob(const Args& args, GenerateJob& job) {
    ParsedArgs parsed;
    if (auto exit = ParseArguments(kGenerate, args, parsed))
        return exit;
    job.Path = parsed.Plain[0];
    GenerateRequest& request = job.Request;
    // Shared by all the Within calls below. Every call is followed by a check that returns at once
    // on !fits, so a failure never carries over to the next option.
    bool fits = true;
    const auto kind = Within(parsed, "--kind", 0, kQuestKinds - 1, fits);
    if (!fits || !kind)
        return UsageError(kGenerate, "--kind must be given, 0..11");
    request.Kind = KindFromCode(static_cast<int>(*kind));
    // EraseColours and EraseAll need no --num. Every other kind stops here without one.
    const bool takesNumber =
        request.Kind != QuestKind::EraseColours && request.Kind != QuestKind::EraseAll;
    // --num is range-checked even for the two kinds that ignore it. It is then stored as given, or
    // 0 when absent.
    const auto number = Within(parsed, "--num", 0, 255, fits);
    if (!fits || (takesNumber && !number))
        return UsageError(kGenerate, "--num must be given for this kind, 0..255");
    request.QuestNum = static_cast<std::int16_t>(number.value_or(0));
    const auto moves = Within(parsed, "--moves", kMinGenerateMoves, kMaxGenerateMoves, fits);
    if (!fits || !moves)
        return UsageError(kGenerate, "--moves must be given, 1..8");
    request.Moves = static_cast<int>(*moves);

    const bool takesMask = request.Kind == QuestKind::EraseColours;
    const bool takesColour =
        request.Kind == QuestKind::EraseColourCount || request.Kind == QuestKind::LeaveColourCount;
    // The upper bound depends on the kind: 63 for a mask, kGarbageColour otherwise. A --colour
    // given to a kind that needs none is still checked against kGarbageColour and stored.
    const auto colour = Within(parsed, "--colour", 1, takesMask ? 63 : kGarbageColour, fits);
    if (!fits)
        return UsageError(kGenerate, takesMask ? "--colour must be a mask 1..63"
                                               : "--colour must be a colour 1..6");
    if ((takesMask || takesColour) && !colour)
        return UsageError(kGenerate, "--colour must be given for kinds 1, 7 and 9");
    request.QuestCol = static_cast<std::int16_t>(colour.value_or(0));

    const auto colours = Within(parsed, "--colours", kMinGenerateColours, kRandomColours, fits);
    if (!fits)
        return UsageError(kGenerate, "--colours must be 3, 4 or 5");
    // Colours are chosen before CheckRequest, so its colour and garbage checks see the final
    // colour set.
    if (!ChooseColours(request, static_cast<int>(colours.value_or(kDefaultColours))))
        return UsageError(kGenerate, "the condition names more colours than --colours");
    request.Garbage = parsed.Has("--garbage");
    // One solution is the default; --any turns Unique off.
    request.Unique = !parsed.Has("--any");
    const auto height = Within(parsed, "--height", 1, kMaxGenerateHeight, fits);
    if (!fits)
        return UsageError(kGenerate, "--height must be 1..12");
    request.Height = static_cast<int>(height.value_or(kDefaultGenerateHeight));
    const auto seed = Within(parsed, "--seed", 0, kLargestSeed, fits);
    if (!fits)
        return UsageError(kGenerate, "the seed must be a whole number");
    // The base seed. RunGenerate derives each problem's own seed from it with ProblemSeed.
    request.Seed = static_cast<std::uint64_t>(seed.value_or(1));

    const auto first = Within(parsed, "--first-slot", kFirstProblem, kLastProblem, fits);
    if (!fits)
        return UsageError(kGenerate, "--first-slot must be 1..100");
    job.FirstSlot = static_cast<int>(first.value_or(kFirstProblem));
    const auto count = Within(parsed, "--count", 1, kLastProblem, fits);
    // Slots FirstSlot..FirstSlot+Count-1 must all exist. For example, --first-slot 98 --count 3
    // ends at slot 100 and passes, while --count 4 is refused.
    if (!fits || job.FirstSlot + count.value_or(1) - 1 > kLastProblem)
        return UsageError(kGenerate, "--count must be 1..100 and end at slot 100 at the latest");
    job.Count = static_cast<int>(count.value_or(1));

    double seconds = kDefaultTimeLimitSeconds;
    if (const std::optional<std::string> text = parsed.Value("--time-limit")) {
        const std::optional<double> parsedSeconds = ParseSeconds(*text);
        // ParseSeconds decides what counts as a number of seconds; only the upper bound is checked
        // here.
        if (!parsedSeconds || *parsedSeconds > kLongestTimeLimitSeconds)
            return UsageError(kGenerate, "the time limit must be a number of seconds");
        seconds = *parsedSeconds;
    }
    // Rounded to the nearest millisecond, so 1.5 s gives 1500.
    job.TimeLimitMs = static_cast<std::int64_t>(std::llround(seconds * 1000));
    job.Force = parsed.Has("--force");

    // The generator's own checks on the whole request. A refusal is reported through UsageError
    // like any other argument error.
    const GenerateRefusal refusal = CheckRequest(request);
    if (refusal != GenerateRefusal::None)
        return UsageError(kGenerate, RefusalText(refusal));
    return std::nullopt;
}

}  // namespace

// Parses, loads or starts the problem set, and refuses occupied slots. It then generates the
// problems one at a time, saving each made problem before printing its JSON line.
int RunGenerate(const Args& args) {
    GenerateJob job;
    if (const std::optional<int> exit = ParseJob(args, job))
        return *exit;

    // StartedData gives the start-up problems and rules. They are used as they are when OUT does
    // not exist yet.
    const std::unique_ptr<ProblemData> data = StartedData();
    std::error_code error;
    // With an error_code, exists returns false on failure, so a path that cannot be examined is
    // treated as new.
    if (std::filesystem::exists(job.Path, error)) {
        if (!LoadProblems(kGenerate.Name, job.Path, *data))
            return kExitFile;
        // Every target slot is checked before anything is generated. A refusal therefore leaves
        // the file untouched and prints nothing on stdout.
        if (!job.Force) {
            for (int i = 0; i < job.Count; ++i) {
                const int slot = job.FirstSlot + i;
                if (!IsBlankProblem(data->Problems[slot])) {
                    std::fprintf(stderr,
                                 "zeka-cli generate: problem %d of %s is not blank (--force "
                                 "fills it)\n",
                                 slot, job.Path.c_str());
                    return kExitUsage;
                }
            }
        }
    }

    // The progress line rewrites itself with \r, so it is shown only when stderr is a terminal.
    const bool showProgress = isatty(STDERR_FILENO) != 0;
    for (int i = 0; i < job.Count; ++i) {
        const int slot = job.FirstSlot + i;
        GenerateRequest request = job.Request;
        // The JSON line reports this derived seed, not the base seed from --seed.
        request.Seed = ProblemSeed(job.Request.Seed, i);
        GenerateOptions options;
        options.TimeLimitMs = job.TimeLimitMs;
        if (showProgress) {
            // Captures slot by value. Generate calls it while the search runs.
            options.Progress = [slot](const GenerateProgress& progress) {
                std::fprintf(stderr, "\rproblem %d: %d candidates, %llu positions, %lld ms   ",
                             slot, progress.Candidates,
                             static_cast<unsigned long long>(progress.Searched),
                             static_cast<long long>(progress.ElapsedMs));
            };
        }
        // Generate reads the slot's current contents and the set's rules. The slot is replaced
        // only after a Made result.
        const GenerateResult result = Generate(data->Problems[slot], data->Rules, request, options);
        // Clears the progress line before the JSON line is printed, so the two do not mix on a
        // shared terminal.
        if (showProgress)
            std::fputs("\r\033[K", stderr);
        std::string line = "{\"problem\":" + std::to_string(slot) +
                           ",\"seed\":" + std::to_string(request.Seed) +
                           ",\"moves\":" + std::to_string(request.Moves);
        // Any status other than Made is reported as incomplete and leaves the slot as it was.
        if (result.Status == GenerateStatus::Made) {
            data->Problems[slot] = result.Made;
            line += ",\"solutions\":" + std::to_string(result.Solutions);
        } else {
            line += ",\"incomplete\":true";
        }
        line += ",\"searched\":" + std::to_string(result.Searched) +
                ",\"elapsedMs\":" + std::to_string(result.ElapsedMs) + "}";
        // The whole file is rewritten after each made problem, so problems already made survive a
        // later stop. A write failure ends the run before that problem's line is printed.
        if (result.Status == GenerateStatus::Made) {
            if (auto failure = WriteProblemFile(job.Path, data->Rules, data->Problems))
                return ReportWriteError(kGenerate.Name, job.Path, *failure);
        }
        std::printf("%s\n", line.c_str());
        // Flushed per line, so a reader of a pipe sees each problem as soon as it is done.
        std::fflush(stdout);
    }
    // If no problem was made and the file did not exist, the start-up set is written, so the
    // command always leaves OUT on disk.
    if (!std::filesystem::exists(job.Path, error)) {
        if (auto failure = WriteProblemFile(job.Path, data->Rules, data->Problems))
            return ReportWriteError(kGenerate.Name, job.Path, *failure);
    }
    return kExitOk;
}

}  // namespace zeka::cli

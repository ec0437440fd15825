// zeka-cli solve: every solution of a problem within its move limit, the shortest first,
// as one JSON line per problem.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "core/management.h"
#include "core/model.h"
#include "core/numbers.h"
#include "solver/solver.h"

namespace zeka::cli {

namespace {

constexpr int kMaxThreads = 64;
constexpr double kDefaultTimeLimitSeconds = 60;
constexpr double kLongestTimeLimitSeconds = 7 * 24 * 3600.0;
constexpr long long kLargestSeed = std::numeric_limits<long long>::max();
constexpr long long kMostSolutions = 10000;  // each listed move keeps two fields

constexpr char kUsage[] =
    "usage: zeka-cli solve IN.ZEQ N|all [--max-moves K] [--seed S] [--first]\n"
    "                      [--max-solutions M] [--time-limit SECONDS] [--threads T]\n"
    "\n"
    "Searches every way to play the first K pairs of problem N (1..100) of IN under IN's\n"
    "rules, judged as the test run judges them, and prints one JSON object:\n"
    "  {\"problem\":N,\"status\":\"solved\"|\"unsolvable\"|\"incomplete\",\"shortest\":k|null,\n"
    "   "
    "\"count\":C,\"searched\":P,\"elapsedMs\":T,\"solutions\":[{\"moves\":k,\"keys\":\"SCRIPT\"},.."
    ".]}\n"
    "solutions: every distinct sequence of placements that succeeds at its last landing,\n"
    "shortest first, then by the placements' columns and orientations; at most M of them\n"
    "(default 100), count is the full number. Each SCRIPT, given to 'zeka-cli play --keys'\n"
    "with the same seed, succeeds at its last landing. unsolvable: the whole tree within K\n"
    "moves was searched. incomplete: the time limit stopped the search (what was found so far\n"
    "is listed). searched: positions searched.\n"
    "With 'all', every problem of IN that is not blank, one JSON line each.\n"
    "\n"
    "  --max-moves K      1..16 (default: the problem's limit, at most 16); while the moves\n"
    "                     limit applies, no more than the problem's limit either\n"
    "  --seed S           colours of random blobs, as 'zeka-cli play' (default 1)\n"
    "  --first            stop at the first shortest solution (count is then 1)\n"
    "  --max-solutions M  solutions listed (default 100)\n"
    "  --time-limit SEC   per problem, 0 for none (default 60)\n"
    "  --threads T        search threads (default: one per processor core)\n"
    "Progress goes to standard error when it is a terminal.\n"
    "Exit codes: 0 ok (also for unsolvable and incomplete), 1 bad usage, 2 file refused or\n"
    "unreadable.\n";

constexpr std::string_view kOptions[] = {"--max-moves", "--seed", "--max-solutions", "--time-limit",
                                         "--threads"};
constexpr std::string_view kFlags[] = {"--first"};
constexpr CommandSyntax kSolve{.Name = "solve",
                               .Usage = kUsage,
                               .Options = kOptions,
                               .MinPlain = 2,
                               .MaxPlain = 2,
                               .Flags = kFlags};

// A number of seconds: digits with at most one decimal point.
std::optional<double> ParseSeconds(const std::string& text) {
    if (text.empty() || text.size() > 18 ||
        text.find_first_not_of("0123456789.") != std::string::npos ||
        text.find('.') != text.rfind('.') || text == ".")
        return std::nullopt;
    return std::strtod(text.c_str(), nullptr);
}

// The whole number given to `option`: nothing when the option is not given; `fits` is
// false when the number is missing or outside first..last.
std::optional<long long> Within(const ParsedArgs& parsed, std::string_view option, long long first,
                                long long last, bool& fits) {
    const std::optional<std::string> text = parsed.Value(option);
    if (!text)
        return std::nullopt;
    const std::optional<long long> number = WholeNumber(*text);
    fits = number && *number >= first && *number <= last;
    return fits ? number : std::nullopt;
}

struct SolveRequest {
    std::string Path;
    std::optional<int> Problem;  // none: all
    SolveOptions Options;
};

// Reads the arguments; returns an exit code when there is nothing to solve.
std::optional<int> ParseRequest(const Args& args, SolveRequest& request) {
    ParsedArgs parsed;
    if (auto exit = ParseArguments(kSolve, args, parsed))
        return exit;
    request.Path = parsed.Plain[0];
    if (parsed.Plain[1] != "all") {
        request.Problem = ProblemNumber(parsed.Plain[1]);
        if (!request.Problem)
            return UsageError(kSolve, "the problem number must be 1..100 or all");
    }
    SolveOptions& options = request.Options;
    options.FirstOnly = parsed.Has("--first");
    options.MaxSolutions = kDefaultMaxSolutions;
    bool fits = true;
    if (const auto seed = Within(parsed, "--seed", 0, kLargestSeed, fits))
        options.Seed = static_cast<std::uint64_t>(*seed);
    if (!fits)
        return UsageError(kSolve, "the seed must be a whole number");
    if (const auto moves = Within(parsed, "--max-moves", 1, kMaxSolveMoves, fits))
        options.MaxMoves = static_cast<int>(*moves);
    if (!fits)
        return UsageError(kSolve, "--max-moves must be 1..16");
    if (const auto most = Within(parsed, "--max-solutions", 0, kMostSolutions, fits))
        options.MaxSolutions = static_cast<int>(*most);
    if (!fits)
        return UsageError(kSolve, "--max-solutions must be 0..10000");
    if (const auto threads = Within(parsed, "--threads", 1, kMaxThreads, fits))
        options.Threads = static_cast<int>(*threads);
    if (!fits)
        return UsageError(kSolve, "--threads must be 1..64");
    double seconds = kDefaultTimeLimitSeconds;
    if (const std::optional<std::string> text = parsed.Value("--time-limit")) {
        const std::optional<double> parsedSeconds = ParseSeconds(*text);
        if (!parsedSeconds || *parsedSeconds > kLongestTimeLimitSeconds)
            return UsageError(kSolve, "the time limit must be a number of seconds");
        seconds = *parsedSeconds;
    }
    options.TimeLimitMs = static_cast<std::int64_t>(std::llround(seconds * 1000));
    return std::nullopt;
}

std::string ResultJson(int problem, const SolveResult& result) {
    std::string json = "{\"problem\":" + std::to_string(problem) + ",\"status\":\"" +
                       SolveStatusName(result.Status) + "\",\"shortest\":" +
                       (result.Shortest ? std::to_string(*result.Shortest) : "null") +
                       ",\"count\":" + std::to_string(result.Count) +
                       ",\"searched\":" + std::to_string(result.Searched) +
                       ",\"elapsedMs\":" + std::to_string(result.ElapsedMs) + ",\"solutions\":[";
    for (std::size_t i = 0; i < result.Solutions.size(); ++i) {
        const Solution& solution = result.Solutions[i];
        if (i > 0)
            json += ",";
        // Scripts hold only L R X Z . ! and blanks: nothing to escape.
        json += "{\"moves\":" + std::to_string(solution.Moves.size()) + ",\"keys\":\"" +
                solution.Keys + "\"}";
    }
    return json + "]}";
}

}  // namespace

int RunSolve(const Args& args) {
    SolveRequest request;
    if (const std::optional<int> exit = ParseRequest(args, request))
        return *exit;

    const std::unique_ptr<ProblemData> data = StartedData();
    if (!LoadProblems(kSolve.Name, request.Path, *data))
        return kExitFile;
    const ProblemSet& set = data->Problems;
    const RuleSet& rules = data->Rules;

    std::vector<int> problems;
    if (request.Problem) {
        problems.push_back(*request.Problem);
    } else {
        for (int number = kFirstProblem; number <= kLastProblem; ++number) {
            if (!IsBlankProblem(set[number]))
                problems.push_back(number);
        }
    }

    const bool showProgress = isatty(STDERR_FILENO) != 0;
    for (int number : problems) {
        SolveOptions options = request.Options;
        if (showProgress) {
            options.Progress = [number](const SolveProgress& progress) {
                std::fprintf(stderr,
                             "\rproblem %d: %d moves, first move %d/%d, %llu positions, %lld ms   ",
                             number, progress.Depth, progress.FirstMove, progress.FirstMoves,
                             static_cast<unsigned long long>(progress.Searched),
                             static_cast<long long>(progress.ElapsedMs));
            };
        }
        const SolveResult result = Solve(set[number], rules, options);
        if (showProgress)
            std::fputs("\r\033[K", stderr);
        if (result.Rejected > 0) {
            std::fprintf(stderr,
                         "zeka-cli solve: problem %d: %d solutions left out: the test run did not "
                         "confirm them\n",
                         number, result.Rejected);
        }
        std::printf("%s\n", ResultJson(number, result).c_str());
        std::fflush(stdout);
    }
    return kExitOk;
}

}  // namespace zeka::cli

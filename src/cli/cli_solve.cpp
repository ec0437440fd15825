// zeka-cli solve: every solution of a problem within its move limit, the shortest first,
// as one JSON line per problem.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "core/management.h"
#include "core/model.h"
#include "core/problemfile.h"
#include "solver/solver.h"

namespace zeka::cli {

namespace {

constexpr int kMaxThreads = 64;
constexpr double kDefaultTimeLimitSeconds = 60;
constexpr double kLongestTimeLimitSeconds = 7 * 24 * 3600.0;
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

int UsageError(const std::string& message) {
    std::fprintf(stderr, "zeka-cli solve: %s\n%s", message.c_str(), kUsage);
    return kExitUsage;
}

std::optional<long long> ParseWhole(const std::string& text) {
    if (text.empty() || text.size() > 18)
        return std::nullopt;
    long long value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        value = value * 10 + (ch - '0');
    }
    return value;
}

// A number of seconds: digits with at most one decimal point.
std::optional<double> ParseSeconds(const std::string& text) {
    if (text.empty() || text.size() > 18 ||
        text.find_first_not_of("0123456789.") != std::string::npos ||
        text.find('.') != text.rfind('.') || text == ".")
        return std::nullopt;
    return std::strtod(text.c_str(), nullptr);
}

struct SolveRequest {
    std::string Path;
    std::optional<int> Problem;  // none: all
    SolveOptions Options;
};

// Parses the arguments; returns an exit code when there is nothing to solve.
std::optional<int> ParseRequest(const Args& args, SolveRequest& request) {
    std::optional<std::string> path;
    std::optional<std::string> which;
    double seconds = kDefaultTimeLimitSeconds;
    request.Options.MaxSolutions = kDefaultMaxSolutions;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return kExitOk;
        }
        if (arg == "--first") {
            request.Options.FirstOnly = true;
            continue;
        }
        if (arg == "--max-moves" || arg == "--seed" || arg == "--max-solutions" ||
            arg == "--time-limit" || arg == "--threads") {
            if (i + 1 >= args.size())
                return UsageError(arg + " needs a value");
            const std::string& value = args[++i];
            if (arg == "--time-limit") {
                const std::optional<double> parsed = ParseSeconds(value);
                if (!parsed || *parsed > kLongestTimeLimitSeconds)
                    return UsageError("the time limit must be a number of seconds");
                seconds = *parsed;
                continue;
            }
            const std::optional<long long> number = ParseWhole(value);
            if (arg == "--seed") {
                if (!number)
                    return UsageError("the seed must be a whole number");
                request.Options.Seed = static_cast<std::uint64_t>(*number);
            } else if (arg == "--max-moves") {
                if (!number || *number < 1 || *number > kMaxSolveMoves)
                    return UsageError("--max-moves must be 1..16");
                request.Options.MaxMoves = static_cast<int>(*number);
            } else if (arg == "--max-solutions") {
                if (!number || *number > kMostSolutions)
                    return UsageError("--max-solutions must be 0..10000");
                request.Options.MaxSolutions = static_cast<int>(*number);
            } else {
                if (!number || *number < 1 || *number > kMaxThreads)
                    return UsageError("--threads must be 1..64");
                request.Options.Threads = static_cast<int>(*number);
            }
        } else if (arg.size() > 1 && arg[0] == '-') {
            return UsageError("unknown option '" + arg + "'");
        } else if (!path) {
            path = arg;
        } else if (!which) {
            which = arg;
        } else {
            return UsageError("too many arguments");
        }
    }
    if (!path || !which)
        return UsageError("a problem file and a problem number (or all) are needed");
    request.Path = *path;
    if (*which != "all") {
        const std::optional<long long> number = ParseWhole(*which);
        if (!number || *number < kFirstProblem || *number > kLastProblem)
            return UsageError("the problem number must be 1..100 or all");
        request.Problem = static_cast<int>(*number);
    }
    request.Options.TimeLimitMs = static_cast<std::int64_t>(std::llround(seconds * 1000));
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

    ProblemSet set;
    InitProblemSet(set);
    RuleSet rules;
    DefaultRules(rules);
    const ProblemFileResult read = ReadProblemFile(request.Path, rules, set);
    if (read.Status == ProblemFileStatus::WrongMagic) {
        std::fprintf(stderr, "zeka-cli solve: %s: %s\n", request.Path.c_str(),
                     kWrongProblemFileMessage);
        return kExitFile;
    }
    if (read.Status != ProblemFileStatus::Loaded) {
        std::fprintf(stderr, "zeka-cli solve: %s: %s\n", request.Path.c_str(),
                     read.Error.Description.c_str());
        return kExitFile;
    }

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

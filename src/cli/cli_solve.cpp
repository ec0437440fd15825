// zeka-cli solve: every solution of a problem within its move limit, the shortest first,
// as one JSON line per problem (or as text), stopped cleanly by a signal.
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/picture.h"
#include "core/management.h"
#include "core/model.h"
#include "core/numbers.h"
#include "engine/mechanics.h"
#include "engine/playstate.h"
#include "engine/quietports.h"
#include "solver/solver.h"

namespace zeka::cli {

namespace {

// Upper bound for --threads.
constexpr int kMaxThreads = 64;
constexpr double kDefaultTimeLimitSeconds = 60;
constexpr double kLongestTimeLimitSeconds = 7 * 24 * 3600.0;
constexpr long long kMostSolutions = 10000;  // each listed move keeps two fields
constexpr long long kDefaultTableMegabytes = 64;
// 65536 MB. Shifted left by 20 in ParseRequest, this is 64 GiB in TableBytes.
constexpr long long kMostTableMegabytes = 65536;
// Width used when neither the terminal nor COLUMNS gives one.
constexpr int kFallbackColumns = 80;

// The meaning of status, shortest, bestFound and count given here is what SummaryJson and
// ResultText print from SolveResult.
constexpr char kUsage[] =
    "usage: zeka-cli solve IN.ZEQ|- N|all [--max-moves K] [--seed S | --seeds A-B] [--first]\n"
    "                      [--max-solutions M] [--time-limit SECONDS] [--threads T]\n"
    "                      [--table-mb MB] [--format json|text]\n"
    "\n"
    "Searches every way to play the first K pairs of problem N (1..100) of IN ('-': standard\n"
    "input) under IN's rules, judged as the test run judges them, and prints one JSON line:\n"
    "  {\"problem\":N,\"seed\":S,\"status\":\"solved\"|\"unsolvable\"|\"incomplete\",\n"
    "   \"shortest\":k|null,\"bestFound\":k|null,\"count\":C,\"depth\":D,\"maxMoves\":K,\n"
    "   \"complete\":true|false,\"searched\":P,\"elapsedMs\":T,\n"
    "   \"randomBlobs\":[{\"move\":m,\"upper\":\"R\",\"lower\":\"B\"},...],\n"
    "   \"solutions\":[{\"moves\":k,\"keys\":\"SCRIPT\",\"placements\":[{\"column\":c,\n"
    "     "
    "\"orientation\":\"above\"|\"right\"|\"below\"|\"left\",\"row\":r,\"chain\":n},...]},...]}\n"
    "status: solved (a solution was found), unsolvable (no sequence within K moves succeeds:\n"
    "a proof), incomplete (a time limit or a signal stopped it). depth: every way to play\n"
    "that many moves was searched; complete: depth is K. shortest: the proven fewest moves\n"
    "(every shorter way was searched), else null; bestFound: the fewest found. count: all\n"
    "solutions within K moves when complete, else those found so far. solutions: at most M,\n"
    "shortest first, then by placements; each SCRIPT succeeds with 'zeka-cli play --keys'.\n"
    "With 'all', every problem of IN that is not blank, one line each.\n"
    "\n"
    "  --max-moves K      1..16, at most what the problem allows (its limit while NextLimit\n"
    "                     is on); default the problem's limit, at most 16\n"
    "  --seed S           colours of random blobs, as 'zeka-cli play': 0..2^64-1 (default 1)\n"
    "  --seeds A-B        solve once per seed A..B: one line per seed, then a total line\n"
    "  --first            stop at the first shortest solution (count is then 1)\n"
    "  --max-solutions M  solutions listed, 0..10000 (default 100)\n"
    "  --time-limit SEC   per problem and seed, search and listing; 0 for none (default 60)\n"
    "  --threads T        search threads, 1..64 (default: one per processor core)\n"
    "  --table-mb MB      largest position table, 1..65536 MB (default 64)\n"
    "  --format F         json (default) or text\n"
    "Progress goes to standard error when it is a terminal. SIGINT, SIGTERM or SIGHUP stop\n"
    "the search: the answer so far is printed (incomplete) and the exit code is 128 + the\n"
    "signal's number; a second signal ends at once.\n"
    "Exit codes: 0 ok (also for unsolvable and incomplete), 1 bad usage, 2 file refused or\n"
    "unreadable, or not enough memory; 128 + N after signal N.\n";

// Options that take a value; --first is the only flag.
constexpr std::string_view kOptions[] = {"--max-moves",     "--seed",       "--seeds",
                                         "--max-solutions", "--time-limit", "--threads",
                                         "--table-mb",      "--format"};
constexpr std::string_view kFlags[] = {"--first"};
// Two plain arguments: the input path (or -) and a problem number or all.
constexpr CommandSyntax kSolve{.Name = "solve",
                               .Usage = kUsage,
                               .Options = kOptions,
                               .MinPlain = 2,
                               .MaxPlain = 2,
                               .Flags = kFlags,
                               .BriefErrors = true};

// ---- Signals ----

// Set by the first SIGINT, SIGTERM or SIGHUP; the search reads it as its Cancel flag.
std::atomic<bool> gCancel{false};
// The number of the first signal caught, 0 until one comes. The main loop reads it to stop between
// problems and seeds, and to form the exit code 128 + number.
volatile std::sig_atomic_t gSignal = 0;
// A progress line is on the terminal and wants erasing.
std::atomic<bool> gProgressShown{false};
// The handler touches these atomics, and only lock-free atomics may be used from a signal handler.
static_assert(std::atomic<bool>::is_always_lock_free, "read and written in a signal handler");

// Carriage return, then erase to the end of the line, leaving a cleared line with the cursor at
// its start.
constexpr char kEraseLine[] = "\r\033[K";

// First signal: records its number and raises gCancel, so the search stops and the answer so far
// is printed. Second signal: erases any progress line with write and leaves at once through _exit
// with 128 + the second signal's number. Both calls are async-signal-safe.
void OnSignal(int number) {
    if (gSignal != 0) {
        // The second one: no waiting for the answer so far.
        if (gProgressShown.load())
            (void)::write(STDERR_FILENO, kEraseLine, sizeof kEraseLine - 1);
        ::_exit(128 + number);
    }
    gSignal = number;
    gCancel.store(true);
}

void CatchSignals() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes system calls the first signal interrupts, such as writes to stdout, so
    // output already under way goes on.
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(number, &action, nullptr);
}

// ---- The command line ----

struct SeedRange {
    // Both ends are included in the range.
    std::uint64_t First = 0;
    std::uint64_t Last = 0;
};

// "A-B" with seeds A <= B.
std::optional<SeedRange> ParseSeedRange(std::string_view text) {
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    const std::optional<std::uint64_t> first = ReadSeed(text.substr(0, dash));
    const std::optional<std::uint64_t> last = ReadSeed(text.substr(dash + 1));
    if (!first || !last || *first > *last)
        return std::nullopt;
    return SeedRange{*first, *last};
}

// What the command line asks for. RunSolve copies Options per problem and adjusts the copy.
struct SolveRequest {
    std::string Path;
    std::optional<int> Problem;  // none: all
    // Empty when --max-moves is absent; then each search keeps the MaxMoves default of
    // SolveOptions.
    std::optional<int> MaxMoves;
    std::optional<SeedRange> Seeds;
    bool Text = false;
    SolveOptions Options;
};

// Reads the arguments; returns an exit code when there is nothing to solve.
std::optional<int> ParseRequest(const Args& args, SolveRequest& request) {
    ParsedArgs parsed;
    if (auto exit = ParseArguments(kSolve, args, parsed))
        return exit;
    // '-' is passed to LoadProblems unchanged; the usage text gives it as standard input.
    request.Path = parsed.Plain[0];
    if (parsed.Plain[1] != "all") {
        request.Problem = ProblemNumber(parsed.Plain[1]);
        if (!request.Problem)
            return UsageError(
                kSolve, "the problem number must be 1..100 or all, not '" + parsed.Plain[1] + "'");
    }
    SolveOptions& options = request.Options;
    options.FirstOnly = parsed.Has("--first");
    // Set before --max-solutions is read, so the default stands when the option is absent.
    options.MaxSolutions = kDefaultMaxSolutions;
    if (const std::optional<std::string> text = parsed.Value("--seed")) {
        const std::optional<std::uint64_t> seed = ReadSeed(*text);
        if (!seed)
            return UsageError(kSolve, "--seed must be a whole number " +
                                          std::string(kSeedRangeText) + ", not '" + *text + "'");
        options.Seed = *seed;
    }
    if (const std::optional<std::string> text = parsed.Value("--seeds")) {
        // Looked at only when --seeds is present, so --seed alone is accepted.
        if (parsed.Value("--seed"))
            return UsageError(kSolve, "--seed and --seeds do not go together");
        request.Seeds = ParseSeedRange(*text);
        if (!request.Seeds)
            return UsageError(kSolve, "--seeds must be A-B with seeds A <= B in " +
                                          std::string(kSeedRangeText) + ", not '" + *text + "'");
    }
    bool fits = true;
    if (const auto moves = Within(parsed, "--max-moves", 1, kMaxSolveMoves, fits))
        request.MaxMoves = static_cast<int>(*moves);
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
    long long megabytes = kDefaultTableMegabytes;
    if (const auto mb = Within(parsed, "--table-mb", 1, kMostTableMegabytes, fits))
        megabytes = *mb;
    if (!fits)
        return UsageError(kSolve, "--table-mb must be 1..65536");
    // Megabytes to bytes: the default 64 gives 64 << 20 = 67108864.
    options.TableBytes = static_cast<std::size_t>(megabytes) << 20;
    double seconds = kDefaultTimeLimitSeconds;
    if (const std::optional<std::string> text = parsed.Value("--time-limit")) {
        const std::optional<double> parsedSeconds = ParseSeconds(*text);
        if (!parsedSeconds || *parsedSeconds > kLongestTimeLimitSeconds)
            return UsageError(kSolve, "--time-limit must be a number of seconds 0..604800");
        seconds = *parsedSeconds;
    }
    // Any time at all is at least a millisecond: only 0 means no limit.
    options.TimeLimitMs =
        seconds > 0
            ? std::max<std::int64_t>(1, static_cast<std::int64_t>(std::llround(seconds * 1000)))
            : 0;
    if (const std::optional<std::string> format = parsed.Value("--format")) {
        if (*format != "json" && *format != "text")
            return UsageError(kSolve, "--format must be json or text, not '" + *format + "'");
        request.Text = *format == "text";
    }
    return std::nullopt;
}

// The moves a problem may be searched to: its limit while NextLimit applies, else as many
// as the solver takes.
int AllowedMoves(const Problem& problem, const RuleSet& rules) {
    // With NextLimit off, every problem may be searched to kMaxSolveMoves. With it on, the
    // problem's Limit is used: above kMaxSolveMoves it is cut to that value, and below 0 it
    // becomes 0.
    return rules.NextLimit ? std::clamp<int>(problem.Limit, 0, kMaxSolveMoves) : kMaxSolveMoves;
}

// ---- What the answer shows ----

// The colours a seed gives to the random blobs of moves 1..moves.
struct RandomBlob {
    // 1-based number of the move whose pair holds the blob.
    int Move = 0;
    // Set only when that half of the pair is a random blob.
    std::optional<CellCode> Upper;
    std::optional<CellCode> Lower;
};

// Replays the colour draws of a seed for the first moves pairs, stopping at the problem's Limit or
// at kNextPairs if either is smaller. It returns an empty list without building any state when no
// pair in that range has a random half.
std::vector<RandomBlob> RandomBlobs(const Problem& problem, const RuleSet& rules,
                                    std::uint64_t seed, int moves) {
    const int last = std::min({moves, static_cast<int>(problem.Limit), kNextPairs});
    std::vector<RandomBlob> blobs;
    bool any = false;
    for (int move = 0; move < last; ++move) {
        // The upper half of pair move sits at Next[move] and the lower half kNextPairs further on.
        // The same layout is read again below.
        any = any || problem.Next[move] == Cell::Random ||
              problem.Next[move + kNextPairs] == Cell::Random;
    }
    if (!any)
        return blobs;
    // The draws do not depend on where the pairs go: take the pairs one after another.
    const PlayRules setup(problem, rules);
    SeededRandom random(seed);
    PlayState state;
    // ResetPlay, then one TakeNextPair per move, draws the colours in the order the pairs come;
    // where the pairs land plays no part.
    rules::ResetPlay(state, setup, random);
    for (int move = 0; move < last; ++move) {
        rules::TakeNextPair(state, setup, random);
        RandomBlob blob{move + 1, std::nullopt, std::nullopt};
        // The upper half is the pair's SecondColour and the lower half its PivotColour.
        if (problem.Next[move] == Cell::Random)
            blob.Upper = state.Pair.SecondColour;
        if (problem.Next[move + kNextPairs] == Cell::Random)
            blob.Lower = state.Pair.PivotColour;
        // Pairs with no random half are left out of the list.
        if (blob.Upper || blob.Lower)
            blobs.push_back(blob);
    }
    return blobs;
}

// Names the second blob's place relative to the pivot. DY below 0 is above, DX above 0 is right,
// DY above 0 is below, and anything else is left. DY is tested first.
const char* Orientation(const SolvedMove& move) {
    if (move.DY < 0)
        return "above";
    if (move.DX > 0)
        return "right";
    if (move.DY > 0)
        return "below";
    return "left";
}

std::string Optional(const std::optional<int>& value) {
    return value ? std::to_string(*value) : "null";
}

const char* Bool(bool value) {
    return value ? "true" : "false";
}

std::string Letter(CellCode code) {
    return std::string(1, CellChar(code));
}

// The members every line of a problem has, without the braces.
std::string SummaryJson(int problem, std::uint64_t seed, const SolveResult& result) {
    // shortest is printed only when proven. bestFound always carries the same value, so the two
    // differ only while it is unproven.
    const std::string proven = result.ShortestProven ? Optional(result.Shortest) : "null";
    return "\"problem\":" + std::to_string(problem) + ",\"seed\":" + std::to_string(seed) +
           ",\"status\":\"" + SolveStatusName(result.Status) + "\",\"shortest\":" + proven +
           ",\"bestFound\":" + Optional(result.Shortest) +
           ",\"count\":" + std::to_string(result.Count) +
           ",\"depth\":" + std::to_string(result.Depth) +
           ",\"maxMoves\":" + std::to_string(result.MaxMoves) +
           ",\"complete\":" + Bool(result.Complete) +
           ",\"searched\":" + std::to_string(result.Searched) +
           ",\"elapsedMs\":" + std::to_string(result.ElapsedMs);
}

std::string ResultJson(int problem, std::uint64_t seed, const SolveResult& result,
                       const std::vector<RandomBlob>& blobs) {
    // The summary members first, then the randomBlobs array, then the solutions array.
    std::string json = "{" + SummaryJson(problem, seed, result) + ",\"randomBlobs\":[";
    for (std::size_t i = 0; i < blobs.size(); ++i) {
        // Each blob gets only the halves it has, so a blob whose only random half is the lower one
        // has no upper member.
        json += (i > 0 ? ",{" : "{") + std::string("\"move\":") + std::to_string(blobs[i].Move);
        if (blobs[i].Upper)
            json += ",\"upper\":\"" + Letter(*blobs[i].Upper) + "\"";
        if (blobs[i].Lower)
            json += ",\"lower\":\"" + Letter(*blobs[i].Lower) + "\"";
        json += "}";
    }
    json += "],\"solutions\":[";
    for (std::size_t i = 0; i < result.Solutions.size(); ++i) {
        const Solution& solution = result.Solutions[i];
        // Scripts hold only L R X Z . ! and blanks: nothing to escape.
        json += (i > 0 ? ",{" : "{") + std::string("\"moves\":") +
                std::to_string(solution.Moves.size()) + ",\"keys\":\"" + solution.Keys +
                "\",\"placements\":[";
        for (std::size_t m = 0; m < solution.Moves.size(); ++m) {
            const SolvedMove& move = solution.Moves[m];
            // RowNumber turns the internal row index into the row number shown to users; the text
            // output uses it as well.
            json += (m > 0 ? ",{" : "{") + std::string("\"column\":") +
                    std::to_string(move.Column) + ",\"orientation\":\"" + Orientation(move) +
                    "\",\"row\":" + std::to_string(RowNumber(move.Row)) +
                    ",\"chain\":" + std::to_string(move.Chain) + "}";
        }
        json += "]}";
    }
    return json + "]}";
}

// Joins a count and the right word, so 1 gives "1 move" and 3 gives "3 moves".
std::string Plural(std::uint64_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string ResultText(int problem, std::uint64_t seed, const SolveResult& result,
                       const std::vector<RandomBlob>& blobs) {
    std::string text =
        "problem " + std::to_string(problem) + ": " + SolveStatusName(result.Status) + "\n";
    // With a shortest value, it is marked proven or best found. Without one, it reads none when
    // the search was complete, else none found.
    if (result.Shortest) {
        text +=
            "shortest: " + Plural(static_cast<std::uint64_t>(*result.Shortest), "move", "moves") +
            (result.ShortestProven ? " (proven)\n" : " (best found, not proven)\n");
    } else {
        text += result.Complete ? "shortest: none\n" : "shortest: none found\n";
    }
    text += "solutions: " + std::to_string(result.Count) +
            (result.Complete ? "" : " found so far") + ", " +
            std::to_string(result.Solutions.size()) + " listed\n";
    text += "searched: every way to play " +
            Plural(static_cast<std::uint64_t>(result.Depth), "move", "moves") + " of " +
            std::to_string(result.MaxMoves) + (result.Complete ? " (complete), " : ", ") +
            Plural(result.Searched, "position", "positions") + ", " +
            std::to_string(result.ElapsedMs) + " ms\n";
    text += "seed: " + std::to_string(seed);
    if (!blobs.empty()) {
        text += "; random blobs:";
        for (const RandomBlob& blob : blobs) {
            text += " move " + std::to_string(blob.Move);
            if (blob.Upper)
                text += " upper " + Letter(*blob.Upper);
            if (blob.Lower)
                text += " lower " + Letter(*blob.Lower);
            text += ",";
        }
        // Removes the comma after the last blob.
        text.pop_back();
    }
    text += "\n";
    for (std::size_t i = 0; i < result.Solutions.size(); ++i) {
        const Solution& solution = result.Solutions[i];
        text += "\nsolution " + std::to_string(i + 1) + ": " +
                Plural(solution.Moves.size(), "move", "moves") + ", keys " + solution.Keys + "\n";
        for (std::size_t m = 0; m < solution.Moves.size(); ++m) {
            const SolvedMove& move = solution.Moves[m];
            // Pivot colour letter, then second colour letter, for each placement in order.
            text += "  move " + std::to_string(m + 1) + ": " + Letter(move.PivotColour) +
                    Letter(move.SecondColour) + " column " + std::to_string(move.Column) + " " +
                    Orientation(move) + " row " + std::to_string(RowNumber(move.Row)) + ", chain " +
                    std::to_string(move.Chain) + "\n";
        }
        // The picture is the last move's FieldAfterChain, the field after that move's chain has
        // settled.
        if (!solution.Moves.empty()) {
            text += "  field after move " + std::to_string(solution.Moves.size()) + ":\n";
            const PlayGrid& field = solution.Moves.back().FieldAfterChain;
            for (int row = 0; row < kFieldRows; ++row) {
                char label[8];
                // Row number right-aligned in two places; label has room to spare for it.
                std::snprintf(label, sizeof label, "  %2d ", RowNumber(row));
                text += label;
                for (int column = 0; column < kFieldColumns; ++column)
                    text += CellChar(field[row][column]);
                text += "\n";
            }
        }
    }
    if (!result.Solutions.empty())
        text += kLegend;
    return text;
}

// ---- Progress ----

int TerminalColumns() {
    // Tries stderr's terminal window size first, then COLUMNS if it is a number 1..9999, then
    // kFallbackColumns.
    winsize size{};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    if (const char* columns = std::getenv("COLUMNS")) {
        const std::optional<long long> number = WholeNumber(columns);
        if (number && *number > 0 && *number < 10000)
            return static_cast<int>(*number);
    }
    return kFallbackColumns;
}

// One line, cut to the terminal's width less one column so that it never wraps.
void ShowProgress(const std::string& line) {
    // One column less than the width, but at least 1. An 80-column terminal gets 79 characters.
    const auto width = static_cast<std::size_t>(std::max(1, TerminalColumns() - 1));
    const std::string shown = line.substr(0, width);
    std::fprintf(stderr, "\r%s\033[K", shown.c_str());
    std::fflush(stderr);
    // Recorded so EraseProgress and the second-signal path know a line needs clearing.
    gProgressShown.store(true);
}

void EraseProgress() {
    // exchange clears the flag and erases only if a line was shown, so repeated calls print
    // nothing more.
    if (gProgressShown.exchange(false)) {
        std::fputs(kEraseLine, stderr);
        std::fflush(stderr);
    }
}

// ---- Solving ----

// Solves one problem with one seed; reports a failure of memory on stderr.
std::optional<SolveResult> SolveOne(const Problem& problem, const RuleSet& rules,
                                    SolveOptions options, int number, bool showProgress) {
    // Every search shares gCancel, so one signal stops whichever search is running.
    options.Cancel = &gCancel;
    if (showProgress) {
        // Copied for the lambda, which then does not refer to options.
        const std::uint64_t seed = options.Seed;
        options.Progress = [number, seed](const SolveProgress& progress) {
            ShowProgress("problem " + std::to_string(number) + ", seed " + std::to_string(seed) +
                         ": " + std::to_string(progress.Depth) + " moves, first move " +
                         std::to_string(progress.FirstMove) + "/" +
                         std::to_string(progress.FirstMoves) + ", " +
                         std::to_string(progress.Searched) + " positions, " +
                         std::to_string(progress.ElapsedMs) + " ms");
        };
    }
    // Every path erases the progress line before printing, so a message never lands on a
    // half-drawn progress line.
    try {
        SolveResult result = Solve(problem, rules, options);
        EraseProgress();
        return result;
    } catch (const std::bad_alloc&) {
        EraseProgress();
        std::fprintf(stderr,
                     "zeka-cli solve: problem %d: not enough memory for the search (try fewer "
                     "--threads or a smaller --table-mb)\n",
                     number);
    } catch (const std::exception& error) {
        EraseProgress();
        std::fprintf(stderr, "zeka-cli solve: problem %d: the search failed: %s\n", number,
                     error.what());
    }
    // Either failure gives nullopt. RunSolve turns it into kExitFile, the exit 2 the usage text
    // lists for lack of memory.
    return std::nullopt;
}

// Flushed per result, so each line appears as soon as its problem or seed is done.
void Print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

// Tallies of a seed sweep.
struct SweepTotal {
    // Seeds actually tried, which is fewer than the range when a signal ends the sweep.
    std::uint64_t Seeds = 0;
    std::uint64_t Solved = 0;
    std::uint64_t Unsolvable = 0;
    std::uint64_t Incomplete = 0;
    std::int64_t ElapsedMs = 0;

    // Counts each result once by its status; the switch has a case for each of the three statuses.
    void Add(const SolveResult& result) {
        ++Seeds;
        ElapsedMs += result.ElapsedMs;
        switch (result.Status) {
            case SolveStatus::Solved:
                ++Solved;
                break;
            case SolveStatus::Unsolvable:
                ++Unsolvable;
                break;
            case SolveStatus::Incomplete:
                ++Incomplete;
                break;
        }
    }
};

// The closing line of a seed sweep. first and last are the requested range, and seeds is how many
// were actually tried.
std::string TotalJson(int problem, const SeedRange& range, const SweepTotal& total) {
    return "{\"problem\":" + std::to_string(problem) + ",\"first\":" + std::to_string(range.First) +
           ",\"last\":" + std::to_string(range.Last) + ",\"seeds\":" + std::to_string(total.Seeds) +
           ",\"solved\":" + std::to_string(total.Solved) +
           ",\"unsolvable\":" + std::to_string(total.Unsolvable) +
           ",\"incomplete\":" + std::to_string(total.Incomplete) +
           ",\"elapsedMs\":" + std::to_string(total.ElapsedMs) + "}\n";
}

// One text line per seed of a sweep; solutions are never listed there.
std::string SeedLineText(int problem, std::uint64_t seed, const SolveResult& result) {
    std::string text = "problem " + std::to_string(problem) + " seed " + std::to_string(seed) +
                       ": " + SolveStatusName(result.Status);
    if (result.Shortest)
        text += ", shortest " + std::to_string(*result.Shortest) +
                (result.ShortestProven ? "" : " (not proven)");
    text += ", " + Plural(result.Count, "solution", "solutions") +
            (result.Complete ? "" : " found so far") + ", searched to " +
            std::to_string(result.Depth) + " of " + std::to_string(result.MaxMoves) + " moves\n";
    return text;
}

std::string TotalText(int problem, const SeedRange& range, const SweepTotal& total) {
    return "problem " + std::to_string(problem) + " seeds " + std::to_string(range.First) + "-" +
           std::to_string(range.Last) + ": " + std::to_string(total.Seeds) + " tried, " +
           std::to_string(total.Solved) + " solved, " + std::to_string(total.Unsolvable) +
           " unsolvable, " + std::to_string(total.Incomplete) + " incomplete\n";
}

}  // namespace

// Parses, installs the handlers, loads, picks the problems, then solves each in turn. The exit
// code is 128 + the first signal's number if one came, else 0, even after unsolvable or incomplete
// results.
int RunSolve(const Args& args) {
    SolveRequest request;
    if (const std::optional<int> exit = ParseRequest(args, request))
        return *exit;
    // From here on a first signal no longer ends the process. The loops below notice it through
    // gSignal and gCancel.
    CatchSignals();

    const std::unique_ptr<ProblemData> data = StartedData();
    if (!LoadProblems(kSolve.Name, request.Path, *data))
        return kExitFile;
    const ProblemSet& set = data->Problems;
    const RuleSet& rules = data->Rules;

    std::vector<int> problems;
    if (request.Problem) {
        problems.push_back(*request.Problem);
        // More moves than the problem allows is a mistake, not a wish to be capped.
        const int allowed = AllowedMoves(set[*request.Problem], rules);
        // For one problem, asking for more moves than it allows is a usage error. With all, the
        // value is capped per problem instead, below.
        if (request.MaxMoves && *request.MaxMoves > allowed) {
            const std::string problem = "problem " + std::to_string(*request.Problem);
            return UsageError(kSolve, allowed == 0
                                          ? problem + " allows no moves (its limit is 0)"
                                          : "--max-moves " + std::to_string(*request.MaxMoves) +
                                                " is more than " + problem + " allows: 1.." +
                                                std::to_string(allowed));
        }
    } else {
        // all skips blank problems. A set with only blank problems prints nothing and exits 0 (or
        // 128 + the signal's number if one came).
        for (int number = kFirstProblem; number <= kLastProblem; ++number) {
            if (!IsBlankProblem(set[number]))
                problems.push_back(number);
        }
    }

    const bool showProgress = ::isatty(STDERR_FILENO) != 0;
    for (const int number : problems) {
        // Checked before each problem, so a signal stops the list between problems.
        if (gSignal != 0)
            break;
        const Problem& problem = set[number];
        SolveOptions options = request.Options;
        // With all, --max-moves is at most what each problem allows ("maxMoves" says).
        if (request.MaxMoves)
            options.MaxMoves =
                std::min(*request.MaxMoves, std::max(1, AllowedMoves(problem, rules)));
        if (!request.Seeds) {
            const std::optional<SolveResult> result =
                SolveOne(problem, rules, options, number, showProgress);
            if (!result)
                return kExitFile;
            // Solutions the test run did not confirm are not listed; only their number is
            // reported, on stderr.
            if (result->Rejected > 0) {
                std::fprintf(stderr,
                             "zeka-cli solve: problem %d: %d solutions left out: the test run "
                             "did not confirm them\n",
                             number, result->Rejected);
            }
            // Blobs are drawn for result->MaxMoves, the moves the search covered.
            const std::vector<RandomBlob> blobs =
                RandomBlobs(problem, rules, options.Seed, result->MaxMoves);
            // In text mode, a blank line separates problems when there are several.
            Print(request.Text ? ResultText(number, options.Seed, *result, blobs) +
                                     (problems.size() > 1 ? "\n" : "")
                               : ResultJson(number, options.Seed, *result, blobs) + "\n");
            continue;
        }
        // A sweep lists no solutions: each line says what the seed gives.
        const SeedRange range = *request.Seeds;
        // A sweep prints summaries only, so the solver keeps no solutions.
        options.MaxSolutions = 0;
        SweepTotal total;
        // The loop has no condition and breaks after Last. Last may therefore be the largest
        // 64-bit seed without ++seed wrapping into an endless loop.
        for (std::uint64_t seed = range.First;; ++seed) {
            options.Seed = seed;
            const std::optional<SolveResult> result =
                SolveOne(problem, rules, options, number, showProgress);
            if (!result)
                return kExitFile;
            total.Add(*result);
            Print(request.Text ? SeedLineText(number, seed, *result)
                               : "{" + SummaryJson(number, seed, *result) + "}\n");
            if (seed == range.Last || gSignal != 0)
                break;
        }
        // The total is printed even when a signal cut the sweep short.
        Print(request.Text ? TotalText(number, range, total) : TotalJson(number, range, total));
    }
    // Clears any progress line still shown before returning.
    EraseProgress();
    // 128 + the first signal's number, for example 130 after SIGINT, which is signal 2.
    return gSignal != 0 ? 128 + gSignal : kExitOk;
}

}  // namespace zeka::cli

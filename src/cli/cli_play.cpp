// zeka-cli play: test-plays one problem of a problem file with a key script and prints
// one JSON line per landing.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/cli.h"
#include "core/model.h"
#include "core/problemfile.h"
#include "engine/quietports.h"
#include "engine/testrun.h"

namespace zeka::cli {

namespace {

constexpr std::uint64_t kDefaultSeed = 1;
constexpr int kMaxFallsPerLanding = 64;  // a pair lands within 16 falls; this only bounds `!`

constexpr char kUsage[] =
    "usage: zeka-cli play IN.ZEQ N --keys SCRIPT [--seed S]\n"
    "\n"
    "Test-plays problem N (1..100) of IN under IN's rules, with no pauses, and prints one\n"
    "JSON object per landing. SCRIPT tokens: L R D (Left, Right, Down), X (turn clockwise),\n"
    "Z (turn counter-clockwise), . (one automatic fall), ! (fall until the pair lands),\n"
    "E (Escape: give up and stop); blanks are ignored. The run stops at the first success or\n"
    "failure. S seeds the random colours (default 1).\n"
    "Exit codes: 0 ok, 1 bad usage, 2 file refused or unreadable.\n";

int UsageError(const std::string& message) {
    std::fprintf(stderr, "zeka-cli play: %s\n%s", message.c_str(), kUsage);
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

bool IsScriptToken(char ch) {
    switch (ch) {
        case 'L':
        case 'R':
        case 'D':
        case 'X':
        case 'Z':
        case '.':
        case '!':
        case 'E':
        case ' ':
            return true;
        default:
            return false;
    }
}

std::string CountsJson(const CountRow& row) {
    std::string text = "[";
    for (int i = 0; i < kCountSlots; ++i) {
        if (i > 0)
            text += ",";
        text += std::to_string(row[i]);
    }
    return text + "]";
}

const char* OutcomeName(LandingOutcome outcome) {
    switch (outcome) {
        case LandingOutcome::Success:
            return "success";
        case LandingOutcome::Failure:
            return "failure";
        default:
            return "continue";
    }
}

// Collects the steps of a landing and prints the landing's line.
class JsonTrace : public PlayTrace {
  public:
    void StepJudged(const TestRun& run) override {
        const PlayCounters& c = run.Counters;
        if (!steps_.empty())
            steps_ += ",";
        steps_ += "{\"erased\":" + CountsJson(c.StepErased) +
                  ",\"colours\":" + std::to_string(c.ColoursAtOnce) +
                  ",\"places\":" + std::to_string(c.PlacesAtOnce) +
                  ",\"maxGroup\":" + std::to_string(c.MaxGroup) +
                  ",\"judgement\":" + std::to_string(static_cast<int>(run.Verdict)) + "}";
    }

    void LandingDecided(const TestRun& run, int chain, LandingOutcome outcome) override {
        static constexpr char kHex[] = "0123456789abcdef";
        std::string field = "[";
        for (int row = 0; row < kFieldRows; ++row) {
            field += row > 0 ? ",\"" : "\"";
            for (int column = 0; column < kFieldColumns; ++column) {
                field += kHex[run.PlayField[row][column] & 0xF];
            }
            field += "\"";
        }
        field += "]";
        std::printf(
            "{\"move\":%d,\"steps\":[%s],\"chain\":%d,\"erased\":%s,\"remaining\":%s,"
            "\"judgement\":%d,\"outcome\":\"%s\",\"field\":%s}\n",
            run.MoveCount, steps_.c_str(), chain, CountsJson(run.Counters.Erased).c_str(),
            CountsJson(run.Counters.Remaining).c_str(), static_cast<int>(run.Verdict),
            OutcomeName(outcome), field.c_str());
        steps_.clear();
        ++Landings;
    }

    int Landings = 0;

  private:
    std::string steps_;
};

void Press(TestRun& run, PlayKey key) {
    run.KeyDown(key);
    run.KeyUp(key);
}

}  // namespace

int RunPlay(const Args& args) {
    std::optional<std::string> path;
    std::optional<long long> number;
    std::optional<std::string> script;
    std::uint64_t seed = kDefaultSeed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return kExitOk;
        }
        if (arg == "--keys" || arg == "--seed") {
            if (i + 1 >= args.size())
                return UsageError(arg + " needs a value");
            const std::string& value = args[++i];
            if (arg == "--keys") {
                script = value;
            } else {
                const std::optional<long long> parsed = ParseWhole(value);
                if (!parsed)
                    return UsageError("the seed must be a whole number");
                seed = static_cast<std::uint64_t>(*parsed);
            }
        } else if (arg.size() > 1 && arg[0] == '-') {
            return UsageError("unknown option '" + arg + "'");
        } else if (!path) {
            path = arg;
        } else if (!number) {
            number = ParseWhole(arg);
            if (!number || *number < kFirstProblem || *number > kLastProblem) {
                return UsageError("the problem number must be 1..100");
            }
        } else {
            return UsageError("too many arguments");
        }
    }
    if (!path || !number)
        return UsageError("a problem file and a problem number are needed");
    if (!script)
        return UsageError("--keys SCRIPT is needed");
    for (char ch : *script) {
        if (!IsScriptToken(ch))
            return UsageError(std::string("unknown script token '") + ch + "'");
    }

    ProblemSet set;
    InitProblemSet(set);
    RuleSet rules;
    DefaultRules(rules);
    const ProblemFileResult read = ReadProblemFile(*path, rules, set);
    if (read.Status == ProblemFileStatus::WrongMagic) {
        std::fprintf(stderr, "zeka-cli play: %s: %s\n", path->c_str(), kWrongProblemFileMessage);
        return kExitFile;
    }
    if (read.Status != ProblemFileStatus::Loaded) {
        std::fprintf(stderr, "zeka-cli play: %s: %s\n", path->c_str(),
                     read.Error.Description.c_str());
        return kExitFile;
    }

    QuietView view;
    FixedAnswers answers(false);
    ManualTimer timer;
    SeededRandom random(seed);
    JsonTrace trace;
    TestRun run(set[static_cast<int>(*number)], rules, 0,
                PlayPorts{view, answers, timer, random, &trace});
    run.Load();
    run.Go();
    for (char token : *script) {
        if (run.State() == RunState::Closed)
            break;
        switch (token) {
            case 'L':
                Press(run, PlayKey::Left);
                break;
            case 'R':
                Press(run, PlayKey::Right);
                break;
            case 'D':
                Press(run, PlayKey::Down);
                break;
            case 'X':
                Press(run, PlayKey::X);
                break;
            case 'Z':
                Press(run, PlayKey::Z);
                break;
            case '.':
                run.AutoFall();
                break;
            case '!': {
                const int landings = trace.Landings;
                for (int fall = 0; fall < kMaxFallsPerLanding && trace.Landings == landings &&
                                   run.State() != RunState::Closed;
                     ++fall) {
                    run.AutoFall();
                }
                break;
            }
            case 'E':
                std::printf("{\"giveUp\":true,\"move\":%d}\n", run.MoveCount);
                Press(run, PlayKey::Escape);
                run.End();
                break;
            default:
                break;
        }
    }
    std::fflush(stdout);
    return kExitOk;
}

}  // namespace zeka::cli

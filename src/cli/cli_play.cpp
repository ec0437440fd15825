// zeka-cli play: test-plays one problem of a problem file with a key script and prints
// one JSON line per landing.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/arguments.h"
#include "core/model.h"
#include "core/numbers.h"
#include "engine/keyscript.h"

namespace zeka::cli {

namespace {

// The token letters listed here must agree with FindScriptToken, which ParsePlay uses to reject
// unknown characters.
constexpr char kUsage[] =
    "usage: zeka-cli play IN.ZEQ N --keys SCRIPT [--seed S]\n"
    "\n"
    "Test-plays problem N (1..100) of IN under IN's rules, with no pauses, and prints one\n"
    "JSON object per landing. SCRIPT tokens: L R D (Left, Right, Down), X (turn clockwise),\n"
    "Z (turn counter-clockwise), . (one automatic fall), ! (fall until the pair lands),\n"
    "E (Escape: give up and stop); blanks are ignored. The run stops at the first success or\n"
    "failure. S seeds the random colours, 0..18446744073709551615 (default 1).\n"
    "Exit codes: 0 ok, 1 bad usage, 2 file refused or unreadable.\n";

constexpr std::string_view kOptions[] = {"--keys", "--seed"};
// Two plain arguments: the file path and the problem number.
constexpr CommandSyntax kPlay{
    .Name = "play", .Usage = kUsage, .Options = kOptions, .MinPlain = 2, .MaxPlain = 2};

// What the command line asks for.
struct PlayRequest {
    std::string Path;
    int Number = kFirstProblem;
    std::string Script;
    // Used when --seed is absent.
    std::uint64_t Seed = kDefaultScriptSeed;
};

// Renders a CountRow as a JSON array of its kCountSlots entries in index order.
std::string CountsJson(const CountRow& row) {
    std::string text = "[";
    for (int i = 0; i < kCountSlots; ++i) {
        if (i > 0)
            text += ",";
        text += std::to_string(row[i]);
    }
    return text + "]";
}

// Any outcome other than Success and Failure is reported as continue.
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

// Collects the steps of a landing and prints the landing's line, and the give-up line.
class JsonTrace : public ScriptTrace {
  public:
    // Called once per judged step of a landing. It appends that step's object to steps_,
    // comma-separated, so LandingDecided can print them all as one array.
    void StepJudged(const PlayState& state) override {
        const PlayCounters& c = state.Counters;
        if (!steps_.empty())
            steps_ += ",";
        steps_ += "{\"erased\":" + CountsJson(c.StepErased) +
                  ",\"colours\":" + std::to_string(c.ColoursAtOnce) +
                  ",\"places\":" + std::to_string(c.PlacesAtOnce) +
                  ",\"maxGroup\":" + std::to_string(c.MaxGroup) +
                  ",\"judgement\":" + std::to_string(static_cast<int>(state.Verdict)) + "}";
    }

    // Prints one JSON line for the landing, with the steps collected since the previous landing.
    void LandingDecided(const PlayState& state, int chain, LandingOutcome outcome) override {
        static constexpr char kHex[] = "0123456789abcdef";
        std::string field = "[";
        for (int row = 0; row < kFieldRows; ++row) {
            field += row > 0 ? ",\"" : "\"";
            for (int column = 0; column < kFieldColumns; ++column) {
                // Each cell becomes one hex digit of its low four bits. Each row is then a string
                // of kFieldColumns characters, and the field an array of kFieldRows strings.
                field += kHex[state.PlayField[row][column] & 0xF];
            }
            field += "\"";
        }
        field += "]";
        std::printf(
            "{\"move\":%d,\"steps\":[%s],\"chain\":%d,\"erased\":%s,\"remaining\":%s,"
            "\"judgement\":%d,\"outcome\":\"%s\",\"field\":%s}\n",
            state.MoveCount, steps_.c_str(), chain, CountsJson(state.Counters.Erased).c_str(),
            CountsJson(state.Counters.Remaining).c_str(), static_cast<int>(state.Verdict),
            OutcomeName(outcome), field.c_str());
        // Without this, the next landing's line would repeat this landing's steps.
        steps_.clear();
    }

    // Steps collected since the last landing are not printed with the give-up line.
    void GivingUp(const PlayState& state) override {
        std::printf("{\"giveUp\":true,\"move\":%d}\n", state.MoveCount);
    }

  private:
    // Comma-separated step objects of the landing in progress, without the surrounding brackets.
    std::string steps_;
};

// Reads the command line; returns the exit code when the command ends there.
std::optional<int> ParsePlay(const Args& args, PlayRequest& request) {
    ParsedArgs parsed;
    if (auto exit = ParseArguments(kPlay, args, parsed))
        return exit;
    request.Path = parsed.Plain[0];
    const std::optional<int> number = ProblemNumber(parsed.Plain[1]);
    if (!number)
        return UsageError(kPlay, "the problem number must be 1..100");
    request.Number = *number;
    const std::optional<std::string> script = parsed.Value("--keys");
    if (!script)
        return UsageError(kPlay, "--keys SCRIPT is needed");
    // Every character of the script is checked before the file is loaded, so an unknown token is a
    // usage error, exit 1, rather than a failure halfway through play.
    for (char ch : *script) {
        if (FindScriptToken(ch) == nullptr)
            return UsageError(kPlay, std::string("unknown script token '") + ch + "'");
    }
    request.Script = *script;
    if (const std::optional<std::string> seedText = parsed.Value("--seed")) {
        const std::optional<std::uint64_t> seed = ReadSeed(*seedText);
        if (!seed)
            return UsageError(kPlay,
                              std::string("the seed must be a whole number ") + kSeedRangeText);
        request.Seed = *seed;
    }
    return std::nullopt;
}

// Plays `script` on `problem` and prints one line per landing.
void Play(const Problem& problem, const RuleSet& rules, const std::string& script,
          std::uint64_t seed) {
    JsonTrace trace;
    // The player reports to trace as it plays. Both are locals of this function, so trace outlives
    // the whole run.
    ScriptPlayer player(problem, rules, seed, &trace);
    player.Play(script);
}

}  // namespace

int RunPlay(const Args& args) {
    PlayRequest request;
    if (auto exit = ParsePlay(args, request))
        return *exit;
    // LoadProblems fills the start-up data from the file; the rules used are the file's.
    const auto data = StartedData();
    if (!LoadProblems(kPlay.Name, request.Path, *data))
        return kExitFile;
    Play(data->Problems[request.Number], data->Rules, request.Script, request.Seed);
    // Flushes the JSON lines before the exit code is returned.
    std::fflush(stdout);
    return kExitOk;
}

}  // namespace zeka::cli

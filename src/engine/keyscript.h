// Key scripts: a test run played by a line of tokens, as `zeka-cli play` reads it, the
// solver writes its solutions and the play window replays them.
//
//   L R D   the keys Left, Right, Down        X Z   turn clockwise, counter-clockwise
//   .       one automatic fall                !     fall until the pair lands
//   E       Escape (give up), then the end    blank only separates
//
// ScriptPlayer plays a script headless on a TestRun with quiet ports (no pauses, every
// question answered No). The play window feeds the same tokens through its own keys and
// falls at a steady pace (play/scriptedplay.h).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/model.h"
#include "engine/keys.h"
#include "engine/playports.h"
#include "engine/playstate.h"
#include "engine/quietports.h"
#include "engine/testrun.h"

namespace zeka {

enum class ScriptAction {
    Key,              // press and release ScriptToken::Key
    Fall,             // one automatic fall
    FallUntilLanded,  // automatic falls until the pair lands (at most kMaxScriptFalls)
    GiveUp,           // Escape, then the end of the run
    Separator,        // nothing
};

struct ScriptToken {
    char Symbol;
    ScriptAction Action;
    PlayKey Key = PlayKey::None;  // Key only
};

inline constexpr char kScriptLeft = 'L';
inline constexpr char kScriptRight = 'R';
inline constexpr char kScriptDown = 'D';
inline constexpr char kScriptClockwise = 'X';
inline constexpr char kScriptCounterClockwise = 'Z';
inline constexpr char kScriptFall = '.';
inline constexpr char kScriptLand = '!';
inline constexpr char kScriptGiveUp = 'E';
inline constexpr char kScriptBlank = ' ';

inline constexpr ScriptToken kScriptTokens[] = {
    {kScriptLeft, ScriptAction::Key, PlayKey::Left},
    {kScriptRight, ScriptAction::Key, PlayKey::Right},
    {kScriptDown, ScriptAction::Key, PlayKey::Down},
    {kScriptClockwise, ScriptAction::Key, PlayKey::X},
    {kScriptCounterClockwise, ScriptAction::Key, PlayKey::Z},
    {kScriptFall, ScriptAction::Fall},
    {kScriptLand, ScriptAction::FallUntilLanded},
    {kScriptGiveUp, ScriptAction::GiveUp, PlayKey::Escape},
    {kScriptBlank, ScriptAction::Separator},
};

// The token of `symbol`; nullptr when it is none.
const ScriptToken* FindScriptToken(char symbol);

// Seed of the random colours when none is given.
inline constexpr std::uint64_t kDefaultScriptSeed = 1;
// A pair lands within 16 falls; this only bounds '!'.
inline constexpr int kMaxScriptFalls = 64;

// One landing of a script.
struct ScriptLanding {
    int Move = 0;
    int Chain = 0;
    LandingOutcome Outcome = LandingOutcome::Continue;
    PlayGrid Field{};  // after the chain
};

// Observes a scripted run: the run's trace, and the give-up token.
class ScriptTrace : public PlayTrace {
  public:
    // Before the give-up token presses Escape.
    virtual void GivingUp(const PlayState&) {}
};

// A TestRun played by a script: loaded and started with `seed`; every question answered
// No, so the run ends Closed at the first success or failure.
class ScriptPlayer {
  public:
    ScriptPlayer(const Problem& problem, const RuleSet& rules,
                 std::uint64_t seed = kDefaultScriptSeed, ScriptTrace* trace = nullptr);
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    // Plays one token; characters that are no token, and anything once the run is
    // Closed, do nothing.
    void Play(char symbol);
    // Plays the tokens in order until the run is Closed.
    void Play(std::string_view script);

    bool Closed() const { return run_.State() == RunState::Closed; }
    const TestRun& Run() const { return run_; }
    const std::vector<ScriptLanding>& Landings() const { return log_.Landings; }

  private:
    class Log : public PlayTrace {
      public:
        void StepJudged(const PlayState& state) override;
        void LandingDecided(const PlayState& state, int chain, LandingOutcome outcome) override;
        ScriptTrace* Forward = nullptr;
        std::vector<ScriptLanding> Landings;
    };

    void Press(PlayKey key);

    QuietView view_;
    FixedAnswers answers_{false};
    ManualTimer timer_;
    SeededRandom random_;
    Log log_;
    TestRun run_;
};

// Plays `keys` from the start with `seed`, stopping at the first success or failure;
// returns the landings in order.
std::vector<ScriptLanding> PlayScript(const Problem& problem, const RuleSet& rules,
                                      std::uint64_t seed, std::string_view keys);

}  // namespace zeka

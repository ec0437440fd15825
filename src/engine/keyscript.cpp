/*
 * Plays key scripts without a window. Each character is looked up in kScriptTokens and becomes a
 * key press, one or more automatic falls, or a give-up on a TestRun built over quiet ports. The
 * private Log is the run's trace: it records each landing decision as a ScriptLanding and passes
 * both trace calls on to an optional ScriptTrace. The constructor loads and starts the run, so
 * tokens act as soon as the player exists. Playing stops once the run is Closed.
 */
#include "engine/keyscript.h"

namespace zeka {

const ScriptToken* FindScriptToken(char symbol) {
    // Linear search in table order; the first entry with a matching symbol wins.
    for (const ScriptToken& token : kScriptTokens) {
        if (token.Symbol == symbol)
            return &token;
    }
    return nullptr;
}

void ScriptPlayer::Log::StepJudged(const PlayState& state) {
    if (Forward != nullptr)
        Forward->StepJudged(state);
}

void ScriptPlayer::Log::LandingDecided(const PlayState& state, int chain, LandingOutcome outcome) {
    // Recorded before forwarding, so the list is complete even when there is no Forward trace.
    Landings.push_back(ScriptLanding{state.MoveCount, chain, outcome, state.PlayField});
    if (Forward != nullptr)
        Forward->LandingDecided(state, chain, outcome);
}

ScriptPlayer::ScriptPlayer(const Problem& problem, const RuleSet& rules, std::uint64_t seed,
                           ScriptTrace* trace)
    : random_(seed), run_(problem, rules, 0, PlayPorts{view_, answers_, timer_, random_, &log_}) {
    log_.Forward = trace;
    run_.Load();
    run_.Go();
}

void ScriptPlayer::Press(PlayKey key) {
    // A full press and release, since a script has no hold times.
    run_.KeyDown(key);
    run_.KeyUp(key);
}

void ScriptPlayer::Play(char symbol) {
    const ScriptToken* token = FindScriptToken(symbol);
    if (token == nullptr || Closed())
        return;
    switch (token->Action) {
        case ScriptAction::Key:
            Press(token->Key);
            break;
        case ScriptAction::Fall:
            run_.AutoFall();
            break;
        case ScriptAction::FallUntilLanded: {
            // The loop ends when the log grows, which is the first landing, or after
            // kMaxScriptFalls falls, or when the run closes.
            const std::size_t landings = log_.Landings.size();
            for (int fall = 0;
                 fall < kMaxScriptFalls && log_.Landings.size() == landings && !Closed(); ++fall) {
                run_.AutoFall();
            }
            break;
        }
        case ScriptAction::GiveUp:
            // The trace sees the state before Escape changes it.
            if (log_.Forward != nullptr)
                log_.Forward->GivingUp(run_.Play());
            Press(token->Key);
            run_.End();
            break;
        case ScriptAction::Separator:
            break;
    }
}

void ScriptPlayer::Play(std::string_view script) {
    for (char symbol : script) {
        // Checked before each token so that nothing is played after the run closes.
        if (Closed())
            break;
        Play(symbol);
    }
}

std::vector<ScriptLanding> PlayScript(const Problem& problem, const RuleSet& rules,
                                      std::uint64_t seed, std::string_view keys) {
    ScriptPlayer player(problem, rules, seed);
    player.Play(keys);
    // Returns a copy of the landings, because the player is destroyed here.
    return player.Landings();
}

}  // namespace zeka

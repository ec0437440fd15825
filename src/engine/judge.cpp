// The judgement of a play state: its counters handed to the rule functions.
#include "engine/judgement.h"
#include "engine/mechanics.h"

namespace zeka::rules {

void JudgeStep(PlayState& state, const PlayRules& rules) {
    const PlayCounters& c = state.Counters;
    // Erased takes the step's total slot, in which garbage is not counted.
    const StepCounts step{c.StepErased[kTotalSlot], c.ColoursAtOnce, c.PlacesAtOnce, c.ConnectHit};
    state.Verdict = JudgeStep(state.Verdict, rules.Judge, step);
}

void JudgeLanding(PlayState& state, const PlayRules& rules) {
    const LandingCounts landing{state.MoveCount, state.Counters.ChainCount, state.Counters.Erased,
                                state.Counters.Remaining};
    state.Verdict = JudgeLanding(state.Verdict, rules.Judge, landing);
    // The chain count is reset only after the landing has been judged, so the next landing counts
    // its chain from 0.
    state.Counters.ChainCount = 0;
}

bool SpawnBlocked(const PlayState& state) {
    // A blob either at the entry cell or at the row index one below it in the same column blocks
    // the pair.
    return state.PlayField[kPairSpawnRow][kPairSpawnColumn] != Cell::Blank ||
           state.PlayField[kPairSpawnRow - 1][kPairSpawnColumn] != Cell::Blank;
}

LandingOutcome Decide(const PlayState& state, const PlayRules& rules) {
    // The spawn check runs on the play field, and Decide receives only its result.
    return Decide(state.Verdict, rules.Judge, state.MoveCount, SpawnBlocked(state));
}

}  // namespace zeka::rules

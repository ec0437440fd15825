/*
 * Runs the engine's own placement and landing rules on a scratch state. Each call copies the
 * caller's field, and for Resolve the carried counters, into that state, runs the engine steps,
 * then copies the results back out. The caller's field and counters therefore change only through
 * these copies.
 */
#include "solver/engineresolver.h"

#include "engine/mechanics.h"

namespace zeka::solver {

EngineResolver::EngineResolver(const Problem& problem, const RuleSet& rules)
    : setup_(problem, rules) {}

void EngineResolver::Place(PlayGrid& field, const PairLanding& landing, CellCode pivot,
                           CellCode second) {
    state_.PlayField = field;
    state_.Pair = ActivePair{landing.X, landing.Y, landing.DX, landing.DY, pivot, second};
    rules::PlacePair(state_, setup_, view_);
    field = state_.PlayField;
}

LandingResult EngineResolver::Resolve(PlayGrid& field, CarriedCounters& counters, bool first,
                                      int moveCount) {
    state_.PlayField = field;
    // Every counter is reset first and only the three carried ones are restored, so counters kept
    // per landing start from zero on each call.
    state_.Counters = PlayCounters{};
    state_.Counters.Erased = counters.Erased;
    state_.Counters.MaxGroup = counters.MaxGroup;
    state_.Counters.ConnectHit = counters.ConnectHit;
    state_.Verdict = Judgement::Undecided;
    state_.MoveCount = static_cast<std::int16_t>(moveCount);
    rules::RecountRemaining(state_, setup_);  // as PlacePair leaves it
    rules::ResolvePlacement(state_, setup_, view_, first);
    LandingResult result;
    // The chain count is read before JudgeLanding and Decide run.
    result.Chain = state_.Counters.ChainCount;
    rules::JudgeLanding(state_, setup_);
    result.Outcome = rules::Decide(state_, setup_);
    result.Verdict = state_.Verdict;
    result.Remaining = state_.Counters.Remaining;
    field = state_.PlayField;
    counters.Erased = state_.Counters.Erased;
    counters.MaxGroup = state_.Counters.MaxGroup;
    counters.ConnectHit = state_.Counters.ConnectHit;
    return result;
}

}  // namespace zeka::solver

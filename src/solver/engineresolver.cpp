#include "solver/engineresolver.h"

namespace zeka::solver {

EngineResolver::EngineResolver(const Problem& problem, const RuleSet& rules)
    : run_(problem, rules, 0, PlayPorts{view_, answers_, timer_, random_, nullptr}) {}

void EngineResolver::Place(PlayGrid& field, const PairLanding& landing, CellCode pivot,
                           CellCode second) {
    run_.PlayField = field;
    run_.Pair = ActivePair{landing.X, landing.Y, landing.DX, landing.DY, pivot, second};
    run_.PlacePair();
    field = run_.PlayField;
}

LandingResult EngineResolver::Resolve(PlayGrid& field, CarriedCounters& counters, bool first,
                                      int moveCount) {
    run_.PlayField = field;
    run_.Counters = PlayCounters{};
    run_.Counters.Erased = counters.Erased;
    run_.Counters.MaxGroup = counters.MaxGroup;
    run_.Counters.ConnectHit = counters.ConnectHit;
    run_.Verdict = Judgement::Undecided;
    run_.MoveCount = static_cast<std::int16_t>(moveCount);
    run_.RecountRemaining();  // as PlacePair leaves it
    run_.ResolvePlacement(first);
    LandingResult result;
    result.Chain = run_.Counters.ChainCount;
    run_.JudgeLanding();
    result.Outcome = run_.Decide();
    result.Verdict = run_.Verdict;
    result.Remaining = run_.Counters.Remaining;
    field = run_.PlayField;
    counters.Erased = run_.Counters.Erased;
    counters.MaxGroup = run_.Counters.MaxGroup;
    counters.ConnectHit = run_.Counters.ConnectHit;
    return result;
}

}  // namespace zeka::solver

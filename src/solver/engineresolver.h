// Placement and landing done by the engine's mechanics on a scratch PlayState: the
// reference that the bit-board model is checked against, the search's path for fields it
// cannot hold, and the measure of its speed.
#pragma once

#include "core/model.h"
#include "engine/playstate.h"
#include "engine/playtypes.h"
#include "solver/fastfield.h"
#include "solver/pairexplorer.h"

namespace zeka::solver {

class EngineResolver {
  public:
    EngineResolver(const Problem& problem, const RuleSet& rules);

    // PlacePair for a pair of these colours whose fall was refused at `landing`.
    void Place(PlayGrid& field, const PairLanding& landing, CellCode pivot, CellCode second);

    // ResolvePlacement(first), JudgeLanding and Decide with `moveCount`, carrying
    // `counters` over from the landing before.
    LandingResult Resolve(PlayGrid& field, CarriedCounters& counters, bool first, int moveCount);

  private:
    PlayRules setup_;
    PlayState state_;
    NoFieldView view_;
};

}  // namespace zeka::solver

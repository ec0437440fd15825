// The tree search behind Solve: every placement of every pair up to the move limit, with a
// transposition table, both processor cores, budgets and progress. It works on the
// bit-board model when the field and pairs fit it, else on a TestRun.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/model.h"
#include "engine/playtypes.h"
#include "solver/fastfield.h"
#include "solver/pairexplorer.h"
#include "solver/solver.h"

namespace zeka::solver {

// A solution as the search sees it: the index of the placement taken at each move, in
// the order the search lists the placements of a position.
using SearchPath = std::vector<std::uint8_t>;

// One move of a path, as the search played it.
struct PathStep {
    PairLanding Landing;
    PlayGrid Placed{};      // right after PlacePair
    PlayGrid AfterChain{};  // as judged
    int Chain = 0;
    LandingOutcome Outcome = LandingOutcome::Continue;
};

struct SearchSetup {
    const Problem& TheProblem;
    const RuleSet& Rules;
    const SolveOptions& Options;
    int MoveLimit = 0;  // K
    // The pairs of moves 1..K as they enter: pivot (lower blob) and second (upper blob).
    std::vector<std::pair<CellCode, CellCode>> Pairs;
    // Called with the moves of each new solution as the search finds it (see
    // SolveOptions::Found); empty for none.
    std::function<void(const std::vector<PathStep>&)> Found;
};

struct SearchOutcome {
    std::uint64_t Count = 0;
    std::uint32_t Lengths = 0;  // bit k - 1: a solution of k moves was found
    int Depth = 0;              // moves searched to the end (see SolveResult::Depth)
    std::uint64_t Searched = 0;
    SolveStop Stopped = SolveStop::None;
    int FirstMoves = 0;
    // The solutions to list, shortest first, then by placements; each with its moves.
    std::vector<SearchPath> Paths;
    std::vector<std::vector<PathStep>> Steps;
};

SearchOutcome RunSearch(const SearchSetup& setup);

}  // namespace zeka::solver

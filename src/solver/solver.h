// The solver: every way to play the first K pairs of a problem, judged exactly as the test
// run judges them, with the shortest solutions first and a proof when there is none.
//
// Placements come from the engine's own pair code (rules::MovePair, TurnPair, PlacePair)
// driven by the keys of the test run and single falls of the fall timer; two landings are
// the same placement when the field right after PlacePair is the same. The chain, the
// counters and the judgement after each placement are the engine's (a compact bit-board
// model of them is checked against TestRun), and every reported solution is replayed
// through a real TestRun before it is reported.
//
// Plain C++; Solve may run for a long time and is meant to be called from a worker thread.
// It stops when Cancel becomes true, at a time or position budget, or (FirstOnly) at the
// first shortest solution, and then reports what it found so far. Solutions are key
// scripts (engine/keyscript.h: PlayScript plays one back).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model.h"
#include "engine/keyscript.h"
#include "engine/playtypes.h"

namespace zeka {

inline constexpr int kMaxSolveMoves = 16;
inline constexpr std::uint64_t kDefaultSolveSeed = kDefaultScriptSeed;
inline constexpr int kDefaultMaxSolutions = 100;

// Reported through SolveOptions::Progress while the search runs.
struct SolveProgress {
    std::uint64_t Searched = 0;  // positions searched so far
    int FirstMove = 0;           // first moves taken up so far, 1..FirstMoves
    int FirstMoves = 0;          // distinct placements of the first pair
    int Depth = 0;               // moves searched in the current pass (FirstOnly deepens)
    std::int64_t ElapsedMs = 0;
};
// Called from one of the search threads, never from two at once, at most every
// ProgressIntervalMs and once more at the end of the search.
using SolveProgressCallback = std::function<void(const SolveProgress&)>;

struct Solution;
using SolutionCallback = std::function<void(const Solution&)>;

struct SolveOptions {
    // Moves searched, K. 0: the problem's Limit (at most kMaxSolveMoves). Otherwise, when
    // NextLimit is on, the smaller of Limit and this; when it is off, this.
    int MaxMoves = 0;
    std::uint64_t Seed = kDefaultSolveSeed;   // colours of random blobs, as `zeka-cli play`
    bool FirstOnly = false;                   // stop at the first shortest solution
    int MaxSolutions = kDefaultMaxSolutions;  // solutions listed; Count counts them all
    std::int64_t TimeLimitMs = 0;             // 0: no time budget
    std::uint64_t MaxPositions = 0;           // 0: no position budget
    int Threads = 0;                          // 0: one per processor core
    // Largest transposition table, shared by threads. A search takes a smaller one when
    // its move count needs less, and a smaller one again when memory is short.
    std::size_t TableBytes = std::size_t{64} << 20;
    // Cut subtrees that the clear condition proves hold no solution. Every answer is the
    // same either way; off only for measuring and for checking the cuts.
    bool Bounds = true;
    // Search threads run at a lower scheduling priority than the caller (for a window that
    // must stay responsive); the calling thread then only waits for them.
    bool LowPriority = false;
    // Reference mode for measurements: every placement is generated and resolved through a
    // TestRun, without the table, on one thread. Same results, much slower.
    bool ThroughEngine = false;
    const std::atomic<bool>* Cancel = nullptr;  // set to true from any thread to stop
    SolveProgressCallback Progress;
    int ProgressIntervalMs = 200;
    // Called with solutions as the search finds them, before it ends: from one of the
    // search threads, never from two at once, in the order found, each at most once, at
    // most MaxSolutions in all. Solutions inside subtrees the table already knows are not
    // seen one by one: SolveResult::Solutions is the full, ordered listing.
    SolutionCallback Found;
};

// One move of a solution, with what a window needs to draw it and replay it.
struct SolvedMove {
    std::string Keys;  // this move's script group (tokens L R X Z . and a final !)
    CellCode PivotColour = Cell::Blank;   // the pair's lower blob as it entered
    CellCode SecondColour = Cell::Blank;  // the pair's upper blob as it entered
    // The pair where its fall was refused: pivot cell and the second blob's offset
    // (DX, DY as in ActivePair: (0,-1) above, (1,0) right, (0,1) below, (-1,0) left).
    int Column = 0;
    int Row = 0;
    int DX = 0;
    int DY = 0;
    // Where the two blobs came to rest after splitting. The second blob's cell is given
    // even when Line14 made it vanish (SecondVanished).
    int PivotRow = 0;
    int PivotColumn = 0;
    int SecondRow = 0;
    int SecondColumn = 0;
    bool SecondVanished = false;
    PlayGrid FieldAfterPlacement{};  // right after PlacePair, before any fall or erasure
    PlayGrid FieldAfterChain{};      // as the landing was judged
    int Chain = 0;                   // erase steps of this landing
    LandingOutcome Outcome = LandingOutcome::Continue;  // Success for the last move only
};

struct Solution {
    std::string Keys;  // script for `zeka-cli play`: the moves' groups separated by blanks
    std::vector<SolvedMove> Moves;
};

enum class SolveStatus {
    Solved,      // the search ran to its end and found solutions (with FirstOnly: it found
                 // a shortest one)
    Unsolvable,  // the whole tree within MaxMoves was searched: no solution
    Incomplete,  // Cancel or a budget stopped the search first; the solutions found so far
                 // are counted and listed
};

// "solved", "unsolvable" or "incomplete", as zeka-cli solve prints it.
const char* SolveStatusName(SolveStatus status);

enum class SolveStop { None, Cancelled, TimeLimit, PositionLimit, FirstFound };

struct SolveResult {
    SolveStatus Status = SolveStatus::Unsolvable;
    SolveStop Stopped = SolveStop::None;
    int MaxMoves = 0;  // K, the moves searched
    // Moves searched to the end: every way to play this many moves (or fewer) was tried.
    // MaxMoves when the search is complete.
    int Depth = 0;
    bool Complete = false;        // the whole tree within MaxMoves was searched
    std::optional<int> Shortest;  // fewest moves of a solution found
    // Shortest is the true shortest: every shorter way was searched. The search deepens
    // move by move, so a solution it finds is always proven shortest; false only when
    // nothing was found.
    bool ShortestProven = false;
    // Distinct solutions (saturates at UINT64_MAX): all of them when Complete, otherwise
    // those found so far.
    std::uint64_t Count = 0;
    std::uint64_t Searched = 0;  // positions searched (placements resolved and judged)
    std::int64_t ElapsedMs = 0;
    // Shortest first, then by the placements in order (pivot column left to right, then the
    // orientation above, right, below, left, then the row); at most MaxSolutions.
    std::vector<Solution> Solutions;
    // Solutions that the replay through TestRun did not confirm and that were left out.
    // Always 0 unless the search disagrees with the engine.
    int Rejected = 0;
};

// K for a problem, rules and SolveOptions::MaxMoves (see there).
int SolveMoveLimit(const Problem& problem, const RuleSet& rules, int maxMoves);

SolveResult Solve(const Problem& problem, const RuleSet& rules, const SolveOptions& options);

}  // namespace zeka

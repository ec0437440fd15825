// Plain state records of a test run: the play field, scratch grids, counters, the falling
// pair, the next queue, the judgement and the run's states.
#pragma once

#include <array>
#include <cstdint>

#include "core/model.h"

namespace zeka {

// A 16 x 8 grid addressed [row][column], row 0 at the top, column 0 the left wall.
using PlayGrid = Array<Array<CellCode, kFieldColumns>, kFieldRows>;
// Scratch grids of the same shape (GroupSize, EraseMark).
using ScratchGrid = Array<Array<std::int16_t, kFieldColumns>, kFieldRows>;

// Index layout of Erased, StepErased and Remaining: 0 total, 1..5 the colour codes
// red, blue, yellow, green, purple, 6 garbage (codes 8, 9 and 13).
inline constexpr int kCountSlots = 7;
inline constexpr int kTotalSlot = 0;
inline constexpr int kGarbageSlot = 6;
using CountRow = Array<std::int16_t, kCountSlots>;

struct PlayCounters {
    CountRow Erased{};               // since the run started; [0] leaves garbage out
    CountRow StepErased{};           // the current erase step only; [0] leaves garbage out
    CountRow Remaining{};            // blobs in the counted rows now; [0] includes garbage
    std::int16_t ChainCount = 0;     // erase steps since the current pair was placed
    std::int16_t ColoursAtOnce = 0;  // colours erased in the current step
    std::int16_t MaxGroup = 0;       // largest group met since the last completed step
    std::int16_t PlacesAtOnce = 0;   // groups of four or more in the current step
    Array<bool, kRandomColours> ColourErased{};  // by colour code - 1
    bool ConnectHit = false;                     // kind 11 only
};

// The pair in play. The second blob sits at (X + DX, Y + DY).
struct ActivePair {
    std::int16_t X = 0;
    std::int16_t Y = 0;
    std::int16_t DX = 0;
    std::int16_t DY = 0;
    CellCode PivotColour = Cell::Blank;
    CellCode SecondColour = Cell::Blank;
};

inline constexpr int kPairSpawnColumn = 3;
inline constexpr int kPairSpawnRow = 3;  // the pivot; the second blob enters one row above

struct QueuePair {
    CellCode Upper = Cell::Blank;  // becomes the second blob
    CellCode Lower = Cell::Blank;  // becomes the pivot
    bool operator==(const QueuePair&) const = default;
};

inline constexpr int kQueuePositions = 16;
// Position 0 enters next; position p holds the pair of move MoveCount + 1 + p.
using NextQueue = Array<QueuePair, kQueuePositions>;

enum class Judgement : std::int16_t {
    Undecided = 0,  // not met so far in this landing
    Met = 1,
    Exceeded = 2,  // a count went past its number
};

enum class LandingOutcome { Continue, Success, Failure };

// States of the run as the play window sees them.
enum class RunState {
    Ready,    // restarted, no pair in play; Go starts
    Falling,  // a pair is in play; keys and timer ticks act
    Landing,  // the landing sequence runs (only observable from view calls)
    Prompt,   // a success or failure question is being asked
    Closed,   // ended: answered No, End, or aborted; every call does nothing
};

}  // namespace zeka

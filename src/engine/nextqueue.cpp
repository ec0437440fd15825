// The next queue: loading it from the problem, advancing it, revealing random blobs.
#include <algorithm>

#include "engine/mechanics.h"
#include "engine/mechanics_detail.h"

namespace zeka::rules {

using namespace detail;

namespace {

// Positions revealed ahead: NextView clamped to the queue's length (a file may hold up
// to 255).
int RevealDepth(const RuleSet& rules) {
    // A negative NextView reveals nothing ahead.
    return std::clamp<int>(rules.NextView, 0, kQueuePositions);
}

}  // namespace

void ResetPlay(PlayState& state, const PlayRules& rules, RandomSource& random) {
    // MoveCount starts at 0, so the first SpawnPair makes it 1.
    state.MoveCount = 0;
    for (int row = 0; row < kFieldRows; ++row) {
        for (int column = 0; column < kFieldColumns; ++column) {
            // Copies the whole grid from the problem's flat field, walls and hidden rows included.
            state.PlayField[row][column] = rules.TheProblem.Field[FieldIndex(row, column)];
        }
    }
    FillQueue(state, rules, random);
    ResetStepCounters(state.Counters);
    // Cleared here because ResetStepCounters leaves these alone.
    state.Counters.Erased = {};
    state.Counters.ChainCount = 0;
    state.Verdict = Judgement::Undecided;
}

void FillQueue(PlayState& state, const PlayRules& rules, RandomSource& random) {
    const Problem& problem = rules.TheProblem;
    const int depth = RevealDepth(rules.Rules);
    for (int k = 0; k < kQueuePositions; ++k) {
        // Positions past Limit hold empty pairs. Pair k takes its upper blob from Next[k] and its
        // lower blob from Next[k + kNextPairs].
        if (k >= problem.Limit) {
            state.Queue[k] = QueuePair{};
            continue;
        }
        state.Queue[k] = QueuePair{problem.Next[k], problem.Next[k + kNextPairs]};
        // Only the first RevealDepth positions get colours now; deeper Random blobs wait until
        // TakeNextPair brings them into view.
        if (k < depth)
            RevealPair(state, rules, random, k);
    }
}

void TakeNextPair(PlayState& state, const PlayRules& rules, RandomSource& random) {
    NextQueue& queue = state.Queue;
    const int depth = RevealDepth(rules.Rules);
    // With nothing revealed ahead, a random blob gets its colour as its pair enters.
    if (depth == 0)
        RevealPair(state, rules, random, 0);
    // SpawnPair raises MoveCount and takes the head pair's codes before the queue shifts.
    SpawnPair(state, queue[0].Upper, queue[0].Lower);
    // Shifts the queue up one position and fills the tail with Random blobs, then reveals position
    // depth-1, which has just come into view. Example: with NextView 2, position 1 is revealed
    // after each shift, so positions 0 and 1 always hold colours.
    std::copy(queue.begin() + 1, queue.end(), queue.begin());
    queue[kQueuePositions - 1] = QueuePair{Cell::Random, Cell::Random};
    if (depth > 0)
        RevealPair(state, rules, random, depth - 1);
}

void RevealPair(PlayState& state, const PlayRules& rules, RandomSource& random, int position) {
    if (position < 0 || position >= kQueuePositions)
        return;
    const Problem& problem = rules.TheProblem;
    bool anyAllowed = false;
    for (const bool allowed : problem.RandomCol)
        anyAllowed = anyAllowed || allowed;
    const auto reveal = [&](CellCode& blob) {
        if (blob != Cell::Random)
            return;
        // Draws uniform indices until one is allowed; the clamp keeps the index in range. Only
        // blobs still Random are changed. Example: if only the first colour is allowed, any draw
        // other than index 0 is retried.
        for (;;) {
            const int index = std::clamp(static_cast<int>(random.NextUniform() * kRandomColours), 0,
                                         kRandomColours - 1);
            // A set without any colour (only from a file) draws from all five.
            if (!anyAllowed || problem.RandomCol[index]) {
                blob = static_cast<CellCode>(Cell::Red + index);
                return;
            }
        }
    };
    reveal(state.Queue[position].Upper);
    reveal(state.Queue[position].Lower);
}

int QueueShownPairs(const PlayState& state, const PlayRules& rules) {
    const int limit = rules.TheProblem.Limit;
    if (state.MoveCount > limit)
        return kQueuePositions;
    // Example: with Limit 10 at MoveCount 4, 10 - 4 + 1 = 7 positions are shown.
    return std::clamp(limit - state.MoveCount + 1, 0, kQueuePositions);
}

std::string MoveNumberLabel(const PlayState& state, const PlayRules& rules, int box) {
    const int limit = rules.TheProblem.Limit;
    std::string text;
    // Box 1 continues where box 0 ends. Example: with sixteen positions at MoveCount 3, box 1
    // starts at 3 + 1 + 8 = 12, and numbers past Limit become three blanks.
    const int first = state.MoveCount + 1 + box * (kQueuePositions / 2);
    for (int move = first; move < first + kQueuePositions / 2; ++move) {
        text += move <= limit ? PadNumber(static_cast<std::int16_t>(move), 2) + " "
                              : std::string(3, ' ');
    }
    return text;
}

}  // namespace zeka::rules

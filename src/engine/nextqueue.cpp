// The next queue: loading it from the problem, advancing it, revealing random blobs.
#include <algorithm>

#include "engine/mechanics_detail.h"
#include "engine/testrun.h"

namespace zeka {

using namespace detail;

namespace {

// Positions revealed ahead: NextView clamped to the queue's length (a file may hold up
// to 255).
int RevealDepth(const RuleSet& rules) {
    return std::clamp<int>(rules.NextView, 0, kQueuePositions);
}

}  // namespace

void TestRun::FillQueue() {
    const int depth = RevealDepth(rules_);
    for (int k = 0; k < kQueuePositions; ++k) {
        if (k >= problem_.Limit) {
            Queue[k] = QueuePair{};
            continue;
        }
        Queue[k] = QueuePair{problem_.Next[k], problem_.Next[k + kNextPairs]};
        if (k < depth)
            RevealPair(k);
    }
}

void TestRun::TakeNextPair() {
    const int depth = RevealDepth(rules_);
    // With nothing revealed ahead, a random blob gets its colour as its pair enters.
    if (depth == 0)
        RevealPair(0);
    SpawnPair(Queue[0].Upper, Queue[0].Lower);
    std::copy(Queue.begin() + 1, Queue.end(), Queue.begin());
    Queue[kQueuePositions - 1] = QueuePair{Cell::Random, Cell::Random};
    if (depth > 0)
        RevealPair(depth - 1);
    ports_.View.DrawQueue();
    ports_.View.ShowMoveNumbers();
}

void TestRun::RevealPair(int position) {
    if (position < 0 || position >= kQueuePositions)
        return;
    bool anyAllowed = false;
    for (const bool allowed : problem_.RandomCol)
        anyAllowed = anyAllowed || allowed;
    const auto reveal = [&](CellCode& blob) {
        if (blob != Cell::Random)
            return;
        for (;;) {
            const int index =
                std::clamp(static_cast<int>(ports_.Random.NextUniform() * kRandomColours), 0,
                           kRandomColours - 1);
            // A set without any colour (only from a file) draws from all five.
            if (!anyAllowed || problem_.RandomCol[index]) {
                blob = static_cast<CellCode>(Cell::Red + index);
                return;
            }
        }
    };
    reveal(Queue[position].Upper);
    reveal(Queue[position].Lower);
}

int TestRun::QueueShownPairs() const {
    if (MoveCount > problem_.Limit)
        return kQueuePositions;
    return std::clamp(problem_.Limit - MoveCount + 1, 0, kQueuePositions);
}

std::string TestRun::MoveNumberLabel(int box) const {
    std::string text;
    const int first = MoveCount + 1 + box * (kQueuePositions / 2);
    for (int move = first; move < first + kQueuePositions / 2; ++move) {
        text += move <= problem_.Limit ? PadNumber(static_cast<std::int16_t>(move), 2) + " "
                                       : std::string(3, ' ');
    }
    return text;
}

}  // namespace zeka

// The state of a test run as one plain record, the problem and rules its mechanics read,
// and what the mechanics show while they run.
//
// The mechanics (engine/mechanics.h) are plain functions over these records: the test run
// owns one PlayState and drives it through them with its timer, keys and questions; the
// solver keeps PlayStates of its own and calls the same functions.
#pragma once

#include <cstdint>

#include "core/model.h"
#include "engine/judgement.h"
#include "engine/playtypes.h"

namespace zeka {

struct PlayState {
    PlayGrid PlayField{};
    ScratchGrid GroupSize{};  // -1 visited by a size fill; size at a group's start cell
    ScratchGrid EraseMark{};  // 0, 1 to be erased, 2 a HardHit cell to be erased
    PlayCounters Counters;
    ActivePair Pair;
    NextQueue Queue{};
    Judgement Verdict = Judgement::Undecided;  // the Judgement of the current landing
    std::int16_t MoveCount = 0;                // pairs that have entered, the current one included
    std::int16_t FallTick = 0;
    bool Started = false;
    bool QuickTurnPending = false;
    std::int16_t HeldKey = 0;  // a PlayKey value; 0 none
    bool CaptureKey = false;
};

// The problem and rules as the mechanics read them, with the judgement's view of both.
struct PlayRules {
    PlayRules(const Problem& problem, const RuleSet& rules)
        : TheProblem(problem), Rules(rules), Judge(rules::MakeJudgeRules(problem, rules)) {}

    Problem TheProblem;
    RuleSet Rules;
    rules::JudgeRules Judge;
};

// What the mechanics draw, and the pauses of their animation, in the order the play window
// shows them. The test run hands them on to its PlayView (a Pause may unwind a run that
// is being closed by throwing); a search shows nothing (NoFieldView).
class FieldView {
  public:
    virtual ~FieldView() = default;
    // Draws `code` in one cell of the field picture.
    virtual void DrawCell(int column, int row, CellCode code) = 0;
    // Makes what has been drawn visible at once.
    virtual void RefreshField() = 0;
    // Shows PlayState::Counters as they are now.
    virtual void ShowCounters() = 0;
    virtual void Pause(int milliseconds) = 0;
    // Right after an erase step's judgement, before the step counters are reset.
    virtual void StepJudged(const PlayState& state) = 0;
};

class NoFieldView final : public FieldView {
  public:
    void DrawCell(int, int, CellCode) override {}
    void RefreshField() override {}
    void ShowCounters() override {}
    void Pause(int) override {}
    void StepJudged(const PlayState&) override {}
};

}  // namespace zeka

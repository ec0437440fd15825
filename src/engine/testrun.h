// The test run: the play field with its mechanics, the falling pair, the next queue, the
// judgement and the commands of the play window, without any window.
//
// A TestRun works on its own copy of one problem and of the rules; it never changes a
// ProblemSet. Drive it with:
//   Go()             the start command (also Enter or Escape via KeyDown while Ready);
//   KeyDown/KeyUp    keys of the play field;
//   TimerTick()      every tick of the fall timer (FallTimer says when it runs);
//   GiveUp()         the give-up command; End() the end command;
//   Abort()          the window is closing in the middle of something: the run unwinds at
//                    the next Pause or question and ends Closed.
// A landing runs to completion inside the KeyDown/TimerTick/AutoFall call that caused it,
// calling PlayView::Pause for its animation. The lower-level operations are public so that
// tests can drive the mechanics directly.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/model.h"
#include "engine/judgement.h"
#include "engine/keys.h"
#include "engine/playports.h"
#include "engine/playtypes.h"

namespace zeka {

class TestRun {
  public:
    // `fallSpeed` is the options dialog's fall speed (0..100): the pair falls every
    // fallSpeed timer ticks (at every tick for 0 and 1). The run starts Ready, restarted.
    TestRun(const Problem& problem, const RuleSet& rules, int fallSpeed, PlayPorts ports);

    // ---- State (read by the window; tests may arrange it) ----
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

    const Problem& CurrentProblem() const { return problem_; }
    const RuleSet& Rules() const { return rules_; }
    RunState State() const { return state_; }

    // ---- Commands ----
    void Load();       // the window's loading: Restart, drawing everything; call once first
    void Go();         // Ready only: spawns the first pair and starts the timer
    void GiveUp();     // from the start on: collapse, question, restart, first pair
    void End();        // the run is over (window hidden); Closed
    void Abort();      // unwind at the next Pause or question; Closed
    void TimerTick();  // one tick of the fall timer
    void AutoFall();   // the fall a tick causes once FallTick reaches the speed
    void KeyDown(PlayKey key);
    void KeyUp(PlayKey key);

    // ---- Test run (window operations) ----
    void Restart();
    void BeginPlay();
    void LandingSequence();
    void SuccessPrompt();
    void Collapse();
    void DrawPlayField();

    // ---- Field mechanics ----
    void RecountRemaining();
    void ApplyGravity();
    bool ScanGroups();
    void EraseStep();
    void ResolvePlacement(bool first);
    void ResetStepCounters();

    // ---- Falling pair ----
    void SpawnPair(CellCode upper, CellCode lower);
    bool CanShift(int dx, int dy) const;
    void MovePair(int dx, int dy);  // lands the pair when dy is 1 and the way is blocked
    void TurnPair(int dir);         // 1 clockwise, -1 counter-clockwise
    void PlacePair();
    void DrawPair();
    void WipePair();

    // ---- Next queue ----
    void FillQueue();
    void TakeNextPair();
    void RevealPair(int position);
    // How many queue positions DrawQueue shows with their codes (the rest as Blank).
    int QueueShownPairs() const;
    // Text of LabelNext(0) (box 0) or LabelNext(1) (box 1): eight 3-character move numbers.
    std::string MoveNumberLabel(int box) const;

    // ---- Judgement ----
    void JudgeStep();
    void JudgeLanding();
    LandingOutcome Decide() const;
    bool SpawnBlocked() const;

  private:
    struct Unwind {};  // thrown after Abort or a No answer; caught by every entry point

    template <typename Action>
    void Guarded(Action action);
    void Wait(int milliseconds);
    bool Ask(const YesNoQuestion& question);
    bool MayReplaceJudgement() const;
    int SizeFill(int row, int column, CellCode code);
    void EraseFill(int row, int column, CellCode code);
    void Handle(PlayKey key);

    Problem problem_;
    RuleSet rules_;
    rules::JudgeRules judge_;
    int fallSpeed_;
    PlayPorts ports_;
    RunState state_ = RunState::Ready;
    bool aborted_ = false;
    int depth_ = 0;  // entry points running (Abort inside one unwinds it)
};

}  // namespace zeka

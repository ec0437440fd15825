// The test run: the play window's commands over one PlayState, without any window.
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
// calling PlayView::Pause for its animation. The run keeps the timing, the ports and the
// keys; the mechanics are the plain functions of engine/mechanics.h, which tests and the
// solver call on PlayStates of their own.
#pragma once

#include <string>

#include "core/model.h"
#include "engine/keys.h"
#include "engine/playports.h"
#include "engine/playstate.h"
#include "engine/playtypes.h"

namespace zeka {

class TestRun : private FieldView {
  public:
    // `fallSpeed` is the options dialog's fall speed (0..100): the pair falls every
    // fallSpeed timer ticks (at every tick for 0 and 1). The run starts Ready, restarted.
    TestRun(const Problem& problem, const RuleSet& rules, int fallSpeed, PlayPorts ports);
    TestRun(const TestRun&) = delete;
    TestRun& operator=(const TestRun&) = delete;

    // ---- State (read by the window) ----
    const PlayState& Play() const { return play_; }
    const Problem& CurrentProblem() const { return setup_.TheProblem; }
    const RuleSet& Rules() const { return setup_.Rules; }
    const PlayRules& Setup() const { return setup_; }
    RunState State() const { return state_; }
    // How many queue positions DrawQueue shows with their codes (the rest as Blank).
    int QueueShownPairs() const;
    // Text of LabelNext(0) (box 0) or LabelNext(1) (box 1): eight 3-character move numbers.
    std::string MoveNumberLabel(int box) const;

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

  private:
    struct Unwind {};  // thrown after Abort or a No answer; caught by every entry point

    // ---- Window operations ----
    void Restart();
    void BeginPlay();
    void LandingSequence();
    void SuccessPrompt();
    void Collapse();
    void DrawPlayField();
    void TakeNextPair();
    void MovePair(int dx, int dy);  // lands the pair when dy is 1 and the way is blocked
    void TurnPair(int dir);         // 1 clockwise, -1 counter-clockwise
    void DrawPair();
    void WipePair();

    template <typename Action>
    void Guarded(Action action);
    void Wait(int milliseconds);
    bool Ask(const YesNoQuestion& question);
    void Handle(PlayKey key);

    // FieldView: what the mechanics show goes to the PlayView, their pauses through Wait.
    void DrawCell(int column, int row, CellCode code) override;
    void RefreshField() override;
    void ShowCounters() override;
    void Pause(int milliseconds) override;
    void StepJudged(const PlayState& state) override;

    PlayRules setup_;
    PlayState play_;
    int fallSpeed_;
    PlayPorts ports_;
    RunState state_ = RunState::Ready;
    bool aborted_ = false;
    int depth_ = 0;  // entry points running (Abort inside one unwinds it)
};

}  // namespace zeka

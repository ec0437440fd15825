// The small interfaces through which a test run talks to its surroundings: the view, the
// yes/no questions, the fall timer, the random generator and an optional trace.
//
// The Qt play window implements them with drawing and real waiting; tests, zeka-cli and
// the benchmark use the quiet versions in quietports.h.
#pragma once

#include "core/model.h"
#include "engine/playstate.h"
#include "engine/playtypes.h"

namespace zeka {

// What the run shows. Every call comes from inside a TestRun entry point (Go, KeyDown,
// KeyUp, TimerTick, AutoFall, GiveUp); the view reads what it needs from the TestRun
// (TestRun::Play(), the run's PlayState).
class PlayView {
  public:
    virtual ~PlayView() = default;
    // Draws `code` in one cell of the field picture; a picture keeps what is drawn on it.
    // Hidden rows 0..2 of columns 1..6 use the hidden-row pictures.
    virtual void DrawCell(int column, int row, CellCode code) = 0;
    // Makes what has been drawn on the field picture visible at once.
    virtual void RefreshField() = 0;
    // Rewrites the count table and the four LabelSt labels from PlayState::Counters.
    virtual void ShowCounters() = 0;
    // Returns after `milliseconds`; no user input is handled meanwhile. The window may
    // notice a close request here and call TestRun::Abort(); the run then unwinds as soon
    // as Pause returns.
    virtual void Pause(int milliseconds) = 0;
    // Rewrites LabelTe from PlayState::MoveCount.
    virtual void ShowMoveCount() = 0;
    // Draws the sixteen queue positions (PlayState::Queue, TestRun::QueueShownPairs()).
    virtual void DrawQueue() = 0;
    // Rewrites LabelNext(0) and LabelNext(1) (TestRun::MoveNumberLabel(0 or 1)).
    virtual void ShowMoveNumbers() = 0;
    // Draws the random-colour strip from the problem's RandomCol (TestRun::CurrentProblem()).
    virtual void DrawRandomStrip() = 0;
    // The test is over (a question answered No): hide the window. The run is Closed.
    virtual void EndTest() = 0;
};

// A yes/no message box: its title and text, exactly as shown.
struct YesNoQuestion {
    const char* Title;
    const char* Text;
};
inline constexpr YesNoQuestion kSuccessQuestion{"やった！", "もう１回やる？"};
inline constexpr YesNoQuestion kCollapseQuestion{"ばたんきゅ～", "もう1回やる？"};

class PlayQuestions {
  public:
    virtual ~PlayQuestions() = default;
    // Shows the question and returns true for Yes.
    virtual bool AskYesNo(const YesNoQuestion& question) = 0;
};

// The fall timer (Timer1): ticks every kFallTimerIntervalMs while started and calls
// TestRun::TimerTick. Start begins a fresh interval.
inline constexpr int kFallTimerIntervalMs = 100;
class FallTimer {
  public:
    virtual ~FallTimer() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

// A uniform pseudo-random source of numbers in [0, 1).
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual double NextUniform() = 0;
};

// Optional observer of the judgements, for tools that report a play (zeka-cli play).
class PlayTrace {
  public:
    virtual ~PlayTrace() = default;
    // Right after JudgeStep, before the step counters are reset.
    virtual void StepJudged(const PlayState&) {}
    // Right after Decide, before a success question or the collapse. `chain` is ChainCount
    // as JudgeLanding found it (it has been set to 0 since); the field is as the chain left it.
    virtual void LandingDecided(const PlayState&, int /*chain*/, LandingOutcome) {}
};

// Everything a TestRun needs from outside. The referenced objects must outlive the run.
struct PlayPorts {
    PlayView& View;
    PlayQuestions& Questions;
    FallTimer& Timer;
    RandomSource& Random;
    PlayTrace* Trace = nullptr;
};

}  // namespace zeka

// Test helpers: play fields as pictures (fieldpicture.h), a TestRun with quiet
// surroundings, and a PlayState of its own for the plain mechanics.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model.h"
#include "engine/mechanics.h"
#include "engine/quietports.h"
#include "engine/testrun.h"
#include "fieldpicture.h"

namespace zeka::test {

// Rows `firstRow`..14 of a play field as a picture.
Picture FieldPicture(const PlayGrid& field, int firstRow);

// A key pressed and released.
void Press(TestRun& run, PlayKey key, int times = 1);

// A view that counts what the tests look at.
class CountingView : public QuietView {
  public:
    void Pause(int milliseconds) override {
        ++Pauses[milliseconds];
        if (AbortAtPause == milliseconds && Run != nullptr)
            Run->Abort();
    }
    std::map<int, int> Pauses;
    int AbortAtPause = -1;
    TestRun* Run = nullptr;
};

// Records every judged step and landing.
class RecordingTrace : public PlayTrace {
  public:
    struct Step {
        PlayCounters Counters;
        Judgement Verdict;
    };
    struct Landing {
        int Move;
        int Chain;
        Judgement Verdict;
        LandingOutcome Outcome;
        PlayCounters Counters;
        PlayGrid Field;
    };
    void StepJudged(const PlayState& state) override {
        Steps.push_back({state.Counters, state.Verdict});
    }
    void LandingDecided(const PlayState& state, int chain, LandingOutcome outcome) override {
        Landings.push_back(
            {state.MoveCount, chain, state.Verdict, outcome, state.Counters, state.PlayField});
    }
    std::vector<Step> Steps;
    std::vector<Landing> Landings;
};

// What the plain mechanics show: pauses counted, judged steps recorded.
class RecordingField : public FieldView {
  public:
    void DrawCell(int, int, CellCode) override {}
    void RefreshField() override {}
    void ShowCounters() override {}
    void Pause(int milliseconds) override { ++Pauses[milliseconds]; }
    void StepJudged(const PlayState& state) override {
        Steps.push_back({state.Counters, state.Verdict});
    }
    std::map<int, int> Pauses;
    std::vector<RecordingTrace::Step> Steps;
};

// A blank problem (walls, floor, all next pairs random, every colour allowed, limit 255)
// with default rules; tweak Problem and Rules, then Make().
struct Rig {
    Rig();
    explicit Rig(const Picture& picture);
    // Builds the run and loads it (Restart). Previous runs are discarded.
    TestRun& Make(int fallSpeed = 10);
    // For the plain mechanics: Setup from Problem and Rules, State as a loaded run leaves
    // it, Field cleared. Returns State.
    PlayState& Load();
    // Sets the stored next pairs: each string is "UL" (upper, lower) in picture symbols.
    void SetNext(const std::vector<std::string>& pairs) { SetNextPairs(Problem, pairs); }
    // Lets the pair fall until it lands (one more landing in the trace).
    void FallUntilLanded();

    zeka::Problem Problem;
    RuleSet Rules;
    CountingView View;
    FixedAnswers Answers{true};
    ManualTimer Timer;
    SeededRandom Random{7};
    RecordingTrace Trace;
    std::unique_ptr<TestRun> Run;

    std::optional<PlayRules> Setup;
    PlayState State;
    RecordingField Field;
};

}  // namespace zeka::test

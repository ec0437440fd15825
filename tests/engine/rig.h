// Test helpers: play fields as pictures (fieldpicture.h) and a TestRun with quiet
// surroundings.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/model.h"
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
    void StepJudged(const TestRun& run) override { Steps.push_back({run.Counters, run.Verdict}); }
    void LandingDecided(const TestRun& run, int chain, LandingOutcome outcome) override {
        Landings.push_back(
            {run.MoveCount, chain, run.Verdict, outcome, run.Counters, run.PlayField});
    }
    std::vector<Step> Steps;
    std::vector<Landing> Landings;
};

// A blank problem (walls, floor, all next pairs random, every colour allowed, limit 255)
// with default rules; tweak Problem and Rules, then Make().
struct Rig {
    Rig();
    explicit Rig(const Picture& picture);
    // Builds the run and loads it (Restart). Previous runs are discarded.
    TestRun& Make(int fallSpeed = 10);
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
};

}  // namespace zeka::test

// The test run's judgement: its counters handed to the rule functions.
#include "engine/judgement.h"
#include "engine/testrun.h"

namespace zeka {

bool TestRun::MayReplaceJudgement() const {
    return rules::MayReplace(Verdict, judge_);
}

void TestRun::JudgeStep() {
    const rules::StepCounts step{Counters.StepErased[kTotalSlot], Counters.ColoursAtOnce,
                                 Counters.PlacesAtOnce, Counters.ConnectHit};
    Verdict = rules::JudgeStep(Verdict, judge_, step);
}

void TestRun::JudgeLanding() {
    const rules::LandingCounts landing{MoveCount, Counters.ChainCount, Counters.Erased,
                                       Counters.Remaining};
    Verdict = rules::JudgeLanding(Verdict, judge_, landing);
    Counters.ChainCount = 0;
}

bool TestRun::SpawnBlocked() const {
    return PlayField[kPairSpawnRow][kPairSpawnColumn] != Cell::Blank ||
           PlayField[kPairSpawnRow - 1][kPairSpawnColumn] != Cell::Blank;
}

LandingOutcome TestRun::Decide() const {
    return rules::Decide(Verdict, judge_, MoveCount, SpawnBlocked());
}

}  // namespace zeka

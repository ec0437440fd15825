// Judgement of steps and landings, and the decision that ends a landing.
#include <functional>

#include <gtest/gtest.h>

#include "rig.h"

namespace zeka::test {
namespace {

struct LandingCase {
    const char* Name;
    std::function<void(Rig&)> Arrange;   // problem and rules
    std::function<void(TestRun&)> Play;  // counters and field after the chain
    Judgement Verdict;
    LandingOutcome Outcome;
};

class LandingTest : public testing::TestWithParam<LandingCase> {};

TEST_P(LandingTest, JudgesAndDecides) {
    const LandingCase& c = GetParam();
    Rig rig;
    c.Arrange(rig);
    TestRun& run = rig.Make();
    run.MoveCount = 1;
    c.Play(run);
    run.JudgeLanding();
    EXPECT_EQ(run.Verdict, c.Verdict);
    EXPECT_EQ(run.Counters.ChainCount, 0);
    EXPECT_EQ(run.Decide(), c.Outcome);
}

void Kind(Rig& rig, int kind, int number, int colour = 0) {
    rig.Problem.QuestType = KindFromCode(kind);
    rig.Problem.QuestNum = static_cast<std::int16_t>(number);
    rig.Problem.QuestCol = static_cast<std::int16_t>(colour);
}

void FillColumn3To(TestRun& run, int topRow) {
    for (int row = topRow; row <= kLastVisibleRow; ++row) {
        run.PlayField[row][3] = (row % 2 == 0) ? Cell::Red : Cell::Blue;
    }
    run.RecountRemaining();
}

const LandingCase kLandingCases[] = {
    {"ChainExceededGoesOnWithOverOff", [](Rig& r) { Kind(r, 3, 2); },
     [](TestRun& t) { t.Counters.ChainCount = 3; }, Judgement::Exceeded, LandingOutcome::Continue},
    {"ChainExceededSucceedsWithOverOn",
     [](Rig& r) {
         Kind(r, 3, 2);
         r.Rules.Over = true;
     },
     [](TestRun& t) { t.Counters.ChainCount = 3; }, Judgement::Exceeded, LandingOutcome::Success},
    {"TotalExceededFailsWithOverOff", [](Rig& r) { Kind(r, 4, 8); },
     [](TestRun& t) { t.Counters.Erased[0] = 12; }, Judgement::Exceeded, LandingOutcome::Failure},
    {"TotalExceededSucceedsWithOverOn",
     [](Rig& r) {
         Kind(r, 4, 8);
         r.Rules.Over = true;
     },
     [](TestRun& t) { t.Counters.Erased[0] = 12; }, Judgement::Exceeded, LandingOutcome::Success},
    {"ColourTotalExceededFails", [](Rig& r) { Kind(r, 7, 4, 6); },
     [](TestRun& t) { t.Counters.Erased[6] = 5; }, Judgement::Exceeded, LandingOutcome::Failure},
    {"ColourNumberOutsideRangeIsNeverMet", [](Rig& r) { Kind(r, 7, 0, 9); }, [](TestRun&) {},
     Judgement::Undecided, LandingOutcome::Continue},
    {"GarbageLeftPreventsAllCleared", [](Rig& r) { Kind(r, 6, 0); },
     [](TestRun& t) {
         t.PlayField[14][1] = Cell::Garbage;
         t.RecountRemaining();
     },
     Judgement::Undecided, LandingOutcome::Continue},
    {"HiddenBlobUncountedWithInvCountOff",
     [](Rig& r) {
         Kind(r, 6, 0);
         r.Rules.InvCount = false;
     },
     [](TestRun& t) {
         t.PlayField[1][1] = Cell::Red;
         t.RecountRemaining();
     },
     Judgement::Met, LandingOutcome::Success},
    {"DropCountMetAtSecondPair", [](Rig& r) { Kind(r, 0, 4); }, [](TestRun& t) { t.MoveCount = 2; },
     Judgement::Met, LandingOutcome::Success},
    {"DropCountNotMetAtFirstPair", [](Rig& r) { Kind(r, 0, 4); }, [](TestRun&) {},
     Judgement::Undecided, LandingOutcome::Continue},
    {"MaskMetWithNoRedAndNoGarbage", [](Rig& r) { Kind(r, 1, 0, 0x21); },
     [](TestRun& t) {
         t.PlayField[14][1] = Cell::Blue;
         t.RecountRemaining();
     },
     Judgement::Met, LandingOutcome::Success},
    {"MaskNotMetWithAHardBlobLeft", [](Rig& r) { Kind(r, 1, 0, 0x21); },
     [](TestRun& t) {
         t.PlayField[14][1] = Cell::Hard;
         t.RecountRemaining();
     },
     Judgement::Undecided, LandingOutcome::Continue},
    {"EmptyMaskIsMetAtOnce", [](Rig& r) { Kind(r, 1, 0, 0); },
     [](TestRun& t) {
         t.PlayField[14][1] = Cell::Red;
         t.RecountRemaining();
     },
     Judgement::Met, LandingOutcome::Success},
    {"LeaveCount", [](Rig& r) { Kind(r, 8, 2); },
     [](TestRun& t) {
         t.PlayField[14][1] = Cell::Red;
         t.PlayField[14][2] = Cell::Garbage;
         t.RecountRemaining();
     },
     Judgement::Met, LandingOutcome::Success},
    {"LeaveColourCount", [](Rig& r) { Kind(r, 9, 1, 4); },
     [](TestRun& t) {
         t.PlayField[14][1] = Cell::Green;
         t.PlayField[14][2] = Cell::Red;
         t.RecountRemaining();
     },
     Judgement::Met, LandingOutcome::Success},
    {"LimitReachedFailsWithNextLimit",
     [](Rig& r) {
         Kind(r, 3, 5);
         r.Problem.Limit = 3;
     },
     [](TestRun& t) { t.MoveCount = 3; }, Judgement::Undecided, LandingOutcome::Failure},
    {"LimitReachedGoesOnWithoutNextLimit",
     [](Rig& r) {
         Kind(r, 3, 5);
         r.Problem.Limit = 3;
         r.Rules.NextLimit = false;
     },
     [](TestRun& t) { t.MoveCount = 3; }, Judgement::Undecided, LandingOutcome::Continue},
    {"LimitZeroFromAFileEndsTheFirstLanding",
     [](Rig& r) {
         Kind(r, 3, 5);
         r.Problem.Limit = 0;
     },
     [](TestRun&) {}, Judgement::Undecided, LandingOutcome::Failure},
    {"LimitZeroFromAFileGoesOnWithoutNextLimit",
     [](Rig& r) {
         Kind(r, 3, 5);
         r.Problem.Limit = 0;
         r.Rules.NextLimit = false;
     },
     [](TestRun&) {}, Judgement::Undecided, LandingOutcome::Continue},
    {"MetButBlockedSucceedsWithBatanQOff", [](Rig& r) { Kind(r, 8, 12); },
     [](TestRun& t) { FillColumn3To(t, 3); }, Judgement::Met, LandingOutcome::Success},
    {"MetButBlockedFailsWithBatanQOn",
     [](Rig& r) {
         Kind(r, 8, 12);
         r.Rules.BatanQ = true;
     },
     [](TestRun& t) { FillColumn3To(t, 3); }, Judgement::Met, LandingOutcome::Failure},
    {"BlockedInTheHiddenSpawnCellFails", [](Rig& r) { Kind(r, 8, 0); },
     [](TestRun& t) { FillColumn3To(t, 2); }, Judgement::Undecided, LandingOutcome::Failure},
    {"StepKindsAreNotJudgedAtLanding", [](Rig& r) { Kind(r, 2, 0); }, [](TestRun&) {},
     Judgement::Undecided, LandingOutcome::Continue},
    {"MetStaysWhateverTheLandingSays", [](Rig& r) { Kind(r, 2, 4); },
     [](TestRun& t) { t.Verdict = Judgement::Met; }, Judgement::Met, LandingOutcome::Success},
};

INSTANTIATE_TEST_SUITE_P(Kinds, LandingTest, testing::ValuesIn(kLandingCases),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST(JudgeStepTest, ExceededIsReplacedOnlyWithOverOff) {
    struct Case {
        bool Over;
        int First;
        int Second;
        Judgement Verdict;
    };
    const Case cases[] = {
        {false, 12, 8, Judgement::Met},
        {false, 8, 12, Judgement::Met},
        {false, 12, 6, Judgement::Undecided},
        {true, 12, 8, Judgement::Exceeded},
    };
    for (const Case& c : cases) {
        Rig rig;
        Kind(rig, 2, 8);
        rig.Rules.Over = c.Over;
        TestRun& run = rig.Make();
        run.Counters.StepErased[0] = static_cast<std::int16_t>(c.First);
        run.JudgeStep();
        run.Counters.StepErased[0] = static_cast<std::int16_t>(c.Second);
        run.JudgeStep();
        EXPECT_EQ(run.Verdict, c.Verdict) << c.First << " then " << c.Second << " over " << c.Over;
    }
}

TEST(JudgeStepTest, StepKindsCompareTheirCounter) {
    Rig rig;
    Kind(rig, 5, 2);
    TestRun& run = rig.Make();
    run.Counters.ColoursAtOnce = 2;
    run.JudgeStep();
    EXPECT_EQ(run.Verdict, Judgement::Met);

    Kind(rig, 10, 2);
    TestRun& places = rig.Make();
    places.Counters.PlacesAtOnce = 3;
    places.JudgeStep();
    EXPECT_EQ(places.Verdict, Judgement::Exceeded);
}

}  // namespace
}  // namespace zeka::test

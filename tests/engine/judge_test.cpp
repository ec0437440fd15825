// Judgement of steps and landings, and the decision that ends a landing.
#include <functional>

#include <gtest/gtest.h>

#include "rig.h"

namespace zeka::test {
namespace {

// Arrange sets the problem and rules; Play shapes the state as it is after the chain; Verdict and
// Outcome are what judging and Decide must give.
struct LandingCase {
    const char* Name;
    std::function<void(Rig&)> Arrange;     // problem and rules
    std::function<void(PlayState&)> Play;  // counters and field after the chain (recounted)
    Judgement Verdict;
    LandingOutcome Outcome;
};

class LandingTest : public testing::TestWithParam<LandingCase> {};

// MoveCount is set to 1 before Play so a case can raise it; remaining counts are recounted from
// the field Play leaves before JudgeLanding, after which ChainCount must read 0 even where Play
// set it to 3.
TEST_P(LandingTest, JudgesAndDecides) {
    const LandingCase& c = GetParam();
    Rig rig;
    c.Arrange(rig);
    PlayState& state = rig.Load();
    state.MoveCount = 1;
    c.Play(state);
    rules::RecountRemaining(state, *rig.Setup);
    rules::JudgeLanding(state, *rig.Setup);
    EXPECT_EQ(state.Verdict, c.Verdict);
    EXPECT_EQ(state.Counters.ChainCount, 0);
    EXPECT_EQ(rules::Decide(state, *rig.Setup), c.Outcome);
}

// Turns a numeric code into a kind with KindFromCode and narrows number and colour into the int16
// fields of Problem.
void Kind(Rig& rig, int kind, int number, int colour = 0) {
    rig.Problem.QuestType = KindFromCode(kind);
    rig.Problem.QuestNum = static_cast<std::int16_t>(number);
    rig.Problem.QuestCol = static_cast<std::int16_t>(colour);
}

// Alternates red and blue from topRow down to the last visible row, so no two vertically adjacent
// blobs share a colour.
void FillColumn3To(PlayState& state, int topRow) {
    for (int row = topRow; row <= kLastVisibleRow; ++row) {
        state.PlayField[row][3] = (row % 2 == 0) ? Cell::Red : Cell::Blue;
    }
}

// Each row is one kind and rule combination; note that an exceeded chain count goes on with Over
// off, while an exceeded total fails.
const LandingCase kLandingCases[] = {
    {"ChainExceededGoesOnWithOverOff", [](Rig& r) { Kind(r, 3, 2); },
     [](PlayState& t) { t.Counters.ChainCount = 3; }, Judgement::Exceeded,
     LandingOutcome::Continue},
    {"ChainExceededSucceedsWithOverOn",
     [](Rig& r) {
         Kind(r, 3, 2);
         // With Over on, the same exceeded chain count becomes a success.
         r.Rules.Over = true;
     },
     [](PlayState& t) { t.Counters.ChainCount = 3; }, Judgement::Exceeded, LandingOutcome::Success},
    {"TotalExceededFailsWithOverOff", [](Rig& r) { Kind(r, 4, 8); },
     [](PlayState& t) { t.Counters.Erased[0] = 12; }, Judgement::Exceeded, LandingOutcome::Failure},
    {"TotalExceededSucceedsWithOverOn",
     [](Rig& r) {
         Kind(r, 4, 8);
         // Twelve erased against a target of 8 exceeds it; Over on makes this a success, where it
         // fails with Over off.
         r.Rules.Over = true;
     },
     [](PlayState& t) { t.Counters.Erased[0] = 12; }, Judgement::Exceeded, LandingOutcome::Success},
    {"ColourTotalExceededFails", [](Rig& r) { Kind(r, 7, 4, 6); },
     [](PlayState& t) { t.Counters.Erased[6] = 5; }, Judgement::Exceeded, LandingOutcome::Failure},
    {"ColourNumberOutsideRangeIsNeverMet", [](Rig& r) { Kind(r, 7, 0, 9); }, [](PlayState&) {},
     Judgement::Undecided, LandingOutcome::Continue},
    {"GarbageLeftPreventsAllCleared", [](Rig& r) { Kind(r, 6, 0); },
     [](PlayState& t) { t.PlayField[14][1] = Cell::Garbage; }, Judgement::Undecided,
     LandingOutcome::Continue},
    {"HiddenBlobUncountedWithInvCountOff",
     [](Rig& r) {
         Kind(r, 6, 0);
         // With InvCount off, the red in row 1 is left out of the recount, so the all-cleared kind
         // counts as met.
         r.Rules.InvCount = false;
     },
     [](PlayState& t) { t.PlayField[1][1] = Cell::Red; }, Judgement::Met, LandingOutcome::Success},
    {"DropCountMetAtSecondPair", [](Rig& r) { Kind(r, 0, 4); },
     [](PlayState& t) { t.MoveCount = 2; }, Judgement::Met, LandingOutcome::Success},
    {"DropCountNotMetAtFirstPair", [](Rig& r) { Kind(r, 0, 4); }, [](PlayState&) {},
     Judgement::Undecided, LandingOutcome::Continue},
    {"MaskMetWithNoRedAndNoGarbage", [](Rig& r) { Kind(r, 1, 0, 0x21); },
     [](PlayState& t) { t.PlayField[14][1] = Cell::Blue; }, Judgement::Met,
     LandingOutcome::Success},
    {"MaskNotMetWithAHardBlobLeft", [](Rig& r) { Kind(r, 1, 0, 0x21); },
     [](PlayState& t) { t.PlayField[14][1] = Cell::Hard; }, Judgement::Undecided,
     LandingOutcome::Continue},
    {"EmptyMaskIsMetAtOnce", [](Rig& r) { Kind(r, 1, 0, 0); },
     [](PlayState& t) { t.PlayField[14][1] = Cell::Red; }, Judgement::Met, LandingOutcome::Success},
    {"LeaveCount", [](Rig& r) { Kind(r, 8, 2); },
     [](PlayState& t) {
         // A red and a garbage left make two, meeting a count of 2, so garbage is counted here.
         t.PlayField[14][1] = Cell::Red;
         t.PlayField[14][2] = Cell::Garbage;
     },
     Judgement::Met, LandingOutcome::Success},
    {"LeaveColourCount", [](Rig& r) { Kind(r, 9, 1, 4); },
     [](PlayState& t) {
         // Two blobs of different colours are left and a count of 1 is met, so only one of them is
         // counted.
         t.PlayField[14][1] = Cell::Green;
         t.PlayField[14][2] = Cell::Red;
     },
     Judgement::Met, LandingOutcome::Success},
    {"LimitReachedFailsWithNextLimit",
     [](Rig& r) {
         Kind(r, 3, 5);
         // MoveCount reaches the limit of 3 without the goal being met; with the default NextLimit
         // this fails.
         r.Problem.Limit = 3;
     },
     [](PlayState& t) { t.MoveCount = 3; }, Judgement::Undecided, LandingOutcome::Failure},
    {"LimitReachedGoesOnWithoutNextLimit",
     [](Rig& r) {
         Kind(r, 3, 5);
         r.Problem.Limit = 3;
         // With NextLimit off, reaching the limit goes on instead.
         r.Rules.NextLimit = false;
     },
     [](PlayState& t) { t.MoveCount = 3; }, Judgement::Undecided, LandingOutcome::Continue},
    {"LimitZeroFromAFileEndsTheFirstLanding",
     [](Rig& r) {
         Kind(r, 3, 5);
         // A limit of 0 already counts as reached at the first landing, where MoveCount is 1.
         r.Problem.Limit = 0;
     },
     [](PlayState&) {}, Judgement::Undecided, LandingOutcome::Failure},
    {"LimitZeroFromAFileGoesOnWithoutNextLimit",
     [](Rig& r) {
         Kind(r, 3, 5);
         r.Problem.Limit = 0;
         r.Rules.NextLimit = false;
     },
     [](PlayState&) {}, Judgement::Undecided, LandingOutcome::Continue},
    {"MetButBlockedSucceedsWithBatanQOff", [](Rig& r) { Kind(r, 8, 12); },
     [](PlayState& t) { FillColumn3To(t, 3); }, Judgement::Met, LandingOutcome::Success},
    {"MetButBlockedFailsWithBatanQOn",
     [](Rig& r) {
         // Rows 3 to 14 of column 3 give twelve blobs, meeting the count of 12; with that column
         // filled, BatanQ on turns the met goal into failure.
         Kind(r, 8, 12);
         r.Rules.BatanQ = true;
     },
     [](PlayState& t) { FillColumn3To(t, 3); }, Judgement::Met, LandingOutcome::Failure},
    {"BlockedInTheHiddenSpawnCellFails", [](Rig& r) { Kind(r, 8, 0); },
     [](PlayState& t) { FillColumn3To(t, 2); }, Judgement::Undecided, LandingOutcome::Failure},
    {"StepKindsAreNotJudgedAtLanding", [](Rig& r) { Kind(r, 2, 0); }, [](PlayState&) {},
     Judgement::Undecided, LandingOutcome::Continue},
    {"MetStaysWhateverTheLandingSays", [](Rig& r) { Kind(r, 2, 4); },
     [](PlayState& t) { t.Verdict = Judgement::Met; }, Judgement::Met, LandingOutcome::Success},
};

// Names each instantiated test after its case, so a failure shows which row broke.
INSTANTIATE_TEST_SUITE_P(Kinds, LandingTest, testing::ValuesIn(kLandingCases),
                         [](const auto& test) { return std::string(test.param.Name); });

// With Over off, an exceeded step is replaced by a later step's verdict: 12 then 8 ends Met, and
// 12 then 6 ends Undecided. Once Met, 8 then 12 stays Met. With Over on, Exceeded stays.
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
        PlayState& state = rig.Load();
        // Each JudgeStep call sees only the count set just before it.
        state.Counters.StepErased[0] = static_cast<std::int16_t>(c.First);
        rules::JudgeStep(state, *rig.Setup);
        state.Counters.StepErased[0] = static_cast<std::int16_t>(c.Second);
        rules::JudgeStep(state, *rig.Setup);
        EXPECT_EQ(state.Verdict, c.Verdict)
            << c.First << " then " << c.Second << " over " << c.Over;
    }
}

// Two colours at once meet a target of 2; three places at once exceed it.
TEST(JudgeStepTest, StepKindsCompareTheirCounter) {
    Rig rig;
    Kind(rig, 5, 2);
    PlayState& colours = rig.Load();
    colours.Counters.ColoursAtOnce = 2;
    rules::JudgeStep(colours, *rig.Setup);
    EXPECT_EQ(colours.Verdict, Judgement::Met);

    Kind(rig, 10, 2);
    PlayState& places = rig.Load();
    places.Counters.PlacesAtOnce = 3;
    rules::JudgeStep(places, *rig.Setup);
    EXPECT_EQ(places.Verdict, Judgement::Exceeded);
}

}  // namespace
}  // namespace zeka::test

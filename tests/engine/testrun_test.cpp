// The test run as a whole: start, landings, questions, give up, abort, and the recount
// after the first fall.
#include <gtest/gtest.h>

#include "rig.h"

namespace zeka::test {
namespace {

void DropInColumn6(Rig& rig) {
    Press(*rig.Run, PlayKey::Right, 3);
    rig.FallUntilLanded();
}

// A red blob hangs in hidden row 2 over an empty column; InvCount is off, so it is not
// counted until the first pair's landing lets it fall into the visible rows.
Rig FloatingRedRig(int kind, int number, int colour) {
    Picture field(13, "......");
    field[0] = "R.....";
    Rig rig(field);
    rig.Rules.InvCount = false;
    rig.Problem.QuestType = KindFromCode(kind);
    rig.Problem.QuestNum = static_cast<std::int16_t>(number);
    rig.Problem.QuestCol = static_cast<std::int16_t>(colour);
    rig.SetNext({"BB", "GG"});
    return rig;
}

TEST(TestRunTest, FallenProblemBlobsAreCountedAfterTheFirstLanding) {
    struct Case {
        int Kind;
        int Number;
        int Colour;
    };
    for (const Case c : {Case{1, 0, 1}, Case{8, 2, 0}}) {
        Rig rig = FloatingRedRig(c.Kind, c.Number, c.Colour);
        rig.Make().Go();
        DropInColumn6(rig);
        ASSERT_EQ(rig.Trace.Landings.size(), 1u);
        const RecordingTrace::Landing& landing = rig.Trace.Landings[0];
        EXPECT_EQ(landing.Field[14][1], Cell::Red);
        EXPECT_EQ(landing.Counters.Remaining, (CountRow{3, 1, 2, 0, 0, 0, 0}));
        EXPECT_EQ(landing.Verdict, Judgement::Undecided) << "kind " << c.Kind;
        EXPECT_EQ(landing.Outcome, LandingOutcome::Continue) << "kind " << c.Kind;
    }
}

TEST(TestRunTest, EnterOrEscapeStartsTheTestBeforeGo) {
    for (PlayKey key : {PlayKey::Enter, PlayKey::Escape}) {
        Rig rig;
        TestRun& run = rig.Make();
        EXPECT_EQ(run.State(), RunState::Ready);
        Press(run, PlayKey::Left);
        EXPECT_EQ(run.Play().MoveCount, 0);
        Press(run, key);
        EXPECT_EQ(run.State(), RunState::Falling);
        EXPECT_EQ(run.Play().MoveCount, 1);
        EXPECT_EQ(run.Play().Pair.DY, -1);  // the start key does not also turn the pair
    }
}

TEST(TestRunTest, SuccessAnsweredYesStartsAFreshRun) {
    Rig rig({"BBB..."});
    rig.Problem.QuestType = QuestKind::EraseCount;  // erase N blobs
    rig.Problem.QuestNum = 4;
    rig.SetNext({"RB", "GG"});
    rig.Make().Go();
    TestRun& run = *rig.Run;
    Press(run, PlayKey::Left, 2);  // column 1: the blue pivot completes the row
    rig.FallUntilLanded();
    ASSERT_EQ(rig.Trace.Landings.size(), 1u);
    EXPECT_EQ(rig.Trace.Landings[0].Outcome, LandingOutcome::Success);
    EXPECT_EQ(rig.Answers.Asked, 1);
    EXPECT_EQ(run.State(), RunState::Falling);
    EXPECT_EQ(run.Play().MoveCount, 1);
    EXPECT_EQ(run.Play().Counters.Erased, CountRow{});
    EXPECT_EQ(run.Play().Verdict, Judgement::Undecided);
    EXPECT_EQ(run.Play().PlayField[14][1], Cell::Blue);  // the stored field again
    EXPECT_EQ(run.Play().Pair.PivotColour, Cell::Blue);  // the first pair again
    EXPECT_TRUE(rig.Timer.Running);
}

TEST(TestRunTest, AnswerNoEndsTheTest) {
    Rig rig;
    rig.Answers.Yes = false;
    TestRun& run = rig.Make();
    run.Go();
    Press(run, PlayKey::Escape);  // give up: collapse, then the question
    EXPECT_EQ(rig.Answers.Asked, 1);
    EXPECT_TRUE(rig.View.Ended);
    EXPECT_EQ(run.State(), RunState::Closed);
    EXPECT_FALSE(rig.Timer.Running);
    const ActivePair pair = run.Play().Pair;
    Press(run, PlayKey::Down);
    run.TimerTick();
    run.Go();
    EXPECT_EQ(run.Play().MoveCount, 0);  // the collapse restarted the run before asking
    EXPECT_EQ(run.Play().Pair.Y, pair.Y);
}

TEST(TestRunTest, GiveUpCollapsesAndRestarts) {
    Rig rig({"RGBYRG"});
    TestRun& run = rig.Make();
    run.Go();
    Press(run, PlayKey::Down, 3);
    run.GiveUp();
    EXPECT_EQ(rig.Answers.Asked, 1);
    EXPECT_EQ(rig.View.Pauses[1], 20);  // twenty collapse steps
    EXPECT_EQ(run.Play().MoveCount, 1);
    EXPECT_EQ(run.Play().Pair.Y, 3);
    EXPECT_EQ(FieldPicture(run.Play().PlayField, 14), Picture{"RGBYRG"});
}

TEST(TestRunTest, AbortDuringALandingUnwindsWithoutFinishingIt) {
    Rig rig({"RRR..."});
    rig.SetNext({"RR"});
    TestRun& run = rig.Make();
    run.Go();
    rig.View.AbortAtPause = 600;  // the window closes during the erase flash
    Press(run, PlayKey::Left, 2);
    for (int i = 0; i < 20 && run.State() != RunState::Closed; ++i)
        run.AutoFall();
    EXPECT_EQ(run.State(), RunState::Closed);
    EXPECT_TRUE(rig.Trace.Landings.empty());
    EXPECT_FALSE(rig.Timer.Running);
    EXPECT_EQ(rig.Answers.Asked, 0);
    run.Go();
    run.GiveUp();
    EXPECT_EQ(run.Play().MoveCount, 1);
}

TEST(TestRunTest, ChainCountIsZeroOnceTheNextPairHasEntered) {
    Rig rig({"RRR..."});
    rig.SetNext({"RR"});
    rig.Problem.QuestType = QuestKind::Chains;
    rig.Problem.QuestNum = 5;
    TestRun& run = rig.Make();
    run.Go();
    Press(run, PlayKey::Left, 2);
    rig.FallUntilLanded();
    ASSERT_EQ(rig.Trace.Landings.size(), 1u);
    EXPECT_EQ(rig.Trace.Landings[0].Chain, 1);
    EXPECT_EQ(run.Play().Counters.ChainCount, 0);
    EXPECT_EQ(run.Play().MoveCount, 2);
}

}  // namespace
}  // namespace zeka::test

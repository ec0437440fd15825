// The key-script player: each token as the keys and falls it stands for, blanks and the
// end of the run, against fields worked out by hand.
#include <gtest/gtest.h>

#include "engine/keyscript.h"
#include "rig.h"

namespace zeka::test {
namespace {

// Pairs "RB" then "YG" (upper, lower) on an empty field; a chain of five is never made.
Rig TwoPairRig() {
    Rig rig;
    rig.Problem.QuestType = QuestKind::Chains;
    rig.Problem.QuestNum = 5;
    rig.SetNext({"RB", "YG"});
    return rig;
}

struct ScriptCase {
    const char* Script;
    std::size_t Landings;
    bool Closed;
    Picture Bottom;  // the last landing's field down to row 14; blank above
};

TEST(KeyScriptTest, TokensPlayTheirKeysAndFalls) {
    const Picture first = {"..R...", "..B..."};
    const ScriptCase cases[] = {
        {"!", 1, false, first},
        {"LL!", 1, false, {"R.....", "B....."}},
        {"RRR!", 1, false, {".....R", ".....B"}},
        {"X!", 1, false, {"..BR.."}},
        {"Z!", 1, false, {".RB..."}},
        {"L R!", 1, false, first},          // a blank only separates
        {"...........", 0, false, {}},      // eleven falls bring the pivot to row 14
        {"............", 1, false, first},  // the twelfth is refused: it lands
        {"DDDDDDDDDDDD", 1, false, first},  // Down falls as '.' does
        {"!!", 2, false, {"..Y...", "..G...", "..R...", "..B..."}},
        {"E", 0, true, {}},
        {"!E!", 1, true, first},  // nothing after the give-up
    };
    const Rig rig = TwoPairRig();
    for (const ScriptCase& c : cases) {
        ScriptPlayer player(rig.Problem, rig.Rules);
        player.Play(c.Script);
        ASSERT_EQ(player.Landings().size(), c.Landings) << c.Script;
        EXPECT_EQ(player.Closed(), c.Closed) << c.Script;
        if (c.Landings == 0)
            continue;
        const ScriptLanding& last = player.Landings().back();
        EXPECT_EQ(last.Move, static_cast<int>(c.Landings)) << c.Script;
        Picture whole(kLastVisibleRow + 1 - c.Bottom.size(), "......");
        whole.insert(whole.end(), c.Bottom.begin(), c.Bottom.end());
        EXPECT_EQ(FieldPicture(last.Field, 0), whole) << c.Script;
    }
}

TEST(KeyScriptTest, OnlyTheTableIsRead) {
    for (char symbol : std::string("LRDXZ.!E ")) {
        const ScriptToken* token = FindScriptToken(symbol);
        ASSERT_NE(token, nullptr) << symbol;
        EXPECT_EQ(token->Symbol, symbol);
    }
    for (char symbol : std::string("lrxz\tU\n"))
        EXPECT_EQ(FindScriptToken(symbol), nullptr) << int(symbol);
    // Characters that are no token do nothing.
    const Rig rig = TwoPairRig();
    ScriptPlayer player(rig.Problem, rig.Rules);
    player.Play("lU\t!");
    ASSERT_EQ(player.Landings().size(), 1u);
    EXPECT_EQ(FieldPicture(player.Landings()[0].Field, 13), (Picture{"..R...", "..B..."}));
}

TEST(KeyScriptTest, TheRunEndsAtTheFirstSuccessOrFailure) {
    // Success: the pair dropped in column 1 makes five blues, and nothing is left.
    Rig success({"BBB..."});
    success.Problem.QuestType = QuestKind::EraseAll;
    success.SetNext({"BB", "BB"});
    std::vector<ScriptLanding> landings =
        PlayScript(success.Problem, success.Rules, kDefaultScriptSeed, "LL! LL!");
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_EQ(landings[0].Outcome, LandingOutcome::Success);
    EXPECT_EQ(landings[0].Chain, 1);
    // Failure: the limit of one pair is reached without a chain of five.
    Rig failure = TwoPairRig();
    failure.Problem.Limit = 1;
    landings = PlayScript(failure.Problem, failure.Rules, kDefaultScriptSeed, "!!");
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_EQ(landings[0].Outcome, LandingOutcome::Failure);
}

TEST(KeyScriptTest, TheTraceSeesLandingsAndTheGiveUp) {
    class Trace : public ScriptTrace {
      public:
        void LandingDecided(const PlayState&, int, LandingOutcome) override { ++Landings; }
        void GivingUp(const PlayState& state) override {
            GiveUpMove = state.MoveCount;
            LandingsAtGiveUp = Landings;
        }
        int Landings = 0;
        int GiveUpMove = 0;
        int LandingsAtGiveUp = -1;
    };
    const Rig rig = TwoPairRig();
    Trace trace;
    ScriptPlayer player(rig.Problem, rig.Rules, kDefaultScriptSeed, &trace);
    player.Play("!E");
    EXPECT_EQ(trace.Landings, 1);
    EXPECT_EQ(trace.LandingsAtGiveUp, 1);
    EXPECT_EQ(trace.GiveUpMove, 2);
    EXPECT_TRUE(player.Closed());
}

}  // namespace
}  // namespace zeka::test

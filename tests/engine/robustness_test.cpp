// Random problems (any cell code in rows 2..14, any next codes, rule bytes and condition
// parameters) played with random key scripts: nothing may crash, hang or leave the grid.
#include <random>

#include <gtest/gtest.h>

#include "rig.h"

namespace zeka::test {
namespace {

TEST(RobustnessTest, RandomProblemsAndScriptsStayInBounds) {
    // A fixed seed keeps every failing problem and step reproducible.
    std::mt19937 chance(20240601);
    // Returns 0..below-1 by modulo.
    const auto roll = [&chance](int below) {
        return static_cast<int>(chance() % static_cast<unsigned>(below));
    };
    constexpr int kProblems = 400;
    constexpr int kActions = 250;
    for (int n = 0; n < kProblems; ++n) {
        Rig rig;
        for (int row = kFirstEditableRow; row <= kLastVisibleRow; ++row) {
            for (int column = 0; column < kFieldColumns; ++column) {
                // Mostly blanks and colours, so that groups and chains happen too.
                const int pick = roll(10);
                // Pick 0..3 gives a blank, 4..7 a colour code 1..5, and 8..9 any code 0..15.
                rig.Problem.Field[FieldIndex(row, column)] =
                    static_cast<CellCode>(pick < 4   ? 0
                                          : pick < 8 ? 1 + roll(5)
                                                     : roll(16));
            }
        }
        for (CellCode& code : rig.Problem.Next)
            code = static_cast<CellCode>(roll(16));
        for (bool& allowed : rig.Problem.RandomCol)
            allowed = roll(2) == 0;
        // The quest kind comes from codes 0..13, while colour, number and limit each span a full
        // byte, 0 included.
        rig.Problem.QuestType = KindFromCode(roll(256) % 14);
        rig.Problem.QuestCol = static_cast<std::int16_t>(roll(256));
        rig.Problem.QuestNum = static_cast<std::int16_t>(roll(256));
        rig.Problem.Limit = static_cast<std::int16_t>(roll(256));
        // Three random bytes are decoded into the rule set, so any rule combination can occur.
        DecodeRules(rig.Rules, RuleBytes{static_cast<std::uint8_t>(roll(256)),
                                         static_cast<std::uint8_t>(roll(256)),
                                         static_cast<std::uint8_t>(roll(256))});
        // Questions are answered yes three times in four, so runs both restart and close.
        rig.Answers.Yes = roll(4) != 0;
        const Problem stored = rig.Problem;
        // Fall speed is 0, 1 or 2.
        TestRun& run = rig.Make(roll(3));
        run.Go();
        // The script stops early once the run is closed.
        for (int step = 0; step < kActions && run.State() != RunState::Closed; ++step) {
            // This is a nine-way choice. Case 6 and the default both fall, so AutoFall is picked
            // two times in nine.
            switch (roll(9)) {
                case 0:
                    run.KeyDown(PlayKey::Left);
                    break;
                case 1:
                    run.KeyDown(PlayKey::Right);
                    break;
                case 2:
                    run.KeyDown(PlayKey::Down);
                    break;
                case 3:
                    run.KeyDown(roll(2) ? PlayKey::X : PlayKey::Z);
                    break;
                case 4:
                    run.KeyUp(PlayKey::Down);
                    break;
                case 5:
                    run.TimerTick();
                    break;
                case 6:
                    run.AutoFall();
                    break;
                case 7:
                    // Escape gives up. One chance in forty keeps most runs going long enough to
                    // play.
                    if (roll(40) == 0)
                        run.KeyDown(PlayKey::Escape);
                    break;
                default:
                    run.AutoFall();
                    break;
            }
            // After every action, each cell in every row and column of the grid must hold a code
            // 0..15.
            for (int row = 0; row < kFieldRows; ++row) {
                for (int column = 0; column < kFieldColumns; ++column) {
                    const CellCode code = run.Play().PlayField[row][column];
                    ASSERT_TRUE(code >= 0 && code <= 15) << "problem " << n << " step " << step;
                }
            }
            // The pair's pivot must stay inside the grid as well.
            ASSERT_TRUE(run.Play().Pair.X >= 0 && run.Play().Pair.X < kFieldColumns);
            ASSERT_TRUE(run.Play().Pair.Y >= 0 && run.Play().Pair.Y < kFieldRows);
        }
        // Play must not write back into the problem the run was built from.
        EXPECT_EQ(run.CurrentProblem(), stored);
    }
}

}  // namespace
}  // namespace zeka::test

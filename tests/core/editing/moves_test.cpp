/*
 * Checks the moves dialog rules. ClampMoves brings any count into 1 to 255. ConfirmMoves parses
 * the best and limit boxes, clamps both the same way and then lowers best to the limit when it is
 * larger.
 */
#include "core/moves.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zeka {
namespace {

TEST(MovesDialogRules, ClampBringsCountsIntoOneTo255) {
    struct Case {
        int value;
        int expected;
    };
    for (const Case c :
         {Case{-300, 1}, {0, 1}, {1, 1}, {200, 200}, {255, 255}, {256, 255}, {32767, 255}}) {
        EXPECT_EQ(ClampMoves(c.value), c.expected) << c.value;
    }
}

TEST(MovesDialogRules, ConfirmKeepsOneAtMostBestAtMostLimitAt255) {
    struct Case {
        std::string_view best;
        std::string_view limit;
        MovesCounts current;
        MovesCounts expected;
    };
    const MovesCounts blank{255, 255};
    // "9" and "5" give {5, 5} because best may not exceed the limit. An empty box falls back to
    // the current count clamped first, so {9, 0} with only "5" typed gives a limit of 1 and then a
    // best of 1.
    const Case cases[] = {
        {"300", "200", blank, {200, 200}},
        {"0", "0", blank, {1, 1}},
        {"9", "5", blank, {5, 5}},
        {"5", "9", blank, {5, 9}},
        {"123456", "999999", blank, {255, 255}},
        {"1", "256", blank, {1, 255}},
        // An empty box keeps the stored count, brought into range as on opening.
        {"", "", {0, 300}, {1, 255}},
        {"", "3", {9, 20}, {3, 3}},
        {"5", "", {9, 0}, {1, 1}},
        {"", "", {12, 40}, {12, 40}},
    };
    for (const Case& c : cases) {
        const MovesCounts result = ConfirmMoves(c.best, c.limit, c.current);
        EXPECT_EQ(result.Best, c.expected.Best) << c.best << " / " << c.limit;
        EXPECT_EQ(result.Limit, c.expected.Limit) << c.best << " / " << c.limit;
    }
}

}  // namespace
}  // namespace zeka

// The deadlines of a landing's pauses: drawing between pauses is absorbed, an overrun
// shortens the next pause to nothing and no further, and a restart begins a new chain.
#include "engine/pauseschedule.h"

#include <gtest/gtest.h>

#include <vector>

using zeka::PauseSchedule;
using Ms = std::chrono::milliseconds;

namespace {

// One pause: the drawing time before it, its length, and the wait expected.
struct Step {
    int DrawMs;
    int LengthMs;
    int WaitMs;
};

struct Case {
    const char* Name;
    std::vector<Step> Steps;
};

TEST(PauseSchedule, WaitsUntilEachDeadline) {
    const std::vector<Case> cases{
        {"no drawing: the pauses as asked", {{0, 250, 250}, {0, 30, 30}, {0, 180, 180}}},
        {"drawing is taken out of the pause after it",
         {{4, 250, 246}, {12, 30, 18}, {3, 600, 597}}},
        {"an overrun waits nothing, and the next deadline stands",
         {{0, 30, 30}, {45, 30, 0}, {0, 30, 15}, {0, 30, 30}}},
        {"an overrun past several pauses is made up over them",
         {{100, 30, 0}, {0, 30, 0}, {0, 30, 0}, {0, 30, 20}}},
        {"a pause of nothing", {{5, 0, 0}, {0, 20, 15}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        const auto start = PauseSchedule::Clock::time_point{} + std::chrono::hours(1);
        PauseSchedule schedule;
        schedule.Restart(start);
        auto now = start;
        int total = 0;
        for (const Step& step : test.Steps) {
            now += Ms(step.DrawMs);
            const auto wait = schedule.Next(Ms(step.LengthMs), now);
            EXPECT_EQ(wait, Ms(step.WaitMs));
            now += wait;
            total += step.LengthMs;
        }
        // Whatever the drawing took, the last pause ends when all of them add up to,
        // unless drawing overran it.
        if (test.Steps.back().WaitMs > 0) {
            EXPECT_EQ(now, start + Ms(total));
        }
    }
}

TEST(PauseSchedule, RestartBeginsANewChain) {
    // A question was answered after a long while: the pauses after it are counted from
    // the answer, not from the landing before it.
    const auto start = PauseSchedule::Clock::time_point{} + std::chrono::hours(1);
    PauseSchedule schedule;
    schedule.Restart(start);
    EXPECT_EQ(schedule.Next(Ms(250), start), Ms(250));
    const auto answered = start + Ms(250) + std::chrono::seconds(8);
    schedule.Restart(answered);
    EXPECT_EQ(schedule.Next(Ms(40), answered + Ms(1)), Ms(39));
    EXPECT_EQ(schedule.Deadline(), answered + Ms(40));
}

}  // namespace

/*
 * Checks undo records: EditedValues::Of snapshots what an edit can change in an AppState,
 * StateChange::Between keeps only the slots, rules and file binding that differ from that
 * snapshot, and Apply writes the before side back (false) or the after side (true). Extend merges
 * a later step into a run. Apply is expected to leave what the step did not change, such as a file
 * name taken later, as it finds it.
 */
#include "core/statechange.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/management.h"

namespace zeka {
namespace {

std::unique_ptr<AppState> StartedState() {
    auto state = std::make_unique<AppState>();
    StartUpState(*state);
    DefaultRules(state->Rules);
    // A bound file name gives ResetAll a binding to change in the second test.
    state->FilePath = "set.ZEQ";
    return state;
}

// An exchange touches slot 0 as well as the two problems; both sides come back whole.
TEST(StateChange, TakesBackAndRedoesEverySlotItTouched) {
    auto state = StartedState();
    state->Problems[3].QuestCol = 4;
    state->Problems[5].Best = 9;
    state->CurrentProblem = 3;
    const AppState start = *state;
    const EditedValues before = EditedValues::Of(*state);
    // Exchange reports whether it swapped; the change must cover slots 3, 5 and 0.
    ASSERT_TRUE(Exchange(*state, 5));
    const AppState end = *state;

    const StateChange change = StateChange::Between(before, *state);
    ASSERT_EQ(change.Slots.size(), 3u);
    EXPECT_NE(change.Slot(0), nullptr);
    EXPECT_FALSE(change.Rules);
    EXPECT_FALSE(change.Binding);

    state->CurrentProblem = 8;  // selected elsewhere meanwhile
    // Undo restores the problems and the current problem even though another slot was selected in
    // between; redo puts the after side back.
    change.Apply(*state, false);
    EXPECT_EQ(state->Problems, start.Problems);
    EXPECT_EQ(state->CurrentProblem, 3);
    change.Apply(*state, true);
    EXPECT_EQ(state->Problems, end.Problems);
}

// Only what the step changed is written back: a file name taken after the step stays.
TEST(StateChange, LeavesWhatTheStepDidNotChange) {
    auto state = StartedState();
    const EditedValues before = EditedValues::Of(*state);
    state->Rules.NextView = 4;
    const StateChange rules = StateChange::Between(before, *state);
    ASSERT_TRUE(rules.Rules);
    EXPECT_TRUE(rules.Slots.empty());

    state->FilePath = "renamed.ZEQ";
    state->Problems[2].Limit = 3;
    state->CurrentProblem = 6;
    // Undoing the rule change touches only Rules.
    rules.Apply(*state, false);
    EXPECT_EQ(state->Rules, before.Rules);
    EXPECT_EQ(state->CurrentProblem, 6);
    EXPECT_EQ(state->FilePath, "renamed.ZEQ");
    EXPECT_EQ(state->Problems[2].Limit, 3);

    // A new set changes the binding; taking it back restores the file, trace and mode.
    state->FilePath = "set.ZEQ";
    state->TraceEnabled = true;
    state->ReadOnly = true;
    const EditedValues loaded = EditedValues::Of(*state);
    // ResetAll changes the binding, so the change records the file path, trace and read-only mode
    // as they were.
    ResetAll(*state);
    const StateChange reset = StateChange::Between(loaded, *state);
    ASSERT_TRUE(reset.Binding);
    reset.Apply(*state, false);
    EXPECT_EQ(state->FilePath, "set.ZEQ");
    EXPECT_TRUE(state->TraceEnabled);
    EXPECT_TRUE(state->ReadOnly);
    EXPECT_EQ(state->Problems[2].Limit, 3);
}

TEST(StateChange, ExtendKeepsTheFirstBeforeAndDropsSlotsThatCameBack) {
    auto state = StartedState();
    const Problem original = state->Problems[1];
    // Snapshots the state, runs one edit and returns what it changed.
    auto step = [&](auto change) {
        const EditedValues before = EditedValues::Of(*state);
        change();
        return StateChange::Between(before, *state);
    };
    StateChange run = step([&] { state->Problems[1].Field[FieldIndex(14, 1)] = Cell::Red; });
    run.Extend(step([&] { state->Problems[1].Field[FieldIndex(14, 2)] = Cell::Blue; }));
    // Two edits of slot 1 merge into one entry whose Before is the slot before the first edit and
    // whose After is the slot after the second.
    ASSERT_EQ(run.Slots.size(), 1u);
    EXPECT_EQ(run.Slots[0].Before, original);
    EXPECT_EQ(run.Slots[0].After, state->Problems[1]);

    run.Extend(step([&] {
        state->Problems[1].Field[FieldIndex(14, 1)] = Cell::Blank;
        state->Problems[1].Field[FieldIndex(14, 2)] = Cell::Blank;
    }));
    // Clearing both cells brings slot 1 back to its first Before, so the slot is dropped and the
    // run is empty.
    EXPECT_TRUE(run.Empty());
}

}  // namespace
}  // namespace zeka

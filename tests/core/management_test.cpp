/*
 * Exercises the problem-management operations on an AppState: copying, exchanging and resetting
 * problem slots, the reset message, the window caption, the blank-problem check and loading a
 * problem file. Most cases build a state with NumberedState so that slots 1..100 all differ, run
 * one operation, and compare whole Problem values or whole problem arrays against a copy taken
 * before. Slot 0 acts as the blank template: resets are expected to copy it into slots, and
 * Exchange is expected to leave a trace in it. Loading cases write a set with WriteProblemFile
 * into a temporary directory and read it back, or feed a refused or missing file and require the
 * state to stay as it was.
 */
#include "core/management.h"

#include <gtest/gtest.h>

#include <memory>

#include "testsupport.h"

namespace zeka {
namespace {

// A started state whose problems 1..100 are told apart by their QuestNum and hint.
std::unique_ptr<AppState> NumberedState() {
    auto state = std::make_unique<AppState>();
    // StartUpState runs first so that slot 0 and the rules keep their start-up values; only slots
    // 1..100 are overwritten afterwards.
    StartUpState(*state);
    for (int n = 1; n <= 100; ++n) {
        state->Problems[n].QuestType = QuestKind::Chains;
        state->Problems[n].QuestNum = static_cast<std::int16_t>(n);
        // QuestCol is offset by 100 so it never equals QuestNum in the same slot, which lets a
        // check tell the two apart, e.g. 103 and 3 for problem 3.
        state->Problems[n].QuestCol = static_cast<std::int16_t>(100 + n);
        state->Problems[n].Hint[0] = static_cast<std::uint8_t>(n);
        // n % 6 moves the red cell across columns 1..6 of row 14, so neighbouring slots also
        // differ in their fields.
        state->Problems[n].Field[FieldIndex(14, 1 + n % 6)] = Cell::Red;
    }
    return state;
}

// PickerAnswer clamps a picked number into 1..100 and falls back to its second argument only when
// the box is empty; -3 becomes 1, 250 becomes 100.
TEST(PickerAnswer, Bounds) {
    EXPECT_EQ(PickerAnswer(0, 5), 1);
    EXPECT_EQ(PickerAnswer(-3, 5), 1);
    EXPECT_EQ(PickerAnswer(1, 5), 1);
    EXPECT_EQ(PickerAnswer(37, 5), 37);
    EXPECT_EQ(PickerAnswer(100, 5), 100);
    EXPECT_EQ(PickerAnswer(250, 5), 100);
    // A value far beyond int range still clamps to 100.
    EXPECT_EQ(PickerAnswer(99999999999LL, 5), 100);
    EXPECT_EQ(PickerAnswer(std::nullopt, 5), 5);  // empty box: the current problem
}

// CopyTo overwrites the named slot with the current problem, and CopyFrom overwrites the current
// problem with the named slot; in both cases the source slot and CurrentProblem stay unchanged.
TEST(Management, CopyToAndCopyFrom) {
    auto state = NumberedState();
    state->CurrentProblem = 3;
    const Problem three = state->Problems[3];
    const Problem five = state->Problems[5];

    EXPECT_TRUE(CopyTo(*state, 5));
    EXPECT_EQ(state->Problems[5], three);
    EXPECT_EQ(state->Problems[3], three);

    // Slot 5 is restored first so that CopyFrom is checked against the original problem 5 rather
    // than against the copy just made.
    state->Problems[5] = five;
    EXPECT_TRUE(CopyFrom(*state, 5));
    EXPECT_EQ(state->Problems[3], five);
    EXPECT_EQ(state->Problems[5], five);
    EXPECT_EQ(state->CurrentProblem, 3);
}

TEST(Management, OwnNumberOrCancelChangesNothing) {
    auto state = NumberedState();
    state->CurrentProblem = 3;
    const auto before = std::make_unique<AppState>(*state);
    // The current number itself and numbers outside 1..100 make all three operations return false
    // and leave every slot untouched.
    for (int answer : {3, -1, 0, 101}) {
        EXPECT_FALSE(CopyTo(*state, answer)) << answer;
        EXPECT_FALSE(CopyFrom(*state, answer)) << answer;
        EXPECT_FALSE(Exchange(*state, answer)) << answer;
    }
    EXPECT_EQ(state->Problems, before->Problems);
}

TEST(Management, ExchangeLeavesQuestColAndNumInSlotZero) {
    auto state = NumberedState();
    state->CurrentProblem = 3;
    const Problem three = state->Problems[3];
    const Problem five = state->Problems[5];

    // After the swap, slot 0 is expected to match a freshly initialised blank slot except for
    // QuestCol 103 and QuestNum 3, the values of the problem that was current.
    ASSERT_TRUE(Exchange(*state, 5));
    EXPECT_EQ(state->Problems[3], five);
    EXPECT_EQ(state->Problems[5], three);

    // Slot 0 is blank but for the former problem 3's QuestCol and QuestNum...
    ProblemSet blank;
    // InitProblemSet on a separate set gives the blank reference without touching the state under
    // check.
    InitProblemSet(blank);
    Problem expectedZero = blank[0];
    expectedZero.QuestCol = 103;
    expectedZero.QuestNum = 3;
    EXPECT_EQ(state->Problems[0], expectedZero);

    // ...which resetting the current problem then copies along.
    ResetProblem(*state);
    // ResetProblem copies slot 0 into the current slot, so those two leftover numbers travel into
    // problem 3 while its kind returns to EraseAll.
    EXPECT_EQ(state->Problems[3], expectedZero);
    EXPECT_EQ(state->Problems[3].QuestType, QuestKind::EraseAll);
}

TEST(Management, ResetProblemMessage) {
    // The number is inserted without padding, whether it has one digit or three.
    EXPECT_EQ(ResetProblemMessage(7), "もんだい 7 のデータを初期化します。");
    EXPECT_EQ(ResetProblemMessage(100), "もんだい 100 のデータを初期化します。");
}

TEST(Management, ResetProblemTouchesOnlyTheCurrentSlot) {
    auto state = NumberedState();
    state->CurrentProblem = 42;
    const auto before = std::make_unique<AppState>(*state);
    ResetProblem(*state);
    for (int n = 0; n <= 100; ++n) {
        // Only slot 42 changes, and it becomes the former slot 0; slot 0 and every other slot
        // still equal the snapshot.
        EXPECT_EQ(state->Problems[n], n == 42 ? before->Problems[0] : before->Problems[n]) << n;
    }
}

TEST(Management, ResetAllKeepsRulesAndSelection) {
    auto state = NumberedState();
    state->CurrentProblem = 37;
    state->Rules.NextView = 4;
    state->Rules.Line14 = Line14Rule::Keep;
    state->FilePath = "/tmp/x.ZEQ";
    state->ReadOnly = true;
    state->TraceEnabled = true;
    const RuleSet rules = state->Rules;

    // ResetAll makes slots 1..100 equal to slot 0 and clears the path, ReadOnly and TraceEnabled,
    // but keeps CurrentProblem and Rules.
    ResetAll(*state);
    for (int n = 1; n <= 100; ++n)
        EXPECT_EQ(state->Problems[n], state->Problems[0]) << n;
    EXPECT_EQ(state->Problems[1].QuestType, QuestKind::EraseAll);
    EXPECT_TRUE(state->FilePath.empty());
    EXPECT_FALSE(state->ReadOnly);
    EXPECT_FALSE(state->TraceEnabled);
    EXPECT_EQ(state->CurrentProblem, 37);
    EXPECT_EQ(state->Rules, rules);
    // With the path cleared, the caption shows the untitled name in place of a path.
    EXPECT_EQ(WindowCaption(*state), "まっさら - ZEKA");
}

// IsBlankProblem ignores QuestCol and QuestNum, but any change to the kind, a field cell, the
// limit or the hint makes it false.
TEST(Management, BlankProblemIgnoresOnlyTheConditionsNumbers) {
    AppState state;
    StartUpState(state);
    Problem problem = state.Problems[7];
    EXPECT_TRUE(IsBlankProblem(problem));
    problem.QuestCol = 12;  // kept by the blank problem from earlier edits of its kind
    problem.QuestNum = 3;
    EXPECT_TRUE(IsBlankProblem(problem));
    // The unary plus turns each captureless lambda into a function pointer, so the braced list has
    // one element type to deduce.
    for (auto change : {+[](Problem& p) { p.QuestType = QuestKind::Chains; },
                        +[](Problem& p) { p.Field[FieldIndex(14, 2)] = Cell::Red; },
                        +[](Problem& p) { p.Limit = 4; }, +[](Problem& p) { p.Hint[0] = 'a'; }}) {
        Problem changed = problem;
        change(changed);
        EXPECT_FALSE(IsBlankProblem(changed));
    }
}

TEST(LoadProblemFile, SuccessReplacesSetAndEnablesTrace) {
    test::TempDir dir;
    auto source = NumberedState();
    source->Rules.NextView = 7;
    // A false result from WriteProblemFile is taken as success here.
    ASSERT_FALSE(WriteProblemFile(dir.File("a.ZEQ"), source->Rules, source->Problems));

    auto state = std::make_unique<AppState>();
    StartUpState(*state);
    state->CurrentProblem = 37;
    // A fresh state with problem 37 selected shows that loading replaces problems and rules,
    // records the path, enables trace and keeps the selection.
    const ProblemFileResult result = LoadProblemFile(*state, dir.File("a.ZEQ"));
    EXPECT_EQ(result.Status, ProblemFileStatus::Loaded);
    EXPECT_EQ(state->FilePath, dir.File("a.ZEQ"));
    EXPECT_TRUE(state->TraceEnabled);
    EXPECT_EQ(state->CurrentProblem, 37);
    // Current() is the problem at CurrentProblem, so this checks that slot 37 came from the file.
    EXPECT_EQ(state->Current(), source->Problems[37]);
    EXPECT_EQ(state->Rules.NextView, 7);
    EXPECT_EQ(WindowCaption(*state), dir.File("a.ZEQ") + " - ZEKA");
}

TEST(LoadProblemFile, RefusalRestoresThePath) {
    test::TempDir dir;
    // This file is only required to be refused by the loader.
    test::WriteAll(dir.File("bad.ZEQ"), "ZEK\x1B" + std::string(12812, '\0'));
    // Both a bad and a missing file are tried, each with an empty and a non-empty previous path,
    // and path, problems and rules must all stay as before while trace stays off.
    for (const char* previous : {"", "/earlier/set.ZEQ"}) {
        for (const char* name : {"bad.ZEQ", "missing.ZEQ"}) {
            auto state = NumberedState();
            state->FilePath = previous;
            const auto before = std::make_unique<AppState>(*state);
            const ProblemFileResult result = LoadProblemFile(*state, dir.File(name));
            EXPECT_NE(result.Status, ProblemFileStatus::Loaded);
            EXPECT_EQ(state->FilePath, previous);
            EXPECT_FALSE(state->TraceEnabled);
            EXPECT_EQ(state->Problems, before->Problems);
            EXPECT_EQ(state->Rules, before->Rules);
        }
    }
}

}  // namespace
}  // namespace zeka

/*
 * Carries out the problem-management commands on AppState. The picker answer is clamped to a
 * problem number, and copy and exchange act only on a valid problem other than the current one.
 * The resets and start-up rebuild slots from the blank problem in slot 0. Loading sets FilePath
 * before reading and restores it if the file is not loaded.
 */
#include "core/management.h"

namespace zeka {
namespace {

// An answer that a command acts on: a problem number other than the current one.
bool IsOtherProblem(const AppState& state, int answer) {
    return answer >= kFirstProblem && answer <= kLastProblem && answer != state.CurrentProblem;
}

}  // namespace

std::int16_t PickerAnswer(std::optional<long long> number, std::int16_t currentProblem) {
    if (!number)
        return currentProblem;
    // E.g. 0 or -5 answers 1 and 250 answers 100; only an empty box answers the current problem.
    if (*number <= 0)
        return kFirstProblem;
    if (*number > kLastProblem)
        return kLastProblem;
    return static_cast<std::int16_t>(*number);
}

bool CopyTo(AppState& state, int answer) {
    if (!IsOtherProblem(state, answer))
        return false;
    state.Problems[answer] = state.Current();
    return true;
}

bool CopyFrom(AppState& state, int answer) {
    if (!IsOtherProblem(state, answer))
        return false;
    state.Current() = state.Problems[answer];
    return true;
}

bool Exchange(AppState& state, int answer) {
    if (!IsOtherProblem(state, answer))
        return false;
    // Slot 0 is the swap buffer: the current problem is parked there, the chosen one becomes
    // current, then the parked copy goes to the chosen slot.
    state.Problems[0] = state.Current();
    state.Current() = state.Problems[answer];
    state.Problems[answer] = state.Problems[0];
    // Slot 0 is blank again, except for the former current problem's QuestCol and
    // QuestNum, which BlankProblem leaves alone and later resets copy along.
    BlankProblem(state.Problems);
    return true;
}

std::string ResetProblemMessage(int currentProblem) {
    return "もんだい " + std::to_string(currentProblem) + " のデータを初期化します。";
}

void ResetProblem(AppState& state) {
    InitProblem(state.Problems, state.CurrentProblem);
}

void ResetAll(AppState& state) {
    for (int slot = kFirstProblem; slot <= kLastProblem; ++slot)
        InitProblem(state.Problems, slot);
    state.FilePath.clear();
    state.TraceEnabled = false;
    state.ReadOnly = false;
}

void StartUpState(AppState& state) {
    InitProblemSet(state.Problems);
    state.CurrentProblem = kFirstProblem;
}

ProblemFileResult LoadProblemFile(AppState& state, const std::string& path) {
    const std::string previousPath = state.FilePath;
    // FilePath is set first because ReadProblemFile is given state.FilePath; on any status other
    // than Loaded the previous path is put back.
    state.FilePath = path;
    const ProblemFileResult result = ReadProblemFile(state.FilePath, state.Rules, state.Problems);
    if (result.Status == ProblemFileStatus::Loaded) {
        state.TraceEnabled = true;
    } else {
        state.FilePath = previousPath;
    }
    return result;
}

bool IsBlankProblem(const Problem& problem) {
    ProblemSet blank;
    BlankProblem(blank);
    // The template is built in a fresh set and takes the problem's own QuestCol and QuestNum, so
    // those two fields never make a problem count as non-blank.
    Problem template_ = blank[0];
    template_.QuestCol = problem.QuestCol;
    template_.QuestNum = problem.QuestNum;
    return problem == template_;
}

}  // namespace zeka

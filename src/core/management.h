// Problem management: the picker's answer, copy to, copy from, exchange and resets.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/appstate.h"
#include "core/problemfile.h"

namespace zeka {

// The picker's answer for OK: 1 if n <= 0, 100 if n > 100, otherwise n. An empty box
// answers the current problem, so that every command then does nothing.
std::int16_t PickerAnswer(std::optional<long long> number, std::int16_t currentProblem);

// Each returns whether it changed anything (an answer that is not positive or equals
// the current problem changes nothing).
bool CopyTo(AppState& state, int answer);
bool CopyFrom(AppState& state, int answer);
bool Exchange(AppState& state, int answer);

// "もんだい " + number + " のデータを初期化します。"
std::string ResetProblemMessage(int currentProblem);
void ResetProblem(AppState& state);
// Slots 1..100 blank, FilePath empty, trace disabled, ReadOnly false. Rules and
// CurrentProblem stay.
void ResetAll(AppState& state);

// Whether a problem is as start-up and the resets leave it (the condition's colour and
// number aside, which the blank problem keeps from earlier edits of its kind).
bool IsBlankProblem(const Problem& problem);

// Start-up initialisation of the problems: every slot blank, problem 1 selected. The
// rules and settings are left to the caller (the settings file, or DefaultRules).
void StartUpState(AppState& state);

// The state changes of the load command: FilePath := path, then ReadProblemFile. A
// successful load enables the trace command; a refused or unreadable file changes
// nothing and FilePath goes back to what it was. ReadOnly is the caller's (the dialog's
// box). The caller shows the message for WrongMagic or the error box for Failed.
ProblemFileResult LoadProblemFile(AppState& state, const std::string& path);

}  // namespace zeka

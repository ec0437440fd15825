// The application shell's messages and the settings file at start and quit.
#pragma once

#include <QString>

#include "core/appstate.h"
#include "ui/prompts.h"

namespace zeka {

// "エラーコード " + number, a carriage return, the description; caption "エラー".
void ShowErrorBox(Prompts& prompts, int number, const QString& description);
void ShowHelp(Prompts& prompts);
void ShowVersion(Prompts& prompts);

// Reads ZEKA.CFG from the working directory into the rules and settings, then the
// options kept beside it in ZEKA.OPT; a ZEKA.CFG with a wrong magic, or a right magic
// but too short, shows "cfgファイル形式が違いますぅ；＿；".
void ReadStartupSettings(Prompts& prompts, AppState& state);

// The quit question. OK writes ZEKA.CFG (and ZEKA.OPT) into the working directory and
// returns true (also when writing fails: the error box is shown and quitting goes on).
// Cancel writes nothing and returns false.
bool ConfirmQuit(Prompts& prompts, const AppState& state);

}  // namespace zeka

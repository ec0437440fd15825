// The application shell's messages and the settings file at start and quit.
#pragma once

#include <QString>

#include "core/appstate.h"
#include "ui/prompts.h"

namespace zeka {

// "エラーコード " + number, a carriage return, the description; caption "エラー". The C
// library's own description of a common failure is shown in Japanese (ErrorDescription).
void ShowErrorBox(Prompts& prompts, int number, const QString& description);

// The description the error box shows. The C library's (English) text for a number is
// replaced: by a Japanese description for a failure the user is likely to meet (no such
// file, no permission, a folder, a full disk, a pipe, ...), by a Japanese text naming the
// error number for any other. A description of the program's own (an empty file name, a
// file too short) is kept as it is.
QString ErrorDescription(int number, const QString& description);
void ShowHelp(Prompts& prompts);
void ShowVersion(Prompts& prompts);

// Reads ZEKA.CFG from the working directory into the rules and settings; a file with a
// wrong magic, or a right magic but too short, shows "cfgファイル形式が違いますぅ；＿；".
void ReadStartupSettings(Prompts& prompts, AppState& state);

// The quit question. OK writes ZEKA.CFG into the working directory and returns true
// (also when writing fails: the error box is shown and quitting goes on). Cancel
// writes nothing and returns false.
bool ConfirmQuit(Prompts& prompts, const AppState& state);

}  // namespace zeka

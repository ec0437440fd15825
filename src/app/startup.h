// What the editor does before and right after its main window appears: the command line
// (`zeka [FILE]`, `--help`, `--version`) and Qt's own texts in Japanese.
#pragma once

#include <string>
#include <vector>

class QCoreApplication;

namespace zeka {

enum class StartAction { Run, Help, Version, Error };

struct StartOptions {
    StartAction Action = StartAction::Run;
    std::string File;   // the problem file to load at start-up; empty for none
    std::string Error;  // what was wrong with the command line, for StartAction::Error
};

// Reads the arguments after the program's name. Help and version win over everything
// else, so that they work even beside a mistake; "--" ends the options, so that a file
// whose name starts with '-' can be given. Qt's own options (`-platform offscreen`,
// `-style=fusion`, ...) are passed over with their values, so that the command line can be
// judged before Qt starts and a mistake is reported without a display.
StartOptions ParseStartArguments(const std::vector<std::string>& arguments);

// A failed write is reported as an error of that write rather than ending the editor
// with its unsaved work: a pipe whose reader went away (EPIPE) and a file past the
// size limit (EFBIG).
void IgnoreSignalsOfFailedWrites();

// `zeka --help` and `zeka --version`, each ending with a line feed.
std::string StartHelpText();
std::string StartVersionText();

// Loads Qt's Japanese translation of the widgets (its dialogs, standard buttons and
// messages), then the program's own texts for what that catalogue lacks, and makes
// Japanese the default locale, whatever the environment says. False when Qt's catalogue
// cannot be found; Qt's English texts stay then.
bool InstallJapaneseQtTexts(QCoreApplication& application);

}  // namespace zeka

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
// whose name starts with '-' can be given.
StartOptions ParseStartArguments(const std::vector<std::string>& arguments);

// `zeka --help` and `zeka --version`, each ending with a line feed.
std::string StartHelpText();
std::string StartVersionText();

// Loads Qt's Japanese translation (its dialogs, standard buttons and messages) and makes
// Japanese the default locale, whatever the environment says. False when the translation
// files cannot be found; Qt's English texts stay then.
bool InstallJapaneseQtTexts(QCoreApplication& application);

}  // namespace zeka

// The editor's commands that open the play window and the options dialog.
#pragma once

#include <functional>

#include "core/appstate.h"
#include "ui/editorheading.h"
#include "ui/prompts.h"

class QAction;
class QWidget;

namespace zeka {

// Test play: Form10 over `editor`, shown modally and discarded when it is hidden. The
// problem set is not changed.
void RunTestPlay(QWidget& editor, const EditorHeading& heading, const AppState& state,
                 Prompts& prompts);

// Options: Form7 over `editor`; OK stores into state.Settings.General.
void RunOptions(QWidget& editor, AppState& state);

// Connects `test` (mnuTest; the toolbar key "Test" triggers it too) and `options`
// (mnuOption) to the two commands; `heading` tells what the main window shows when the
// play window opens.
void ConnectPlayCommands(QAction* test, QAction* options, QWidget& editor,
                         std::function<EditorHeading()> heading, AppState& state, Prompts& prompts);

}  // namespace zeka

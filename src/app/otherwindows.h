// Where the main window's commands meet the windows of the other layers: the play
// window (mnuTest and the toolbar key "Test"), the options dialog (mnuOption) and the
// two export dialogs (mnuTextOut, mnuhtmlOut; the toolbar keys "TextOut" and "htmlOut"
// run the same actions), the solve window (mnuSolve, the toolbar key "Solve"; its
// solutions are watched in the play window), the whole-set check (mnuCheckAll) and the
// generator dialog (mnuGenerate).
#pragma once

#include "core/appstate.h"
#include "ui/prompts.h"

namespace zeka {

class MainWindow;

// Connects each of those actions' triggered signal to the window it opens.
void ConnectOtherWindows(MainWindow& window, AppState& state, Prompts& prompts);

}  // namespace zeka

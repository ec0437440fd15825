// The editor's commands that open the solve window (mnuSolve; the toolbar key "Solve"
// triggers it too) and the whole-set check (mnuCheckAll). Neither changes the problem set
// itself: the solve window's 最短手数に設定 goes through the SetBest hook.
#pragma once

#include <functional>

#include "core/appstate.h"
#include "solvewindows/setcheckwindow.h"
#include "solvewindows/solvewindow.h"
#include "ui/editorheading.h"
#include "ui/prompts.h"

class QAction;
class QWidget;

namespace zeka {

struct SolveCommandHooks {
    std::function<EditorHeading()> Heading;  // what the main window shows now
    SolveWindow::ReplayFunction Replay;      // watching a solution in the play window
    SetCheckWindow::SelectFunction Select;   // making a problem current
    SolveWindow::SetBestFunction SetBest;    // the current problem's Best, as one undo step
};

// FormSolve over `editor` for the current problem, shown modally and discarded when it
// closes.
void RunSolveWindow(QWidget& editor, const AppState& state, const SolveCommandHooks& hooks);
// FormCheck over `editor` for the whole set.
void RunSetCheck(QWidget& editor, const AppState& state, Prompts& prompts,
                 const SolveCommandHooks& hooks);

void ConnectSolveCommands(QAction* solve, QAction* check, QWidget& editor, const AppState& state,
                          Prompts& prompts, SolveCommandHooks hooks);

}  // namespace zeka

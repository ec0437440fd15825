/*
 * Connects the editor's solve and check actions to modal windows. Each trigger builds a fresh
 * SolveWindow or SetCheckWindow over the editor, from the AppState as it stands at that moment,
 * and runs it with exec.
 */
#include "solvewindows/solvecommands.h"

#include <QAction>

namespace zeka {

void RunSolveWindow(QWidget& editor, const AppState& state, const SolveCommandHooks& hooks) {
    // A missing Heading hook gives an empty heading. In read-only state the SetBest hook is
    // replaced by an empty one, so the window hides its set-best button.
    SolveWindow window(state.Current(), state.Rules,
                       hooks.Heading ? hooks.Heading() : EditorHeading{}, hooks.Replay, &editor,
                       SolveOptions{},
                       state.ReadOnly ? SolveWindow::SetBestFunction{} : hooks.SetBest);
    window.exec();
}

void RunSetCheck(QWidget& editor, const AppState& state, Prompts& prompts,
                 const SolveCommandHooks& hooks) {
    SetCheckWindow window(state.Problems, state.Rules, prompts, hooks.Select, &editor);
    window.exec();
}

void ConnectSolveCommands(QAction* solve, QAction* check, QWidget& editor, const AppState& state,
                          Prompts& prompts, SolveCommandHooks hooks) {
    // editor, state and prompts are captured by reference and must outlive the actions; the hooks
    // are copied into each lambda.
    QObject::connect(solve, &QAction::triggered, &editor,
                     [&editor, &state, hooks] { RunSolveWindow(editor, state, hooks); });
    QObject::connect(check, &QAction::triggered, &editor, [&editor, &state, &prompts, hooks] {
        RunSetCheck(editor, state, prompts, hooks);
    });
}

}  // namespace zeka

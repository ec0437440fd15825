/*
 * Wires the editor's generate action so that each trigger opens a fresh modal generator dialog
 * over the editor.
 */
#include "generatorwindow/generatecommands.h"

#include <QAction>

namespace zeka {

void RunGenerateDialog(QWidget& editor, const AppState& state, Prompts& prompts,
                       const GenerateHooks& hooks) {
    // Made on the stack with the editor as parent, so exec blocks until it closes and the dialog
    // is destroyed on return.
    GenerateDialog dialog(state, prompts, hooks, &editor);
    dialog.exec();
}

void ConnectGenerateCommand(QAction* generate, QWidget& editor, const AppState& state,
                            Prompts& prompts, GenerateHooks hooks) {
    // The editor is the context object, so the connection goes away with the editor; hooks are
    // copied into the lambda, while editor, state and prompts are held by reference.
    QObject::connect(generate, &QAction::triggered, &editor, [&editor, &state, &prompts, hooks] {
        RunGenerateDialog(editor, state, prompts, hooks);
    });
}

}  // namespace zeka

/*
 * Connects the editor's test and options actions to two functions. Each function builds its dialog
 * on the stack over the editor, runs it modally with exec, and destroys it when exec returns.
 */
#include "play/playcommands.h"

#include <QAction>

#include "play/optionsdialog.h"
#include "play/playwindow.h"

namespace zeka {

void RunTestPlay(QWidget& editor, const EditorHeading& heading, const AppState& state,
                 Prompts& prompts) {
    PlayWindow window(state, prompts, heading, &editor);
    window.exec();
}

void RunOptions(QWidget& editor, AppState& state) {
    OptionsDialog dialog(state.Settings.General, &editor);
    dialog.exec();
}

void ConnectPlayCommands(QAction* test, QAction* options, QWidget& editor,
                         std::function<EditorHeading()> heading, AppState& state,
                         Prompts& prompts) {
    // The heading function is moved into the lambda and called on each trigger, so the play window
    // shows the editor's heading as it is at that moment. Editor, state and prompts are captured
    // by reference and must outlive the connection.
    QObject::connect(test, &QAction::triggered, &editor,
                     [&editor, heading = std::move(heading), &state, &prompts] {
                         RunTestPlay(editor, heading(), state, prompts);
                     });
    QObject::connect(options, &QAction::triggered, &editor,
                     [&editor, &state] { RunOptions(editor, state); });
}

}  // namespace zeka

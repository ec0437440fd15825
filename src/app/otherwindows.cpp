#include "app/otherwindows.h"

#include "editor/mainwindow.h"
#include "play/playcommands.h"

namespace zeka {

void ConnectOtherWindows(MainWindow& window, AppState& state, Prompts& prompts) {
    // Each command opens its window modally and discards it when it closes, e.g.
    //   QObject::connect(window.Action("mnuTest"), &QAction::triggered, &window,
    //                    [&] { PlayWindow play(state, prompts, &window); play.exec(); });
    // The export dialogs (Form8, Form9) are not part of this build yet.
    ConnectPlayCommands(window.Action(QStringLiteral("mnuTest")),
                        window.Action(QStringLiteral("mnuOption")), window, state, prompts);
}

}  // namespace zeka

#include "app/otherwindows.h"

#include "editor/mainwindow.h"

namespace zeka {

void ConnectOtherWindows(MainWindow& window, AppState& state, Prompts& prompts) {
    // Each command opens its window modally and discards it when it closes, e.g.
    //   QObject::connect(window.Action("mnuTest"), &QAction::triggered, &window,
    //                    [&] { PlayWindow play(state, prompts, &window); play.exec(); });
    // The play window (Form10), the options dialog (Form7) and the export dialogs
    // (Form8, Form9) are not part of this build yet, so the four actions do nothing.
    (void)window;
    (void)state;
    (void)prompts;
}

}  // namespace zeka

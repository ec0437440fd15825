#include "app/otherwindows.h"

#include "editor/mainwindow.h"
#include "export/dialogs/exportcommands.h"

namespace zeka {

void ConnectOtherWindows(MainWindow& window, AppState& state, Prompts& prompts) {
    // Each command opens its window modally and discards it when it closes, e.g.
    //   QObject::connect(window.Action("mnuTest"), &QAction::triggered, &window,
    //                    [&] { PlayWindow play(state, prompts, &window); play.exec(); });
    // The play window (Form10) and the options dialog (Form7) are not part of this build
    // yet, so their two actions do nothing.
    ConnectExportDialogs(*window.Action(QStringLiteral("mnuTextOut")),
                         *window.Action(QStringLiteral("mnuhtmlOut")), window, state, prompts);
}

}  // namespace zeka

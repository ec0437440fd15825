#include "app/otherwindows.h"

#include "editor/mainwindow.h"
#include "export/dialogs/exportcommands.h"
#include "play/playcommands.h"

namespace zeka {

void ConnectOtherWindows(MainWindow& window, AppState& state, Prompts& prompts) {
    // Each command opens its window modally and discards it when it closes.
    ConnectPlayCommands(
        window.Action(QStringLiteral("mnuTest")), window.Action(QStringLiteral("mnuOption")),
        window, [&window] { return window.Heading(); }, state, prompts);
    ConnectExportDialogs(*window.Action(QStringLiteral("mnuTextOut")),
                         *window.Action(QStringLiteral("mnuhtmlOut")), window, state, prompts);
}

}  // namespace zeka

// What every dialog of the editor shares: modal, no close box, "OK" as the default
// button (Enter) and "ｷｬﾝｾﾙ" as the cancel button (Escape). A thin layer over the dialog
// frame of editor/dialogs, kept for the main window's own dialogs (Form2, Form6).
#pragma once

#include <QDialog>
#include <QPushButton>
#include <utility>

#include "ui/dialogframe.h"

namespace zeka {

inline constexpr Qt::WindowFlags kDialogFlags = kDialogWindowFlags;

// Makes the buttons "Command1" ("OK", default) and "Command2" ("ｷｬﾝｾﾙ"); Escape rejects.
// Enter presses OK also while the focus is on the cancel button.
inline std::pair<QPushButton*, QPushButton*> MakeOkCancel(QDialog* dialog) {
    const DialogButtons buttons = MakeDialogButtons(*dialog);
    buttons.Ok->setAutoDefault(true);
    buttons.Cancel->setAutoDefault(false);
    return {buttons.Ok, buttons.Cancel};
}

}  // namespace zeka

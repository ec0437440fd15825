/*
 * Shared pieces for the modal dialogs. One call names a dialog, titles it and makes it modal;
 * another creates its OK and cancel buttons, which the dialog then places in its own layout.
 */
#include "editor/dialogs/dialogframe.h"

#include <QDialog>
#include <QPushButton>
#include <QWidget>

namespace zeka {

void SetUpDialogWindow(QDialog& dialog, const QString& objectName, const QString& caption) {
    dialog.setObjectName(objectName);
    dialog.setWindowTitle(caption);
    dialog.setWindowFlags(kDialogWindowFlags);
    dialog.setModal(true);
    // Closing hands the keyboard back to the window that opened the dialog, also where no
    // window manager does it.
    QObject::connect(&dialog, &QDialog::finished, &dialog, [&dialog] {
        // The dialog is both sender and context of this connection, so the connection is removed
        // when the dialog is destroyed. A dialog with no parent skips the step.
        if (QWidget* parent = dialog.parentWidget())
            parent->window()->activateWindow();
    });
}

// Builds the name of one control in a row of controls, for example "Check1" and 2 give "Check1_2".
QString ArrayName(const QString& name, int index) {
    return name + QLatin1Char('_') + QString::number(index);
}

// OK is the default button, so Enter presses it, but only cancel is wired here (to reject). The
// caller connects OK to its own handler. Both buttons are children of the dialog, which deletes
// them.
DialogButtons MakeDialogButtons(QDialog& dialog) {
    DialogButtons buttons;
    buttons.Ok = new QPushButton(QStringLiteral("OK"), &dialog);
    buttons.Ok->setObjectName(QStringLiteral("Command1"));
    buttons.Ok->setDefault(true);
    buttons.Cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), &dialog);
    buttons.Cancel->setObjectName(QStringLiteral("Command2"));
    QObject::connect(buttons.Cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return buttons;
}

}  // namespace zeka

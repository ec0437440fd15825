/*
 * Sets a dialog's name, caption, flags and modality, and adds OK and cancel as its children so the
 * dialog owns them.
 */
#include "ui/dialogframe.h"

#include <QDialog>
#include <QPushButton>

namespace zeka {

void SetUpDialogWindow(QDialog& dialog, const QString& objectName, const QString& caption) {
    dialog.setObjectName(objectName);
    dialog.setWindowTitle(caption);
    dialog.setWindowFlags(kDialogWindowFlags);
    dialog.setModal(true);
}

DialogButtons MakeDialogButtons(QDialog& dialog) {
    DialogButtons buttons;
    buttons.Ok = new QPushButton(QStringLiteral("OK"), &dialog);
    buttons.Ok->setObjectName(QStringLiteral("Command1"));
    // OK is the default, pressed by Enter when no button has the focus; auto-default lets Enter
    // press whichever has it.
    buttons.Ok->setDefault(true);
    buttons.Ok->setAutoDefault(true);
    buttons.Cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), &dialog);
    buttons.Cancel->setObjectName(QStringLiteral("Command2"));
    buttons.Cancel->setAutoDefault(true);
    QObject::connect(buttons.Cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return buttons;
}

}  // namespace zeka

// What every dialog of the editor shares: modal, no close box, "OK" as the default
// button (Enter) and "ｷｬﾝｾﾙ" as the cancel button (Escape).
#pragma once

#include <QDialog>
#include <QPushButton>

namespace zeka {

inline constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Makes the buttons "Command1" ("OK", default) and "Command2" ("ｷｬﾝｾﾙ"); Escape rejects.
inline std::pair<QPushButton*, QPushButton*> MakeOkCancel(QDialog* dialog) {
    auto* ok = new QPushButton(QStringLiteral("OK"), dialog);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), dialog);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setAutoDefault(false);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return {ok, cancel};
}

}  // namespace zeka

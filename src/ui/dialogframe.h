// What every small dialog shares: a modal window without a close box, an "OK" button and
// a "ｷｬﾝｾﾙ" button that cancels (Esc). Enter presses the button that has the focus; with
// no button focused it presses OK, the default.
//
// Controls carry their documented names as objectName. Members of a control array get the
// name, an underscore and the index: OptionLine14(2) is "OptionLine14_2", Check1(0)
// "Check1_0".
#pragma once

#include <QtCore/qnamespace.h>
#include <QString>

#include "ui/controlname.h"

class QDialog;
class QPushButton;
class QWidget;

namespace zeka {

// The window flags of every dialog: a title bar without a close button.
inline constexpr Qt::WindowFlags kDialogWindowFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Modal, with a title bar that has no close button.
void SetUpDialogWindow(QDialog& dialog, const QString& objectName, const QString& caption);

// "OK" (`Command1`, default) and "ｷｬﾝｾﾙ" (`Command2`), both pressed by Enter while they
// have the focus. Cancel rejects the dialog; OK is
// left for the dialog to connect, since it stores before it accepts. Esc rejects through
// QDialog's own key handling.
struct DialogButtons {
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;
};
DialogButtons MakeDialogButtons(QDialog& dialog);

}  // namespace zeka

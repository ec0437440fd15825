#include "play/inputhold.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

namespace zeka {

InputHold::InputHold(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

InputHold::~InputHold() {
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeEventFilter(this);
}

bool InputHold::eventFilter(QObject* watched, QEvent* event) {
    // Input reaches a window first and is passed on to its widgets from there; what is
    // sent to a widget directly did not come from the user.
    if (!holding_ || !watched->isWindowType() || !event->isInputEvent())
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepted, so that no shortcut fires now; the key press that follows is held,
        // and its shortcut is looked for again when it is released.
        event->accept();
        return true;
    }
    held_.push_back({static_cast<QWindow*>(watched), std::unique_ptr<QEvent>(event->clone())});
    return true;
}

void InputHold::Release() {
    while (!held_.empty() && !holding_) {
        HeldEvent next = std::move(held_.front());
        held_.pop_front();
        if (next.Window != nullptr)
            QCoreApplication::sendEvent(next.Window, next.Event.get());
    }
}

}  // namespace zeka

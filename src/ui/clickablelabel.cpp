#include "ui/clickablelabel.h"

#include <QMouseEvent>

namespace zeka {

ClickableLabel::ClickableLabel(const QString& objectName, const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    setObjectName(objectName);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button();
    event->accept();
    emit Pressed(event->button());
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    const Qt::MouseButton button = pressed_;
    pressed_ = Qt::NoButton;
    if (button == event->button() && rect().contains(event->position().toPoint())) {
        emit Clicked(button);
    }
    event->accept();
}

}  // namespace zeka

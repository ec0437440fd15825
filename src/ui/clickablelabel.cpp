/*
 * Paints a label's picture without smoothing, and turns a press and release of one button inside
 * the label into a click.
 */
#include "ui/clickablelabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace zeka {

void PixelLabel::paintEvent(QPaintEvent* event) {
    const QPixmap picture = pixmap();
    if (picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The picture keeps its device-independent size and is placed in the contents rectangle by the
    // label's alignment.
    const QSize size = picture.deviceIndependentSize().toSize();
    painter.drawPixmap(QStyle::alignedRect(layoutDirection(), alignment(), size, contentsRect()),
                       picture);
}

ClickableLabel::ClickableLabel(const QString& objectName, const QString& text, QWidget* parent)
    : PixelLabel(text, parent) {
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
    // A release of another button, or outside the label, clears the remembered press without
    // emitting Clicked.
    if (button == event->button() && rect().contains(event->position().toPoint())) {
        emit Clicked(button);
    }
    event->accept();
}

}  // namespace zeka

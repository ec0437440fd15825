/*
 * A widget backed by a pixmap. DrawPicture, Batch and Clear paint into image_ and mark only the
 * changed area for update, and paintEvent copies the exposed rectangle of image_ to the screen.
 * Mouse, key and focus handlers only forward their events as signals.
 */
#include "ui/picturesurface.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace zeka {

PictureSurface::PictureSurface(const QString& objectName, QSize size, QWidget* parent)
    : QWidget(parent), image_(size) {
    setObjectName(objectName);
    setFixedSize(size);
    // A new pixmap's contents are undefined until filled.
    image_.fill(Qt::white);
    // paintEvent covers the whole exposed area from image_, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureSurface::DrawPicture(int x, int y, const QPixmap& picture) {
    QPainter painter(&image_);
    painter.drawPixmap(x, y, picture);
    update(QRect(QPoint(x, y), picture.size()));
}

PictureSurface::Batch::~Batch() {
    // The painter is ended before the update is requested.
    painter_.end();
    // drawn_ stays null when Draw was never called, and then no repaint is asked for.
    if (!drawn_.isNull())
        surface_.update(drawn_);
}

void PictureSurface::Batch::Draw(int x, int y, const QPixmap& picture) {
    painter_.drawPixmap(x, y, picture);
    // The union grows to the bounding rectangle of everything drawn.
    drawn_ |= QRect(QPoint(x, y), picture.size());
}

void PictureSurface::Clear(const QColor& colour) {
    image_.fill(colour);
    update();
}

void PictureSurface::RefreshNow() {
    // Unlike update(), repaint() paints before returning.
    repaint();
}

void PictureSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Turned off so that the pixmap is not smoothed if it is drawn scaled.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect area = event->rect();
    // Only the exposed rectangle is copied, at the same place in the pixmap and on the widget.
    painter.drawPixmap(area.topLeft(), image_, area);
}

void PictureSurface::mousePressEvent(QMouseEvent* event) {
    emit MousePressed(event->button(), event->buttons(), event->position().toPoint());
}

void PictureSurface::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMoved(event->buttons(), event->position().toPoint());
}

void PictureSurface::mouseReleaseEvent(QMouseEvent* event) {
    emit MouseReleased(event->button(), event->buttons(), event->position().toPoint());
}

void PictureSurface::keyPressEvent(QKeyEvent* event) {
    emit KeyPressed(event);
}

void PictureSurface::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    emit FocusGained();
}

void PictureSurface::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    emit FocusLost();
}

}  // namespace zeka

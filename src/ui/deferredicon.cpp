/*
 * Forwards each icon-engine request to the icon that IconFor returns. Drawing calls pass the
 * requested pixel size, and calls that concern any size pass an invalid one.
 */
#include "ui/deferredicon.h"

#include <QGuiApplication>
#include <QPainter>

namespace zeka {

QPixmap DeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return IconFor(size).pixmap(size, 1.0, mode, state);
}

QPixmap DeferredIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                         qreal scale) {
    // Above scale 1 the size goes back to logical pixels: 64x64 at scale 2 asks the icon for 32x32
    // at scale 2.
    if (scale <= 1.0)
        return pixmap(size, mode, state);
    return IconFor(size).pixmap(size / scale, scale, mode, state);
}

void DeferredIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                               QIcon::State state) {
    const QPaintDevice* device = painter->device();
    // The scale comes from the painter's device, or from the application when there is none; the
    // rectangle is multiplied by it to ask in device pixels.
    const qreal scale = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
}

QSize DeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    if (qApp->devicePixelRatio() <= 1.0)
        return IconFor(size).actualSize(size, mode, state);
    // QIcon would answer for the screen's scale; an engine answers in its own pixels, the
    // size of the pixmap it gives for `size`.
    return pixmap(size, mode, state).size();
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    return IconFor({}).availableSizes(mode, state);
}

void DeferredIconEngine::addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) {
    IconFor({}).addPixmap(pixmap, mode, state);
}

void DeferredIconEngine::addFile(const QString& fileName, const QSize& size, QIcon::Mode mode,
                                 QIcon::State state) {
    IconFor({}).addFile(fileName, size, mode, state);
}

}  // namespace zeka

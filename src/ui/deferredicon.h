// An icon engine that answers as the engine of another icon, made or completed only when
// a request needs it. QIcon's public calls stand in for that engine's own: at a scale of
// 1 QIcon hands a pixmap over as its engine made it, and at a larger scale it asks its
// engine for the size times the scale, which `size / scale` gives back exactly for a
// whole number of pixels; the device-pixel ratio it then sets is set again, the same, by
// the icon that asked.
#pragma once

#include <QIcon>
#include <QIconEngine>

namespace zeka {

class DeferredIconEngine : public QIconEngine {
  public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode,
                 QIcon::State state) override;

  protected:
    // The icon that answers a request of `pixels` device pixels each way; an invalid size
    // for a request that may concern any size.
    virtual QIcon& IconFor(QSize pixels) = 0;
};

}  // namespace zeka

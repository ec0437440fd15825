#include "ui/extensioniconstyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace zeka {

namespace {

// An icon that asks the style for the real one when it is first used, and from then on
// answers as the real icon's engine answers. QIcon's public calls stand in for that
// engine's own: at a scale of 1 QIcon hands a pixmap over as its engine made it, and at
// a larger scale it asks its engine for the size times the scale, which `size / scale`
// gives back exactly for a whole number of pixels.
class DeferredIconEngine final : public QIconEngine {
  public:
    DeferredIconEngine(QPointer<const QProxyStyle> style, QStyle::StandardPixmap which,
                       QPointer<const QWidget> widget)
        : style_(std::move(style)), which_(which), widget_(std::move(widget)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        if (scale <= 1.0)
            return pixmap(size, mode, state);
        return Icon().pixmap(size / scale, scale, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const QPaintDevice* device = painter->device();
        const qreal scale = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (qApp->devicePixelRatio() <= 1.0)
            return Icon().actualSize(size, mode, state);
        // QIcon would answer for the screen's scale; the engine answers in its own pixels,
        // the size of the pixmap it gives for `size`.
        return pixmap(size, mode, state).size();
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override {
        Icon().addPixmap(pixmap, mode, state);
    }
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode,
                 QIcon::State state) override {
        Icon().addFile(fileName, size, mode, state);
    }
    QIconEngine* clone() const override {
        auto* copy = new DeferredIconEngine(style_, which_, widget_);
        copy->icon_ = icon_;
        copy->made_ = made_;
        return copy;
    }

  private:
    QIcon& Icon() {
        if (!made_) {
            const QStyle* style = style_ ? style_->baseStyle() : QApplication::style();
            icon_ = style->standardIcon(which_, nullptr, widget_.data());
            made_ = true;
        }
        return icon_;
    }

    QPointer<const QProxyStyle> style_;
    QStyle::StandardPixmap which_;
    QPointer<const QWidget> widget_;
    QIcon icon_;
    bool made_ = false;
};

}  // namespace

QIcon ExtensionIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                       const QWidget* widget) const {
    // Made now when the option would have to be kept: Qt's bars ask with none.
    if ((icon == SP_ToolBarHorizontalExtensionButton ||
         icon == SP_ToolBarVerticalExtensionButton) &&
        option == nullptr) {
        return QIcon(new DeferredIconEngine(this, icon, widget));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace zeka

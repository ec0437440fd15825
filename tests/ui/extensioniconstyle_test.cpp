// The application's style makes the bars' extension icon when it is first drawn: what it
// then draws is what Qt's own style draws, at every size, scale and mode.
#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <QtTest>

#include "ui/extensioniconstyle.h"

namespace {

// A menu bar and a toolbar too narrow for their items, so that both show their extension
// button, drawn with the application's style.
QImage OverflowingBars() {
    QWidget window;
    auto* bar = new QMenuBar(&window);
    auto* tools = new QToolBar(&window);
    for (int i = 0; i < 8; ++i) {
        bar->addMenu(QStringLiteral("メニュー%1").arg(i));
        tools->addAction(QStringLiteral("ボタン%1").arg(i));
    }
    bar->setGeometry(0, 0, 120, 30);
    tools->setGeometry(0, 40, 120, 40);
    window.resize(140, 90);
    window.show();
    return window.grab().toImage();
}

}  // namespace

class ExtensionIconStyleTest : public QObject {
    Q_OBJECT
  private slots:
    void IconIsTheStylesOwn() {
        zeka::ExtensionIconStyle style;
        for (const QStyle::StandardPixmap which : {QStyle::SP_ToolBarHorizontalExtensionButton,
                                                   QStyle::SP_ToolBarVerticalExtensionButton}) {
            // The option a toolbar gives is kept: from right to left the arrow turns.
            QStyleOption rightToLeft;
            rightToLeft.direction = Qt::RightToLeft;
            QCOMPARE(style.standardIcon(which, &rightToLeft).pixmap(16).toImage(),
                     style.baseStyle()->standardIcon(which, &rightToLeft).pixmap(16).toImage());
            const QIcon deferred = style.standardIcon(which);
            const QIcon own = style.baseStyle()->standardIcon(which);
            QVERIFY(!own.isNull());
            QCOMPARE(deferred.isNull(), own.isNull());
            QCOMPARE(deferred.availableSizes(), own.availableSizes());
            for (const QIcon::Mode mode :
                 {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                for (const int pixels : {8, 12, 16, 24, 40}) {
                    const QSize size(pixels, pixels);
                    QCOMPARE(deferred.actualSize(size, mode), own.actualSize(size, mode));
                    for (const qreal scale : {1.0, 1.5, 2.0, 3.0}) {
                        const QPixmap ours = deferred.pixmap(size, scale, mode);
                        const QPixmap qts = own.pixmap(size, scale, mode);
                        QCOMPARE(ours.devicePixelRatio(), qts.devicePixelRatio());
                        QCOMPARE(ours.toImage(), qts.toImage());
                    }
                }
                for (const qreal scale : {1.0, 2.0}) {
                    QImage ours(QSize(40, 30) * scale, QImage::Format_ARGB32_Premultiplied);
                    ours.setDevicePixelRatio(scale);
                    ours.fill(Qt::white);
                    QImage qts = ours;
                    {
                        QPainter painter(&ours);
                        deferred.paint(&painter, QRect(3, 2, 30, 20), Qt::AlignCenter, mode);
                    }
                    {
                        QPainter painter(&qts);
                        own.paint(&painter, QRect(3, 2, 30, 20), Qt::AlignCenter, mode);
                    }
                    QCOMPARE(ours, qts);
                }
            }
        }
    }

    // Bars that overflow look the same under the application's style as under Qt's own.
    void OverflowingBarsLookAsUnderQtsStyle() {
        const QString own = QApplication::style()->name();
        QApplication::setStyle(new zeka::ExtensionIconStyle);
        const QImage ours = OverflowingBars();
        QApplication::setStyle(QStyleFactory::create(own));
        const QImage qts = OverflowingBars();
        QCOMPARE(ours, qts);
    }
};

QTEST_MAIN(ExtensionIconStyleTest)
#include "extensioniconstyle_test.moc"

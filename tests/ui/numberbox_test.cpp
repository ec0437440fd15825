// The number box: a typed number is brought into the scroll bar's range and shown
// corrected; the scroll bar is long enough to draw its slider.
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QVBoxLayout>
#include <QtTest>

#include "ui/numberbox.h"

using zeka::NumberBox;
using zeka::NumberBoxOptions;

class NumberBoxTest : public QObject {
    Q_OBJECT
  private slots:
    // Each row gives the range, whether pasted text is taken, the text put in, and the text and
    // bar value expected afterwards. The box starts at 5, so rows that yield no number leave the
    // bar at 5. "007" is in range, so it stays as typed while the bar takes 7. The 23-digit row is
    // far beyond int, yet it still ends at the maximum 16.
    void TypedNumberIsBroughtIntoRange_data() {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("takesPaste");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("scroll");
        QTest::newRow("above the limit") << 1 << 255 << false << "300"
                                         << "255" << 255;
        QTest::newRow("below the least") << 1 << 255 << false << "0"
                                         << "1" << 1;
        QTest::newRow("far above") << 0 << 16 << false << "99999999999999999999999"
                                   << "16" << 16;
        QTest::newRow("in range, as typed") << 1 << 255 << false << "007"
                                            << "007" << 7;
        QTest::newRow("empty keeps the bar") << 1 << 255 << false << ""
                                             << "" << 5;
        // With pasted text taken, the leading digits 250 are read, clamped to 100, and the text is
        // rewritten to "100".
        QTest::newRow("leading digits of pasted text") << 1 << 100 << true << "250x"
                                                       << "100" << 100;
        // Pasted text with no digit at all is left as it is, and the bar keeps its value.
        QTest::newRow("pasted text without a digit") << 1 << 100 << true << "x"
                                                     << "x" << 5;
    }
    void TypedNumberIsBroughtIntoRange() {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(bool, takesPaste);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, scroll);
        QWidget window;
        auto* text = new QLineEdit(&window);
        auto* bar = new QScrollBar(Qt::Vertical, &window);
        NumberBox box(*text, *bar,
                      {.Minimum = minimum, .Maximum = maximum, .TakesPastedText = takesPaste},
                      nullptr);
        // Sets the starting value 5 before the text under test is put in.
        box.SetText(QStringLiteral("5"));
        // The checks right after this call need the box to correct the text within the change
        // itself; no event loop runs in between.
        text->setText(typed);
        QCOMPARE(text->text(), shown);
        QCOMPARE(bar->value(), scroll);
    }

    void ScrollBarIsLongEnoughToDrawItsSlider_data() {
        QTest::addColumn<int>("orientation");
        QTest::newRow("vertical") << int(Qt::Vertical);
        QTest::newRow("horizontal") << int(Qt::Horizontal);
    }
    void ScrollBarIsLongEnoughToDrawItsSlider() {
        QFETCH(int, orientation);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* text = new QLineEdit(&window);
        auto* bar = new QScrollBar(static_cast<Qt::Orientation>(orientation), &window);
        layout->addWidget(text);
        layout->addWidget(bar);
        NumberBox box(*text, *bar, {.Minimum = 1, .Maximum = 255}, nullptr);
        box.SetText(QStringLiteral("128"));
        // adjustSize and show give the bar the length its layout hints lead to, which is the
        // length this test measures.
        window.adjustSize();
        window.show();
        // The option is filled by hand from the bar's state because QScrollBar's initStyleOption
        // is protected. The style then places the groove and slider as it would when painting.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        const QRect slider = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                          QStyle::SC_ScrollBarSlider, bar);
        const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                          QStyle::SC_ScrollBarGroove, bar);
        QVERIFY2(!slider.isEmpty(), "no slider drawn");
        // The slider must lie wholly inside the groove.
        QVERIFY(groove.contains(slider));
        // There is room for the slider to move: the groove is longer than the slider.
        const bool vertical = bar->orientation() == Qt::Vertical;
        // For 1..255 at 128, a slider filling the whole groove could not show the position.
        QVERIFY((vertical ? groove.height() - slider.height() : groove.width() - slider.width()) >
                0);
    }
};

QTEST_MAIN(NumberBoxTest)
#include "numberbox_test.moc"

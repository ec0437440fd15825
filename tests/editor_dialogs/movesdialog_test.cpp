/*
 * Drives the moves dialog through Qt Test, checking its frame and captions and checking that the
 * best and limit counts are held to 1..255 when shown, when typed and when stored. Each test
 * builds a Problem with chosen counts and opens a dialog on it. It then works the line edits,
 * scroll bars and buttons, which it finds by object name through Child and Click. Text is entered
 * with Retype, so the dialog receives key events as from a user rather than a direct setText. Only
 * OK writes into the Problem, and Cancel and Escape are checked to leave it as it was.
 */
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include "dialogtest.h"
#include "editor/dialogs/movesdialog.h"

using namespace zeka;
using zeka::test::Child;
using zeka::test::Click;

namespace {

// Starts from entry 1 of a freshly initialised problem set so every other field holds real data,
// then overwrites only Best and Limit; the int16 casts let tests pass counts outside 1..255, such
// as 0 or 300, into the dialog.
Problem WithCounts(int best, int limit) {
    ProblemSet set;
    InitProblemSet(set);
    Problem problem = set[1];
    problem.Best = static_cast<std::int16_t>(best);
    problem.Limit = static_cast<std::int16_t>(limit);
    return problem;
}

// Replaces a box's text by typing: select all, Backspace, then the keys.
void Retype(QLineEdit& box, const QString& keys) {
    // Focus must come first so the keys reach this box; select all then Backspace empties it
    // whatever its length, so an empty keys string leaves the box blank.
    box.setFocus();
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, keys);
}

}  // namespace

class MovesDialogTest : public QObject {
    Q_OBJECT

  private slots:
    // Only the best bar's minimum and the limit bar's maximum are checked here; together they give
    // the 1..255 range used by the clamping tests below.
    void FrameCaptionsAndNames() {
        Problem problem = WithCounts(5, 9);
        MovesDialog dialog(problem);
        test::VerifyDialogFrame(dialog, "Form3", QStringLiteral("手数の設定"));
        QCOMPARE(Child<QLabel>(dialog, "LabelSetBest1").text(), QStringLiteral("最短"));
        QCOMPARE(Child<QLabel>(dialog, "LabelSetBest2").text(), QStringLiteral("手"));
        QCOMPARE(Child<QLabel>(dialog, "LabelSetLimit1").text(), QStringLiteral("制限"));
        QCOMPARE(Child<QLabel>(dialog, "LabelSetLimit2").text(), QStringLiteral("手"));
        QCOMPARE(Child<QPushButton>(dialog, "CommandL1").text(), QStringLiteral("制限1手"));
        QCOMPARE(Child<QPushButton>(dialog, "CommandL255").text(), QStringLiteral("制限255手"));
        QCOMPARE(Child<QScrollBar>(dialog, "VScrollSetBest").minimum(), 1);
        QCOMPARE(Child<QScrollBar>(dialog, "VScrollSetLimit").maximum(), 255);
    }

    // Stored counts of 0 and 300 lie outside 1..255, so the boxes and bars open at 1 and 255 while
    // the Problem itself still holds 0.
    void OpeningBringsStoredCountsIntoRange() {
        Problem problem = WithCounts(0, 300);
        MovesDialog dialog(problem);
        QCOMPARE(Child<QLineEdit>(dialog, "TextSetBest").text(), QStringLiteral("1"));
        QCOMPARE(Child<QLineEdit>(dialog, "TextSetLimit").text(), QStringLiteral("255"));
        QCOMPARE(Child<QScrollBar>(dialog, "VScrollSetBest").value(), 1);
        QCOMPARE(Child<QScrollBar>(dialog, "VScrollSetLimit").value(), 255);
        QCOMPARE(problem.Best, 0);  // nothing is written before OK
    }

    // Columns: stored counts, text typed into each box, the best bar's value after typing, and
    // what OK must store; best is clamped to 1..255 as typed and only cut down to the limit on OK.
    void TypedCountsAreClampedOnOk_data() {
        QTest::addColumn<int>("oldBest");
        QTest::addColumn<int>("oldLimit");
        QTest::addColumn<QString>("best");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<int>("bestScroll");
        QTest::addColumn<int>("storedBest");
        QTest::addColumn<int>("storedLimit");
        QTest::newRow("six digits") << 5 << 9 << "123456"
                                    << "999999" << 255 << 255 << 255;
        // 300 shows as 255 in the best bar, but on OK best exceeds the limit of 200 and is stored
        // as 200.
        QTest::newRow("best above limit") << 5 << 9 << "300"
                                          << "200" << 255 << 200 << 200;
        QTest::newRow("zeros") << 5 << 9 << "0"
                               << "0" << 1 << 1 << 1;
        QTest::newRow("nine over five") << 5 << 9 << "9"
                                        << "5" << 9 << 5 << 5;
        // Only digits get through, so 1x2- becomes 12 and 4a0 becomes 40; 12 is within the limit
        // of 40 and is stored as typed.
        QTest::newRow("letters dropped") << 5 << 9 << "1x2-"
                                         << "4a0" << 12 << 12 << 40;
        // Empty boxes keep the values shown on opening, which were already clamped from 0 and 300
        // to 1 and 255.
        QTest::newRow("empty keeps stored") << 0 << 300 << ""
                                            << "" << 1 << 1 << 255;
        // An empty best keeps 50, but the new limit of 30 is below it, so OK stores 30 for both.
        QTest::newRow("empty best within limit") << 50 << 90 << ""
                                                 << "30" << 50 << 30 << 30;
    }
    // Return in the limit box must accept and hide the dialog; the two counts are then put back so
    // a whole-Problem comparison proves no other field was written.
    void TypedCountsAreClampedOnOk() {
        QFETCH(int, oldBest);
        QFETCH(int, oldLimit);
        QFETCH(QString, best);
        QFETCH(QString, limit);
        QFETCH(int, bestScroll);
        QFETCH(int, storedBest);
        QFETCH(int, storedLimit);
        Problem problem = WithCounts(oldBest, oldLimit);
        const Problem before = problem;
        MovesDialog dialog(problem);
        dialog.show();
        Retype(Child<QLineEdit>(dialog, "TextSetBest"), best);
        Retype(Child<QLineEdit>(dialog, "TextSetLimit"), limit);
        // Read before OK, so the bar shows the clamped best without the limit applied yet.
        QCOMPARE(Child<QScrollBar>(dialog, "VScrollSetBest").value(), bestScroll);
        QTest::keyClick(&Child<QLineEdit>(dialog, "TextSetLimit"), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(problem.Best, storedBest);
        QCOMPARE(problem.Limit, storedLimit);
        problem.Best = before.Best;
        problem.Limit = before.Limit;
        QVERIFY(problem == before);  // nothing else written
    }

    // An out-of-range value is replaced in the box at once with the clamped number, and the bar
    // follows.
    void TypedTextOutOfRangeShowsTheCorrectedValue() {
        Problem problem = WithCounts(5, 9);
        MovesDialog dialog(problem);
        dialog.show();
        auto& box = Child<QLineEdit>(dialog, "TextSetLimit");
        auto& scroll = Child<QScrollBar>(dialog, "VScrollSetLimit");
        Retype(box, QStringLiteral("123456"));
        QCOMPARE(box.text(), QStringLiteral("255"));
        QCOMPARE(scroll.value(), 255);
        Retype(box, QStringLiteral("0"));
        QCOMPARE(box.text(), QStringLiteral("1"));
        QCOMPARE(scroll.value(), 1);
        Retype(box, QStringLiteral("0"));  // the scroll bar is already at 1
        // Still 1 although the bar's value did not change, so the correction does not wait for a
        // change of the bar.
        QCOMPARE(box.text(), QStringLiteral("1"));
        Retype(box, QStringLiteral("145"));
        QCOMPARE(box.text(), QStringLiteral("145"));
        QCOMPARE(scroll.value(), 145);
        // In-range text is left as typed: 145 becomes 14 after Backspace, then 4 after Home and
        // Delete.
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.text(), QStringLiteral("14"));
        QTest::keyClick(&box, Qt::Key_Home);
        QTest::keyClick(&box, Qt::Key_Delete);
        QCOMPARE(box.text(), QStringLiteral("4"));  // editing keys still work
    }

    // A paste is refused unless the clipboard holds digits alone: "7 moves" leaves 5 in place,
    // while "42" replaces it and moves the bar.
    void PastedTextWithOtherCharactersIsRefused() {
        Problem problem = WithCounts(5, 9);
        MovesDialog dialog(problem);
        dialog.show();
        auto& box = Child<QLineEdit>(dialog, "TextSetBest");
        box.setFocus();
        box.selectAll();
        QApplication::clipboard()->setText(QStringLiteral("7 moves"));
        box.paste();
        QCOMPARE(box.text(), QStringLiteral("5"));
        QApplication::clipboard()->setText(QStringLiteral("42"));
        box.paste();
        QCOMPARE(box.text(), QStringLiteral("42"));
        QCOMPARE(Child<QScrollBar>(dialog, "VScrollSetBest").value(), 42);
    }

    // The add-line arrow's place depends on the style, so the style is asked for its rectangle and
    // the test clicks its centre, stepping best from 5 to 6.
    void ScrollBarWritesItsValueIntoTheBox() {
        Problem problem = WithCounts(5, 9);
        MovesDialog dialog(problem);
        dialog.show();
        auto& scroll = Child<QScrollBar>(dialog, "VScrollSetBest");
        // The lower arrow raises the count by one.
        QStyleOptionSlider option;
        option.initFrom(&scroll);
        option.orientation = Qt::Vertical;
        option.minimum = scroll.minimum();
        option.maximum = scroll.maximum();
        option.sliderPosition = scroll.sliderPosition();
        option.sliderValue = scroll.value();
        const QRect lower = scroll.style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                           QStyle::SC_ScrollBarAddLine, &scroll);
        QTest::mouseClick(&scroll, Qt::LeftButton, {}, lower.center());
        QCOMPARE(Child<QLineEdit>(dialog, "TextSetBest").text(), QStringLiteral("6"));
        // Moving to the maximum writes 255 into the box; OK then stores 9, because best is cut
        // down to the stored limit.
        scroll.triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(Child<QLineEdit>(dialog, "TextSetBest").text(), QStringLiteral("255"));
        Click(dialog, "Command1");
        QCOMPARE(problem.Best, 9);  // kept within the limit
    }

    // CommandL1 sets the limit to 1 and pulls best down with it, so best never shows above the
    // limit; CommandL255 raises only the limit and leaves best at 5.
    void LimitButtons() {
        Problem problem = WithCounts(5, 9);
        MovesDialog one(problem);
        one.show();
        Click(one, "CommandL1");
        QCOMPARE(Child<QLineEdit>(one, "TextSetBest").text(), QStringLiteral("1"));
        QCOMPARE(Child<QLineEdit>(one, "TextSetLimit").text(), QStringLiteral("1"));
        Click(one, "Command1");
        QCOMPARE(problem.Best, 1);
        QCOMPARE(problem.Limit, 1);

        // A fresh Problem is needed because the first dialog's OK already wrote 1 and 1.
        problem = WithCounts(5, 9);
        MovesDialog max(problem);
        max.show();
        Click(max, "CommandL255");
        QCOMPARE(Child<QLineEdit>(max, "TextSetBest").text(), QStringLiteral("5"));
        QCOMPARE(Child<QScrollBar>(max, "VScrollSetLimit").value(), 255);
        Click(max, "Command1");
        QCOMPARE(problem.Best, 5);
        QCOMPARE(problem.Limit, 255);
    }

    // Both dialogs work on the same Problem and it is checked only at the end, so neither Cancel
    // after typing and a limit button nor Escape after typing may write anything.
    void CancelAfterTypingChangesNothing() {
        Problem problem = WithCounts(5, 9);
        MovesDialog byButton(problem);
        byButton.show();
        Retype(Child<QLineEdit>(byButton, "TextSetBest"), QStringLiteral("2"));
        Click(byButton, "CommandL255");
        Click(byButton, "Command2");
        QCOMPARE(byButton.result(), int(QDialog::Rejected));
        QVERIFY(!byButton.isVisible());

        MovesDialog byEscape(problem);
        byEscape.show();
        Retype(Child<QLineEdit>(byEscape, "TextSetLimit"), QStringLiteral("3"));
        QTest::keyClick(&Child<QLineEdit>(byEscape, "TextSetLimit"), Qt::Key_Escape);
        QCOMPARE(byEscape.result(), int(QDialog::Rejected));
        QVERIFY(!byEscape.isVisible());
        QCOMPARE(problem.Best, 5);
        QCOMPARE(problem.Limit, 9);
    }
};

// QTEST_MAIN supplies main with a QApplication, which the widgets and the clipboard need, and runs
// each private slot as one test.
QTEST_MAIN(MovesDialogTest)
#include "movesdialog_test.moc"

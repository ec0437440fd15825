/*
 * Tests the random colours dialog: its frame, the five colour check boxes from top to bottom, and
 * OK writing the ticked boxes into RandomCol. Other fields, such as Best, must be left untouched.
 * A dialog with nothing ticked stores red alone, and Cancel and Escape change nothing. Check boxes
 * are found by the indexed names that ControlName builds from Check1.
 */
#include <QCheckBox>
#include <QTest>

#include "dialogtest.h"
#include "editor/dialogs/randomdialog.h"
#include "ui/dialogframe.h"

using namespace zeka;
using zeka::test::Child;
using zeka::test::Click;

namespace {

// Stops the whole run with qFatal and the missing name instead of returning null, so callers can
// take a reference.
QCheckBox& Colour(const QWidget& dialog, int index) {
    const QString name = ControlName(QStringLiteral("Check1"), index);
    auto* check = dialog.findChild<QCheckBox*>(name);
    if (check == nullptr)
        qFatal("no check box %s", qPrintable(name));
    return *check;
}

using Flags = Array<bool, kRandomColours>;

// Best is set to 12 only as a marker for checking that OK leaves fields other than RandomCol
// alone.
Problem WithRandom(const Flags& flags) {
    Problem problem;
    problem.RandomCol = flags;
    problem.Best = 12;
    return problem;
}

}  // namespace

class RandomDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void FrameAndCaptionsTopToBottom() {
        Problem problem = WithRandom({true, true, true, true, true});
        RandomDialog dialog(problem);
        test::VerifyDialogFrame(dialog, "Form5", QStringLiteral("ランダムぬぺの設定"));
        dialog.show();
        const QString captions[] = {QStringLiteral("赤"), QStringLiteral("青"),
                                    QStringLiteral("黄"), QStringLiteral("緑"),
                                    QStringLiteral("紫")};
        // Each caption must match its index, and each box must sit lower than the one before it.
        for (int i = 0; i < kRandomColours; ++i) {
            QCOMPARE(Colour(dialog, i).text(), captions[i]);
            if (i > 0)
                QVERIFY(Colour(dialog, i - 1).y() < Colour(dialog, i).y());
        }
    }

    void OkStoresTheTickedColours() {
        Problem problem = WithRandom({true, false, true, false, false});
        RandomDialog dialog(problem);
        dialog.show();
        QVERIFY(Colour(dialog, 0).isChecked());
        QVERIFY(!Colour(dialog, 1).isChecked());
        QVERIFY(Colour(dialog, 2).isChecked());
        test::Tick(Colour(dialog, 0));
        test::Tick(Colour(dialog, 4));
        QTest::keyClick(&Colour(dialog, 4), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(problem.RandomCol == (Flags{false, false, true, false, true}));
        QCOMPARE(problem.Best, 12);
    }

    // Unticking boxes 1, 2 and 4 leaves none ticked; OK then stores red alone instead of an empty
    // set.
    void NothingTickedAllowsRedAlone() {
        Problem problem = WithRandom({false, true, true, false, true});
        RandomDialog dialog(problem);
        dialog.show();
        for (int i : {1, 2, 4})
            test::Tick(Colour(dialog, i));
        Click(dialog, "Command1");
        QVERIFY(problem.RandomCol == (Flags{true, false, false, false, false}));
    }

    void CancelChangesNothing() {
        const Problem before = WithRandom({false, true, false, false, false});
        Problem problem = before;
        RandomDialog byButton(problem);
        byButton.show();
        test::Tick(Colour(byButton, 0));
        Click(byButton, "Command2");
        QCOMPARE(byButton.result(), int(QDialog::Rejected));

        RandomDialog byEscape(problem);
        byEscape.show();
        test::Tick(Colour(byEscape, 1));
        QTest::keyClick(&Colour(byEscape, 1), Qt::Key_Escape);
        QCOMPARE(byEscape.result(), int(QDialog::Rejected));
        // Checked once after both dialogs, so neither the Cancel button nor Escape may have
        // written anything.
        QVERIFY(problem == before);
    }
};

QTEST_MAIN(RandomDialogTest)
#include "randomdialog_test.moc"

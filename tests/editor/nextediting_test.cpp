// Next-pair and random-colour editing on Form1 with real mouse and key events: typing and
// painting blobs, the gaps, the Limit bound and a cursor left beyond it, the random strip,
// the colour pictures and Form5 through the F5 command.
#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

#include "editingtest.h"

using zeka::CellCode;
using zeka::Pictures;
using zeka::test::Activate;
using zeka::test::BlobPoint;
using zeka::test::BlobShows;
using zeka::test::Editor;
using zeka::test::NextBox;
using zeka::test::NextCode;
using zeka::test::NextCursorsShown;
using zeka::test::Shows;

namespace {

using Flags = zeka::Array<bool, 5>;
constexpr bool T = true;
constexpr bool F = false;

// Upper and lower codes of pairs 0..count-1 as text, e.g. "12/34/66".
QString Pairs(const Editor& editor, int count) {
    QStringList pairs;
    for (int pair = 0; pair < count; ++pair) {
        pairs << QString::number(NextCode(editor, pair, 0)) +
                     QString::number(NextCode(editor, pair, 1));
    }
    return pairs.join(QLatin1Char('/'));
}

void Click(QWidget* surface, Qt::MouseButton button, QPoint at) {
    QTest::mousePress(surface, button, {}, at);
    QTest::mouseRelease(surface, button, {}, at);
}

bool StripShows(const Editor& editor, const Flags& flags) {
    for (int i = 0; i < 5; ++i) {
        const int code = flags[static_cast<std::size_t>(i)] ? 16 : 17;
        if (!Shows(editor.Surface("PictureRandom"), 24 * i, 0, Pictures::Image1(code)))
            return false;
    }
    return true;
}

void SetLimit(Editor& editor, std::int16_t limit) {
    editor.State.Current().Limit = limit;
    editor.Window->PutQuest();
}

}  // namespace

class NextEditingTest : public QObject {
    Q_OBJECT
  private slots:
    // 1, 2, 3, 4 from pair 1's first blob: red over blue, yellow over green, and the
    // cursor on pair 3's first blob.
    void TypingFillsFirstThenSecondBlobPairAfterPair() {
        Editor editor;
        QVERIFY(Activate(editor));
        editor.Window->Action("mnuSetNextNupe")->trigger();
        QWidget* box = NextBox(editor, 0);
        QVERIFY(box->hasFocus());
        QTest::keyClicks(box, QStringLiteral("1234"));
        QCOMPARE(Pairs(editor, 3), QStringLiteral("12/34/66"));
        QCOMPARE(editor.Window->Editor().NextCursorPlace(), (zeka::NextCursor{2, 0}));
        QVERIFY(BlobShows(editor, 2, 0, true));
        QVERIFY(BlobShows(editor, 1, 1, false));
        QCOMPARE(NextCursorsShown(editor), 1);

        // Space and 6 write random blobs; letters colours; Shift is ignored; the pad's
        // digits and field-only codes write nothing.
        QTest::keyClick(box, Qt::Key_P, Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_7);
        QTest::keyClick(box, Qt::Key_1, Qt::KeypadModifier);
        QTest::keyClick(box, Qt::Key_G);
        QTest::keyClick(box, Qt::Key_Space);
        QTest::keyClick(box, Qt::Key_1);
        QTest::keyClick(box, Qt::Key_Left);
        QTest::keyClick(box, Qt::Key_6);
        QCOMPARE(Pairs(editor, 4), QStringLiteral("12/34/54/61"));

        // Shift+3 arrives as "#" and is known by its physical key (X11 scan code 12).
        QKeyEvent shifted(QEvent::KeyPress, Qt::Key_NumberSign, Qt::ShiftModifier, 12, 0, 0,
                          QStringLiteral("#"));
        QApplication::sendEvent(box, &shifted);
        QCOMPARE(Pairs(editor, 4), QStringLiteral("12/34/54/63"));
    }

    // Arrows step through the editable pairs and switch blobs; typing past the last
    // editable pair goes back to pair 1. The cursor passes into the second box.
    void KeysMoveAndWrapWithinTheLimit() {
        Editor editor;
        QVERIFY(Activate(editor));
        SetLimit(editor, 10);
        editor.Window->Action("mnuSetNextNupe")->trigger();
        auto at = [&] { return editor.Window->Editor().NextCursorPlace(); };
        QWidget* box = NextBox(editor, 0);
        QTest::keyClick(box, Qt::Key_Left);
        QCOMPARE(at(), (zeka::NextCursor{9, 0}));
        QVERIFY(BlobShows(editor, 9, 0, true));  // drawn in the second box
        QCOMPARE(NextCursorsShown(editor), 1);
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_Right, Qt::KeypadModifier);
        QCOMPARE(at(), (zeka::NextCursor{0, 1}));
        QTest::keyClick(box, Qt::Key_8, Qt::KeypadModifier);
        QCOMPARE(at(), (zeka::NextCursor{0, 0}));
        QTest::keyClick(box, Qt::Key_4, Qt::KeypadModifier);
        QTest::keyClick(box, Qt::Key_2, Qt::KeypadModifier);
        QTest::keyClick(box, Qt::Key_R);
        QCOMPARE(NextCode(editor, 9, 1), zeka::Cell::Red);
        QCOMPARE(at(), (zeka::NextCursor{0, 0}));
    }

    // Painting: a colour as it is, the empty selection and both buttons as random, the
    // field-only codes not at all (the cursor still moves); the middle button, a gap and
    // a pair beyond the limit do nothing and take no focus.
    void PaintingWritesColoursAndRandomOnly() {
        Editor editor;
        QVERIFY(Activate(editor));
        SetLimit(editor, 3);
        QWidget* box = NextBox(editor, 0);
        QTest::mouseClick(editor.Window->findChild<QWidget*>("Image1_9"), Qt::RightButton);

        Click(box, Qt::LeftButton, BlobPoint(0, 0));
        QVERIFY(box->hasFocus());
        QVERIFY(BlobShows(editor, 0, 0, true));
        zeka::test::Press(box, {Qt::LeftButton, Qt::RightButton}, BlobPoint(0, 1));
        zeka::test::Release(box, {Qt::LeftButton, Qt::RightButton}, BlobPoint(0, 1));
        editor.State.Current().Next[1] = zeka::Cell::Blue;
        Click(box, Qt::RightButton, BlobPoint(1, 0));  // hard: cursor only
        QCOMPARE(Pairs(editor, 2), QStringLiteral("16/26"));
        QCOMPARE(editor.Window->Editor().NextCursorPlace(), (zeka::NextCursor{1, 0}));
        QVERIFY(BlobShows(editor, 1, 0, true));

        QTest::mouseClick(editor.Window->findChild<QWidget*>("Image1_0"), Qt::LeftButton);
        editor.State.Current().Next[2 + 16] = zeka::Cell::Yellow;
        zeka::test::Press(box, {Qt::LeftButton}, BlobPoint(2, 1));
        QCOMPARE(NextCode(editor, 2, 1), zeka::Cell::Random);
        zeka::test::Drag(box, BlobPoint(2, 0) + QPoint(8, 0));  // the gap after pair 3
        QCOMPARE(NextCursorsShown(editor), 0);
        zeka::test::Drag(box, BlobPoint(3, 0));  // pair 4, beyond the limit
        QCOMPARE(NextCode(editor, 3, 0), zeka::Cell::Random);
        QCOMPARE(editor.Window->Editor().NextCursorPlace(), (zeka::NextCursor{2, 1}));
        QVERIFY(BlobShows(editor, 2, 1, true));  // shown again where it was
        zeka::test::Release(box, {Qt::LeftButton}, BlobPoint(3, 0));

        editor.Window->Action("mnuSetField")->trigger();
        Click(box, Qt::MiddleButton, BlobPoint(1, 1));
        Click(box, Qt::LeftButton, BlobPoint(5, 1));
        zeka::test::Hover(box, BlobPoint(0, 0) + QPoint(10, 0));  // a gap
        QVERIFY(zeka::test::Field(editor)->hasFocus());
        QCOMPARE(NextCursorsShown(editor), 0);
        QCOMPARE(editor.Window->Editor().NextCursorPlace(), (zeka::NextCursor{2, 1}));

        // With no button held the pointer moves the cursor and takes the focus.
        zeka::test::Hover(box, BlobPoint(1, 1));
        QVERIFY(box->hasFocus());
        QCOMPARE(editor.Window->Editor().NextCursorPlace(), (zeka::NextCursor{1, 1}));
        QCOMPARE(Pairs(editor, 3), QStringLiteral("16/26/66"));
        QCOMPARE(zeka::test::FieldCursorsShown(editor), 0);
    }

    // With limit 3, Right on pair 3 returns to pair 1.
    void RightOnTheLastEditablePairReturnsToTheFirst() {
        Editor editor;
        QVERIFY(Activate(editor));
        SetLimit(editor, 3);
        QWidget* box = NextBox(editor, 0);
        zeka::test::Hover(box, BlobPoint(2, 1));
        QTest::keyClick(box, Qt::Key_Right);
        QCOMPARE(editor.Window->Editor().NextCursorPlace(), (zeka::NextCursor{0, 1}));
        QVERIFY(BlobShows(editor, 0, 1, true));
    }

    // A pointer over a pair beyond the limit takes no focus, but the cursor is shown again
    // where it is, even while the field keeps the focus; a gap hides it.
    void MovingOverAPairBeyondTheLimitShowsTheCursorWhereItIs() {
        Editor editor;
        QVERIFY(Activate(editor));
        SetLimit(editor, 3);
        QWidget* box = NextBox(editor, 0);
        zeka::test::Hover(box, BlobPoint(1, 1));
        editor.Window->Action("mnuSetField")->trigger();
        QCOMPARE(NextCursorsShown(editor), 0);

        zeka::test::Hover(NextBox(editor, 1), BlobPoint(12, 0));
        QVERIFY(zeka::test::Field(editor)->hasFocus());
        QCOMPARE(editor.Window->Editor().NextCursorPlace(), (zeka::NextCursor{1, 1}));
        QVERIFY(BlobShows(editor, 1, 1, true));
        QCOMPARE(NextCursorsShown(editor), 1);

        zeka::test::Hover(NextBox(editor, 1), BlobPoint(12, 0) + QPoint(10, 0));
        QCOMPARE(NextCursorsShown(editor), 0);
        QVERIFY(zeka::test::Field(editor)->hasFocus());
    }

    // A cursor left on pair 11 when the limit drops to 3 comes back to pair 3 (same blob)
    // on the next key or focus; with a limit of 0 no key does anything.
    void ACursorBeyondALoweredLimitComesBackInside() {
        Editor editor;
        QVERIFY(Activate(editor));
        QWidget* box1 = NextBox(editor, 1);
        zeka::test::Hover(box1, BlobPoint(10, 1));
        QVERIFY(box1->hasFocus());
        editor.Window->Action("mnuSetField")->trigger();
        SetLimit(editor, 3);

        editor.Window->Action("mnuSetNextNupe")->trigger();
        QVERIFY(NextBox(editor, 0)->hasFocus());
        QCOMPARE(editor.Window->Editor().NextCursorPlace(), (zeka::NextCursor{2, 1}));
        QVERIFY(BlobShows(editor, 2, 1, true));
        QTest::keyClick(NextBox(editor, 0), Qt::Key_Y);
        QCOMPARE(NextCode(editor, 2, 1), zeka::Cell::Yellow);
        QCOMPARE(NextCode(editor, 10, 1), zeka::Cell::Random);
        QCOMPARE(editor.Window->Editor().NextCursorPlace(), (zeka::NextCursor{0, 0}));

        SetLimit(editor, 0);
        QTest::keyClicks(NextBox(editor, 0), QStringLiteral("55"));
        QCOMPARE(Pairs(editor, 16),
                 QStringLiteral("66/66/63/66/66/66/66/66/66/66/66/66/66/66/66/66"));
        QCOMPARE(NextCursorsShown(editor), 0);
    }

    void StripAndColourPicturesToggleButNeverTheLastColour() {
        Editor editor;
        QVERIFY(Activate(editor));
        QWidget* strip = editor.Surface("PictureRandom");
        auto flags = [&] { return editor.State.Current().RandomCol; };
        Click(strip, Qt::LeftButton, {24 * 1 + 3, 8});
        Click(strip, Qt::RightButton, {24 * 2 + 15, 8});
        Click(strip, Qt::MiddleButton, {24 * 3, 8});
        QCOMPARE(flags(), (Flags{T, F, F, F, T}));
        QVERIFY(StripShows(editor, flags()));
        Click(strip, Qt::LeftButton, {24 * 0 + 20, 8});  // the gap: nothing
        QCOMPARE(flags(), (Flags{T, F, F, F, T}));

        QWidget* red = editor.Window->findChild<QWidget*>("Image2_0");
        QWidget* purple = editor.Window->findChild<QWidget*>("Image2_4");
        QTest::mouseClick(red, Qt::RightButton);
        QTest::mouseClick(purple, Qt::LeftButton);  // the last colour stays allowed
        QTest::mouseClick(purple, Qt::MiddleButton);
        QCOMPARE(flags(), (Flags{F, F, F, F, T}));
        QVERIFY(StripShows(editor, flags()));

        // A press without a release on a colour picture is not a click.
        QTest::mousePress(red, Qt::LeftButton);
        QTest::mouseRelease(purple, Qt::LeftButton);
        QCOMPARE(flags(), (Flags{F, F, F, F, T}));
    }

    // Form5 through F5: nothing ticked gives red only, and the strip is redrawn.
    void RandomDialogWithNothingTickedAllowsRedOnly() {
        Editor editor;
        QVERIFY(Activate(editor));
        zeka::test::WhenModal([](QDialog* dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("Form5"));
            for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
                box->setChecked(false);
            dialog->findChild<QPushButton*>("Command1")->click();
        });
        QTest::keyClick(editor.Window.get(), Qt::Key_F5);
        QCOMPARE(editor.State.Current().RandomCol, (Flags{T, F, F, F, F}));
        QVERIFY(StripShows(editor, {T, F, F, F, F}));
    }

    void ReadOnlyNextBoxesAndStripRefuseInput() {
        Editor editor;
        QVERIFY(Activate(editor));
        editor.Window->Action("mnuSetNextNupe")->trigger();
        QCOMPARE(NextCursorsShown(editor), 1);
        editor.Window->Action("mnuReadOnly")->trigger();
        QCOMPARE(NextCursorsShown(editor), 0);

        QWidget* box = NextBox(editor, 0);
        QTest::keyClicks(box, QStringLiteral("12"));
        Click(box, Qt::LeftButton, BlobPoint(3, 0));
        editor.Window->findChild<QWidget*>("HScrollQSel")->setFocus();
        zeka::test::Hover(box, BlobPoint(4, 0));
        QVERIFY(!box->hasFocus());
        QCOMPARE(Pairs(editor, 5), QStringLiteral("66/66/66/66/66"));
        QCOMPARE(NextCursorsShown(editor), 0);
        QCOMPARE(editor.Window->Editor().NextCursorPlace(), (zeka::NextCursor{0, 0}));

        Click(editor.Surface("PictureRandom"), Qt::LeftButton, {3, 3});
        QTest::mouseClick(editor.Window->findChild<QWidget*>("Image2_1"), Qt::LeftButton);
        QTest::keyClick(editor.Window.get(), Qt::Key_F5);  // disabled: no dialog opens
        QCOMPARE(editor.State.Current().RandomCol, (Flags{T, T, T, T, T}));
    }
};

QTEST_MAIN(NextEditingTest)
#include "nextediting_test.moc"

// Field editing on Form1 with real mouse and key events: the palette, painting with each
// button, dragging, the cursor and the focus, typing with its advance and the direction
// keys, and read-only mode.
#include <QtTest>

#include "editingtest.h"

using zeka::CellCode;
using zeka::Pictures;
using zeka::test::Activate;
using zeka::test::CellPoint;
using zeka::test::CellShows;
using zeka::test::Editor;
using zeka::test::Field;
using zeka::test::FieldCode;
using zeka::test::FieldCursorsShown;
using zeka::test::Hover;
using zeka::test::Press;
using zeka::test::Release;
using zeka::test::RowText;
using zeka::test::Shows;

namespace {

void PickPalette(Editor& editor, CellCode code, Qt::MouseButton button) {
    QTest::mousePress(editor.Window->findChild<QWidget*>(zeka::ControlName("Image1", code)),
                      button);
    QTest::mouseRelease(editor.Window->findChild<QWidget*>(zeka::ControlName("Image1", code)),
                        button);
}

bool DirectionShows(const Editor& editor, int picture) {
    return Shows(editor.Surface(QStringLiteral("PictureDir")), 0, 0,
                 Pictures::ImageListDir(picture));
}

}  // namespace

class FieldEditingTest : public QObject {
    Q_OBJECT
  private slots:
    void PaletteSetsTheButtonSelectionsAlsoInReadOnlyMode() {
        Editor editor;
        editor.State.ReadOnly = true;
        editor.Window->ApplyReadOnly();
        PickPalette(editor, 4, Qt::LeftButton);
        PickPalette(editor, 10, Qt::RightButton);
        PickPalette(editor, 2, Qt::MiddleButton);  // no selection for the middle button
        QCOMPARE(editor.Window->Editor().CurSel, (std::array<CellCode, 3>{4, 10, 0}));
        QVERIFY(Shows(editor.Surface("PictureCurSel_0"), 0, 0, Pictures::Image1(4)));
        QVERIFY(Shows(editor.Surface("PictureCurSel_1"), 0, 0, Pictures::Image1(10)));
        QCOMPARE(editor.Window->findChild<QWidget*>("Image1_15")->property("Tag").toString(),
                 QStringLiteral("Sel2"));
        QCOMPARE(editor.Window->findChild<QWidget*>("Image1_0")->property("Tag").toString(),
                 QStringLiteral("Sel1"));
    }

    // Left paints CurSel(0), right CurSel(1), both together CurSel(2) = empty, the middle
    // button nothing; each press moves the cursor there and gives the field the focus.
    void EachButtonPaintsItsSelection_data() {
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<int>("painted");
        QTest::newRow("left") << QList<int>{Qt::LeftButton} << 3;
        QTest::newRow("right") << QList<int>{Qt::RightButton} << 8;
        QTest::newRow("left and right") << QList<int>{Qt::LeftButton, Qt::RightButton} << 0;
        QTest::newRow("right and left") << QList<int>{Qt::RightButton, Qt::LeftButton} << 0;
        QTest::newRow("middle") << QList<int>{Qt::MiddleButton} << 5;
    }
    void EachButtonPaintsItsSelection() {
        QFETCH(QList<int>, buttons);
        QFETCH(int, painted);
        Editor editor;
        QVERIFY(Activate(editor));
        PickPalette(editor, 3, Qt::LeftButton);
        PickPalette(editor, 8, Qt::RightButton);
        zeka::test::SetFieldCode(editor, 4, 9, 5);
        editor.Window->PutField();

        for (int button : buttons)
            QTest::mousePress(Field(editor), Qt::MouseButton(button), {}, CellPoint(4, 9));
        QCOMPARE(FieldCode(editor, 4, 9), painted);
        QVERIFY(Field(editor)->hasFocus());
        QCOMPARE(editor.Window->Editor().FieldCursorPlace(), (zeka::FieldCursor{4, 9}));
        QVERIFY(CellShows(editor, 4, 9, true));
        QCOMPARE(FieldCursorsShown(editor), 1);
        for (int button : buttons)
            QTest::mouseRelease(Field(editor), Qt::MouseButton(button), {}, CellPoint(4, 9));
        QVERIFY(!editor.Window->Editor().MouseDrag);
    }

    // A press on the wall paints nothing and hides the cursor; dragging on paints every
    // cell crossed inside the playing area, with both buttons empty cells; after the
    // release the pointer only moves the cursor.
    void DragFromTheWallPaintsTheCellsItCrosses() {
        Editor editor;
        QVERIFY(Activate(editor));
        QWidget* field = Field(editor);
        Press(field, {Qt::LeftButton}, CellPoint(3, 3));  // cursor on (3, 3)
        Release(field, {Qt::LeftButton}, CellPoint(3, 3));
        QCOMPARE(RowText(editor, 3), QStringLiteral("..R..."));

        Press(field, {Qt::LeftButton}, CellPoint(0, 6));
        QCOMPARE(FieldCode(editor, 0, 6), zeka::Cell::WallInner);
        QCOMPARE(FieldCursorsShown(editor), 0);
        QVERIFY(editor.Window->Editor().MouseDrag);
        for (int column = 1; column <= 3; ++column)
            zeka::test::Drag(field, CellPoint(column, 6));
        QCOMPARE(RowText(editor, 6), QStringLiteral("RRR..."));
        QVERIFY(CellShows(editor, 3, 6, true));
        QCOMPARE(FieldCursorsShown(editor), 1);
        // The right button joins: both held paint CurSel(2), the empty code.
        QTest::mousePress(field, Qt::RightButton, {}, CellPoint(2, 6));
        zeka::test::Drag(field, CellPoint(1, 6));
        QCOMPARE(RowText(editor, 6), QStringLiteral("..R..."));
        // Off the playing area (the floor) the cursor hides and nothing is written.
        zeka::test::Drag(field, CellPoint(5, 15));
        QCOMPARE(FieldCursorsShown(editor), 0);
        QCOMPARE(FieldCode(editor, 5, 15), zeka::Cell::WallInner);
        Release(field, {Qt::LeftButton, Qt::RightButton}, CellPoint(5, 15));
        QVERIFY(!editor.Window->Editor().MouseDrag);

        Hover(field, CellPoint(6, 6));
        QCOMPARE(RowText(editor, 6), QStringLiteral("..R..."));
        QCOMPARE(editor.Window->Editor().FieldCursorPlace(), (zeka::FieldCursor{6, 6}));
        QVERIFY(CellShows(editor, 6, 6, true));
        QCOMPARE(FieldCursorsShown(editor), 1);
    }

    // Moving over the field takes the focus from the next boxes; each surface shows its
    // cursor only while it has the focus, and only one field cursor is ever drawn.
    void HoverTakesTheFocusAndShowsOneCursor() {
        Editor editor;
        QVERIFY(Activate(editor));
        editor.Window->Action("mnuSetNextNupe")->trigger();
        QVERIFY(zeka::test::NextBox(editor, 0)->hasFocus());
        QVERIFY(zeka::test::BlobShows(editor, 0, 0, true));

        Hover(Field(editor), CellPoint(5, 12));
        QVERIFY(Field(editor)->hasFocus());
        QVERIFY(zeka::test::BlobShows(editor, 0, 0, false));
        QCOMPARE(FieldCursorsShown(editor), 1);
        QVERIFY(CellShows(editor, 5, 12, true));
        QVERIFY(CellShows(editor, 1, 2, false));  // not at its former place
        Hover(Field(editor), CellPoint(0, 0));    // the wall: hidden, focus kept
        QCOMPARE(FieldCursorsShown(editor), 0);
        QVERIFY(Field(editor)->hasFocus());
    }

    // The four wrap-arounds at the ends of the playing area, with the direction set by
    // Page Up / Page Down / Home and the cursor placed by a middle-button press.
    void TypingAdvancesInTheChosenDirection_data() {
        QTest::addColumn<QList<int>>("directionKeys");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("rightwards +1") << QList<int>{} << 2 << QPoint(6, 14) << QPoint(1, 2);
        QTest::newRow("leftwards -1")
            << QList<int>{Qt::Key_PageDown, Qt::Key_Home} << 5 << QPoint(1, 2) << QPoint(6, 14);
        QTest::newRow("downwards +1")
            << QList<int>{Qt::Key_PageUp, Qt::Key_PageUp} << 6 << QPoint(6, 14) << QPoint(1, 2);
        QTest::newRow("upwards -1")
            << QList<int>{Qt::Key_Home, Qt::Key_PageUp} << 9 << QPoint(1, 2) << QPoint(6, 14);
        QTest::newRow("stay") << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown} << 1 << QPoint(3, 7)
                              << QPoint(3, 7);
    }
    void TypingAdvancesInTheChosenDirection() {
        QFETCH(QList<int>, directionKeys);
        QFETCH(int, picture);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        Editor editor;
        QVERIFY(Activate(editor));
        QWidget* field = Field(editor);
        Press(field, {Qt::MiddleButton}, CellPoint(from.x(), from.y()));
        Release(field, {Qt::MiddleButton}, CellPoint(from.x(), from.y()));
        for (int key : directionKeys)
            QTest::keyClick(field, Qt::Key(key));
        QVERIFY(DirectionShows(editor, picture));

        QTest::keyClick(field, Qt::Key_Y);
        QCOMPARE(FieldCode(editor, from.x(), from.y()), zeka::Cell::Yellow);
        QCOMPARE(editor.Window->Editor().FieldCursorPlace(), (zeka::FieldCursor{to.x(), to.y()}));
        QVERIFY(CellShows(editor, to.x(), to.y(), true));
        QCOMPARE(FieldCursorsShown(editor), 1);
    }

    // Shift+digit, or a layout whose top row gives symbols: the key arrives as a symbol
    // and is recognised by its physical key, the native scan code (X11: 10..19 for the
    // top row's 1..9, 0). Keys of other scan codes stay what they are.
    void TopRowDigitsTypeByTheirScanCode_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<quint32>("scanCode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("row");
        const int shift = Qt::ShiftModifier;
        QTest::newRow("shift+1") << int{Qt::Key_Exclam} << shift << 10u << "!"
                                 << "R.....";
        QTest::newRow("shift+5") << int{Qt::Key_Percent} << shift << 14u << "%"
                                 << "P.....";
        QTest::newRow("shift+9") << int{Qt::Key_ParenLeft} << shift << 18u << "("
                                 << "#.....";
        QTest::newRow("1 of a symbol top row") << int{Qt::Key_Ampersand} << 0 << 10u << "&"
                                               << "R.....";
        QTest::newRow("shift+0 is 0: nothing") << int{Qt::Key_ParenRight} << shift << 19u << ")"
                                               << "......";
        QTest::newRow("symbol without scan code") << int{Qt::Key_Exclam} << shift << 0u << "!"
                                                  << "......";
        QTest::newRow("shift+b keeps its letter") << int{Qt::Key_B} << shift << 56u << "B"
                                                  << "B.....";
        QTest::newRow("minus beside the top row") << int{Qt::Key_Minus} << 0 << 20u << "-"
                                                  << "......";
    }
    void TopRowDigitsTypeByTheirScanCode() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(quint32, scanCode);
        QFETCH(QString, text);
        QFETCH(QString, row);
        Editor editor;
        QVERIFY(Activate(editor));
        QWidget* field = Field(editor);
        Press(field, {Qt::MiddleButton}, CellPoint(1, 5));
        Release(field, {Qt::MiddleButton}, CellPoint(1, 5));
        QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), scanCode, 0, 0,
                        text);
        QApplication::sendEvent(field, &event);
        QCOMPARE(RowText(editor, 5), row);
    }

    void KeysWriteTheirCodesAlongARow() {
        Editor editor;
        QVERIFY(Activate(editor));
        QWidget* field = Field(editor);
        Press(field, {Qt::MiddleButton}, CellPoint(1, 5));
        Release(field, {Qt::MiddleButton}, CellPoint(1, 5));
        // Shift is ignored: Shift+R writes red like R.
        QTest::keyClick(field, Qt::Key_R, Qt::ShiftModifier);
        QTest::keyClicks(field, QStringLiteral("bygp "));
        QTest::keyClicks(field, QStringLiteral("6jo7k8"));
        QTest::keyClicks(field, QStringLiteral("i9w123"));
        QCOMPARE(RowText(editor, 5), QStringLiteral("RBYGP."));
        QCOMPARE(RowText(editor, 6), QStringLiteral("oooHHI"));
        QCOMPARE(RowText(editor, 7), QStringLiteral("I##RBY"));
        // Keys without a meaning leave everything as it was and the cursor shown.
        QTest::keyClick(field, Qt::Key_X);
        QTest::keyClick(field, Qt::Key_0);
        QTest::keyClick(field, Qt::Key_5, Qt::KeypadModifier);
        QTest::keyClick(field, Qt::Key_Home, Qt::KeypadModifier);  // pad 7, NumLock off
        QCOMPARE(RowText(editor, 8), QStringLiteral("......"));
        QCOMPARE(editor.Window->Editor().FieldCursorPlace(), (zeka::FieldCursor{1, 8}));
        QCOMPARE(editor.Window->Editor().DirSign, 1);
        QVERIFY(CellShows(editor, 1, 8, true));
    }

    // Arrows and the numeric pad's 2/4/6/8 (NumLock on: digits, off: arrows) move one
    // cell and wrap within the same row or column.
    void ArrowsAndNumericPadWrapWithinTheLine() {
        Editor editor;
        QVERIFY(Activate(editor));
        QWidget* field = Field(editor);
        editor.Window->Action("mnuSetField")->trigger();
        QVERIFY(field->hasFocus());
        auto at = [&] { return editor.Window->Editor().FieldCursorPlace(); };
        QCOMPARE(at(), (zeka::FieldCursor{1, 2}));
        QVERIFY(CellShows(editor, 1, 2, true));

        QTest::keyClick(field, Qt::Key_Left);
        QCOMPARE(at(), (zeka::FieldCursor{6, 2}));
        QTest::keyClick(field, Qt::Key_Up);
        QCOMPARE(at(), (zeka::FieldCursor{6, 14}));
        QTest::keyClick(field, Qt::Key_6, Qt::KeypadModifier);
        QCOMPARE(at(), (zeka::FieldCursor{1, 14}));
        QTest::keyClick(field, Qt::Key_Down, Qt::KeypadModifier);
        QCOMPARE(at(), (zeka::FieldCursor{1, 2}));
        QTest::keyClick(field, Qt::Key_2, Qt::KeypadModifier);
        QCOMPARE(at(), (zeka::FieldCursor{1, 3}));
        QTest::keyClick(field, Qt::Key_8, Qt::KeypadModifier);
        QTest::keyClick(field, Qt::Key_4, Qt::KeypadModifier);
        QCOMPARE(at(), (zeka::FieldCursor{6, 2}));
        QTest::keyClick(field, Qt::Key_Right);
        QTest::keyClick(field, Qt::Key_Left, Qt::KeypadModifier);
        QCOMPARE(at(), (zeka::FieldCursor{6, 2}));
        QCOMPARE(FieldCursorsShown(editor), 1);
        QVERIFY(CellShows(editor, 6, 2, true));
        QCOMPARE(RowText(editor, 2), QStringLiteral("......"));
    }

    void PageUpFiveTimesComesBackAndPageDownFromStayGoesDown() {
        Editor editor;
        QVERIFY(Activate(editor));
        QWidget* field = Field(editor);
        editor.Window->Action("mnuSetField")->trigger();
        const int pictures[] = {8, 6, 1, 3, 2};  // up, down, stay, left, right
        for (int picture : pictures) {
            QTest::keyClick(field, Qt::Key_PageUp);
            QVERIFY(DirectionShows(editor, picture));
        }
        QVERIFY(editor.Window->Editor().InputDir == zeka::InputDirection::Right);
        editor.Window->Editor().InputDir = zeka::InputDirection::Stay;
        QTest::keyClick(field, Qt::Key_PageDown);
        QVERIFY(editor.Window->Editor().InputDir == zeka::InputDirection::Down);
        QTest::keyClick(field, Qt::Key_Home);
        QVERIFY(DirectionShows(editor, 7));
    }

    // Every typing direction and sign has a picture of its own (a shared picture would
    // show, say, "down, continuing left" as "up, continuing right").
    void EachDirectionPictureIsDistinct() {
        for (int first = 1; first <= 9; ++first) {
            for (int second = first + 1; second <= 9; ++second) {
                QVERIFY2(Pictures::ImageListDir(first).toImage() !=
                             Pictures::ImageListDir(second).toImage(),
                         qPrintable(QStringLiteral("%1 and %2").arg(first).arg(second)));
            }
        }
    }

    // A wall typed into the playing area is drawn with the other wall's picture while
    // the cursor is on it.
    void TypedWallShowsTheDarkCyanCursor() {
        Editor editor;
        QVERIFY(Activate(editor));
        QWidget* field = Field(editor);
        editor.Window->Action("mnuSetField")->trigger();
        QTest::keyClick(field, Qt::Key_W);
        QTest::keyClick(field, Qt::Key_Left);
        QCOMPARE(FieldCode(editor, 1, 2), zeka::Cell::WallInner);
        QVERIFY(Shows(Field(editor), 16, 32, Pictures::Image1B(15)));
        QVERIFY(Shows(Field(editor), 16, 32, Pictures::Image1(14)));
    }

    void ReadOnlyFieldRefusesInputAndShowsNoCursor() {
        Editor editor;
        QVERIFY(Activate(editor));
        QWidget* field = Field(editor);
        editor.Window->Action("mnuSetField")->trigger();
        QCOMPARE(FieldCursorsShown(editor), 1);
        editor.Window->Action("mnuReadOnly")->trigger();
        QCOMPARE(FieldCursorsShown(editor), 0);  // hidden on entering read-only mode

        QTest::keyClicks(field, QStringLiteral("rrr"));
        Press(field, {Qt::LeftButton}, CellPoint(3, 8));
        zeka::test::Drag(field, CellPoint(4, 8));
        Release(field, {Qt::LeftButton}, CellPoint(4, 8));
        QCOMPARE(RowText(editor, 2), QStringLiteral("......"));
        QCOMPARE(RowText(editor, 8), QStringLiteral("......"));
        QCOMPARE(FieldCursorsShown(editor), 0);
        QVERIFY(!editor.Window->Editor().MouseDrag);
        QCOMPARE(editor.Window->Editor().FieldCursorPlace(), (zeka::FieldCursor{1, 2}));

        // The pointer takes no focus in read-only mode, and F3 is disabled.
        editor.Window->findChild<QWidget*>("HScrollQSel")->setFocus();
        Hover(field, CellPoint(3, 8));
        QVERIFY(!field->hasFocus());
        QTest::keyClick(editor.Window.get(), Qt::Key_F3);
        QVERIFY(!field->hasFocus());
        QCOMPARE(FieldCursorsShown(editor), 0);

        editor.Window->Action("mnuReadOnly")->trigger();
        Hover(field, CellPoint(3, 8));
        QVERIFY(field->hasFocus());
        QVERIFY(CellShows(editor, 3, 8, true));
    }
};

QTEST_MAIN(FieldEditingTest)
#include "fieldediting_test.moc"

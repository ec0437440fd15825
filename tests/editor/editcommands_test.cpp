// The Edit-menu commands of Form1: the transforms from the menu and the toolbar with their
// full refresh, the moves dialog from the label clicks, the hint input, and the rules
// dialog from Shift+F8.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QtTest>

#include "core/rulepresets.h"
#include "editingtest.h"
#include "ui/clickablelabel.h"

using zeka::Pictures;
using zeka::test::Activate;
using zeka::test::Editor;
using zeka::test::RowText;
using zeka::test::Shows;

namespace {

// Rows 11..14 of the playing area, bottom row last, in the characters of fieldpicture.h.
void PaintBottom(Editor& editor, const zeka::test::Picture& rows) {
    zeka::test::PaintField(editor.State.Current(), rows);
    editor.Window->PutQuest();
}

QStringList Bottom(const Editor& editor) {
    return {RowText(editor, 11), RowText(editor, 12), RowText(editor, 13), RowText(editor, 14)};
}

QString FieldCount(const Editor& editor, int colour) {
    return editor.Text(zeka::ControlName(QStringLiteral("LabelStatus"), colour));
}

QString HintText(const Editor& editor) {
    return QString::fromStdString(zeka::BytesToText(editor.State.Current().Hint));
}

}  // namespace

class EditCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    // Each transform from the menu or its toolbar key moves the playing area and ends
    // with a full refresh: the surface and the count table show the new state.
    void TransformsMoveTheFieldAndRefreshTheView_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("red");  // row 10 counts too
        const QStringList mirrored{"R.....", "BB...#", "YGGo..", "PRRIH."};
        const QStringList down{"......", ".....R", "#...BB", "..oGGY"};
        QTest::newRow("mirror") << "mnuRevField" << mirrored << 3;
        QTest::newRow("up") << "mnuUpField" << QStringList{"#...BB", "..oGGY", ".HIRRP", "......"}
                            << 3;
        QTest::newRow("down") << "mnuDownField" << down << 1;
        QTest::newRow("left") << "mnuLeftField"
                              << QStringList{"....R.", "...BB.", ".oGGY.", "HIRRP."} << 3;
        QTest::newRow("right") << "mnuRightField"
                               << QStringList{"......", ".#...B", "...oGG", "..HIRR"} << 2;
        QTest::newRow("toolbar RevField") << "Toolbar1_RevField" << mirrored << 3;
        QTest::newRow("toolbar DownField") << "Toolbar1_DownField" << down << 1;
    }
    void TransformsMoveTheFieldAndRefreshTheView() {
        QFETCH(QString, action);
        QFETCH(QStringList, after);
        QFETCH(int, red);
        Editor editor;
        PaintBottom(editor, {".....R", "#...BB", "..oGGY", ".HIRRP"});
        QCOMPARE(FieldCount(editor, 0), QStringLiteral("3"));
        editor.Window->Action(action)->trigger();
        QCOMPARE(Bottom(editor), after);
        for (int row = 11; row <= 14; ++row) {
            for (int column = 1; column <= 6; ++column)
                QVERIFY(zeka::test::CellShows(editor, column, row, false));
        }
        // Walls and floor untouched; the count table recomputed (red lost off an edge).
        QCOMPARE(zeka::test::FieldCode(editor, 0, 14), zeka::Cell::WallInner);
        QCOMPARE(zeka::test::FieldCode(editor, 7, 11), zeka::Cell::WallInner);
        QCOMPARE(FieldCount(editor, 0), QString::number(red));
    }

    // A transform redraws every cell normally: a visible cursor is gone; F3 shows it again.
    void TransformHidesTheCursorUntilF3() {
        Editor editor;
        QVERIFY(Activate(editor));
        editor.Window->Action("mnuSetField")->trigger();
        QCOMPARE(zeka::test::FieldCursorsShown(editor), 1);
        QTest::mouseClick(editor.Window->findChild<QToolBar*>("Toolbar1")
                              ->widgetForAction(editor.Window->Action("Toolbar1_LeftField")),
                          Qt::LeftButton);
        QCOMPARE(zeka::test::FieldCursorsShown(editor), 0);
        QTest::keyClick(editor.Window.get(), Qt::Key_F3);
        QCOMPARE(zeka::test::FieldCursorsShown(editor), 1);
    }

    // In read-only mode F7 is disabled, but clicks on LabelBest and LabelLimit open Form3
    // and change the problem; afterwards only the move labels are redrawn.
    void MovesDialogOpensFromTheLabelsAlsoInReadOnlyMode() {
        Editor editor;
        QVERIFY(Activate(editor));
        editor.Window->Action("mnuReadOnly")->trigger();
        QVERIFY(!editor.Window->Action("mnuSetTe")->isEnabled());

        zeka::test::WhenModal([](QDialog* dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("Form3"));
            auto* best = dialog->findChild<QLineEdit*>("TextSetBest");
            auto* limit = dialog->findChild<QLineEdit*>("TextSetLimit");
            QCOMPARE(best->text(), QStringLiteral("255"));
            best->clear();
            QTest::keyClicks(best, QStringLiteral("9"));
            limit->clear();
            QTest::keyClicks(limit, QStringLiteral("5"));
            dialog->findChild<QPushButton*>("Command1")->click();
        });
        QTest::mouseClick(editor.Window->Label("LabelBest"), Qt::LeftButton);
        QCOMPARE(editor.State.Current().Best, 5);
        QCOMPARE(editor.State.Current().Limit, 5);
        QCOMPARE(editor.Text("LabelBest"), QStringLiteral("最短  5手"));
        QCOMPARE(editor.Text("LabelLimit"), QStringLiteral("制限  5手"));
        // The next pairs beyond the new limit keep their look until a full refresh.
        QVERIFY(zeka::test::BlobShows(editor, 7, 0, false));

        zeka::test::WhenModal([](QDialog* dialog) {
            QCOMPARE(dialog->findChild<QLineEdit*>("TextSetLimit")->text(), QStringLiteral("5"));
            dialog->findChild<QPushButton*>("CommandL255")->click();
            dialog->findChild<QPushButton*>("Command1")->click();
        });
        QTest::mouseClick(editor.Window->Label("LabelLimit"), Qt::LeftButton);
        QCOMPARE(editor.Text("LabelLimit"), QStringLiteral("制限255手"));
        QCOMPARE(editor.State.Current().Best, 5);
    }

    void MovesDialogFromF7CancelChangesNothing() {
        Editor editor;
        QVERIFY(Activate(editor));
        zeka::test::WhenModal([](QDialog* dialog) {
            dialog->findChild<QPushButton*>("CommandL1")->click();
            dialog->findChild<QPushButton*>("Command2")->click();
        });
        QTest::keyClick(editor.Window.get(), Qt::Key_F7);
        QCOMPARE(editor.State.Current().Best, 255);
        QCOMPARE(editor.State.Current().Limit, 255);
    }

    // Closing a dialog hands the keyboard back to the main window: the field, focused
    // before, takes the next key.
    void ClosingADialogReturnsTheKeyboardToTheMainWindow() {
        Editor editor;
        QVERIFY(Activate(editor));
        editor.Window->Action("mnuSetField")->trigger();
        zeka::test::WhenModal([](QDialog* dialog) {
            dialog->activateWindow();
            if (!QTest::qWaitForWindowActive(dialog))
                qWarning("the dialog did not become the active window");
            dialog->findChild<QPushButton*>("Command2")->click();
        });
        QTest::keyClick(editor.Window.get(), Qt::Key_F7);
        QTRY_VERIFY(editor.Window->isActiveWindow());
        QVERIFY(zeka::test::Field(editor)->hasFocus());
    }

    // The input box shows the current hint; the answer is stored cut to 48 bytes and
    // shown; an empty answer (also a cancelled box) changes and redraws nothing.
    void HintInputStoresTheAnswerCutTo24Characters() {
        Editor editor;
        QVERIFY(Activate(editor));
        const QString thirty =
            QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ");
        editor.Prompts.InputAnswers = {thirty, QString(), QStringLiteral("みぎ "),
                                       QStringLiteral(" ")};
        QTest::keyClick(editor.Window.get(), Qt::Key_F9);
        QCOMPARE(editor.Prompts.InputPrompts.last(),
                 QStringLiteral("ヒントを全角24文字以内で入力して下さい|ヒントの作成|"));
        QCOMPARE(HintText(editor), thirty.left(24));
        QCOMPARE(editor.Text("LabelHint"), thirty.left(24));

        editor.Window->Label("LabelHint")->setText(QStringLiteral("(not redrawn)"));
        QTest::mouseClick(editor.Window->Label("LabelHint"), Qt::LeftButton);
        QCOMPARE(editor.Prompts.InputPrompts.last(),
                 QStringLiteral("ヒントを全角24文字以内で入力して下さい|ヒントの作成|") +
                     thirty.left(24));
        QCOMPARE(HintText(editor), thirty.left(24));
        QCOMPARE(editor.Text("LabelHint"), QStringLiteral("(not redrawn)"));

        // A shorter answer ends with a zero byte: nothing of the former text shows.
        editor.Window->Action("mnuSetHint")->trigger();
        QCOMPARE(HintText(editor), QStringLiteral("みぎ"));
        QCOMPARE(editor.State.Current().Hint[4], 0);
        QCOMPARE(editor.Text("LabelHint"), QStringLiteral("みぎ"));
        // A single blank empties the hint.
        editor.Window->Action("mnuReadOnly")->trigger();
        QTest::mouseClick(editor.Window->Label("LabelHint"), Qt::LeftButton);
        QCOMPARE(HintText(editor), QString());
        QCOMPARE(editor.Text("LabelHint"), QString());
        // F9 is disabled in read-only mode.
        QTest::keyClick(editor.Window.get(), Qt::Key_F9);
        QCOMPARE(editor.Prompts.InputPrompts.size(), 4);
    }

    // Shift+F8 opens Form4 in either mode; a copied preset is stored by OK. Nothing of
    // the view changes: InvCount shows in the count table at the next full refresh.
    void RulesDialogFromShiftF8() {
        Editor editor;
        QVERIFY(Activate(editor));
        zeka::test::SetFieldCode(editor, 3, 2, zeka::Cell::Red);  // hidden row 2
        editor.Window->PutQuest();
        QCOMPARE(FieldCount(editor, 0), QStringLiteral("1"));
        editor.Window->Action("mnuReadOnly")->trigger();

        zeka::test::WhenModal([](QDialog* dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("Form4"));
            dialog->findChild<QRadioButton*>("OptionRuleSel_5")->click();
            dialog->findChild<QPushButton*>("Command3")->click();
            dialog->findChild<QPushButton*>("Command1")->click();
        });
        QTest::keyClick(editor.Window.get(), Qt::Key_F8, Qt::ShiftModifier);
        QCOMPARE(editor.State.Rules, zeka::kRulePresets[5].Rules);
        QCOMPARE(FieldCount(editor, 0), QStringLiteral("1"));
        editor.Window->PutQuest();
        QCOMPARE(FieldCount(editor, 0), QStringLiteral("0"));
    }
};

QTEST_MAIN(EditCommandsTest)
#include "editcommands_test.moc"

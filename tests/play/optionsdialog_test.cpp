// Form7: the fall speed with its number, the disabled trace speed and record-save
// choice, OK and Cancel, and the editor's Shift+F6 command.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include "play/optionsdialog.h"
#include "play/playcommands.h"
#include "ui/pictures/pictures.h"
#include "windowtest.h"

using zeka::GeneralSettings;
using zeka::OptionsDialog;

namespace {

// qFatal stops at once and names the missing control, instead of letting a null pointer be
// dereferenced further on.
template <typename T>
T* Control(QDialog& dialog, const char* name) {
    T* control = dialog.findChild<T*>(QString::fromLatin1(name));
    if (control == nullptr)
        qFatal("no control %s", name);
    return control;
}

}  // namespace

class OptionsDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void ShowsTheStoredValues() {
        // The three values are the record-save choice, the fall speed and the trace speed. The
        // checks below read them as choice 1, speed 25 and trace speed 100.
        GeneralSettings settings{1, 25, 100};
        OptionsDialog dialog(settings);
        QCOMPARE(dialog.objectName(), QStringLiteral("Form7"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("ZEKオプション"));
        QCOMPARE(Control<QLabel>(dialog, "LabelSpeed1")->text(),
                 QStringLiteral("ぬぺの落下スピード"));
        // The bar covers 0..100 with a page of 10, which the keyboard test relies on.
        auto* speed = Control<QScrollBar>(dialog, "HScrollSpeed");
        QCOMPARE(speed->value(), 25);
        QCOMPARE(speed->minimum(), 0);
        QCOMPARE(speed->maximum(), 100);
        QCOMPARE(speed->pageStep(), 10);
        QCOMPARE(Control<QLabel>(dialog, "LabelSpeed2")->text(), QStringLiteral("25"));
        QVERIFY(speed->isEnabled());
        // The trace speed and the record-save choice are shown but cannot be changed.
        QCOMPARE(Control<QScrollBar>(dialog, "HScrollTrSpeed")->value(), 100);
        QCOMPARE(Control<QLabel>(dialog, "LabelTrSpeed2")->text(), QStringLiteral("100"));
        QVERIFY(!Control<QScrollBar>(dialog, "HScrollTrSpeed")->isEnabled());
        QVERIFY(!Control<QLabel>(dialog, "LabelTrSpeed1")->isEnabled());
        QCOMPARE(Control<QGroupBox>(dialog, "FramePFSave")->title(),
                 QStringLiteral("ぬぺ譜セーブ"));
        QVERIFY(!Control<QGroupBox>(dialog, "FramePFSave")->isEnabled());
        // There are four save options. Only the stored choice, 1, is checked, and none can be
        // changed.
        const QStringList captions{"毎回する", "そのつど選択", "成功の時だけ", "しない"};
        for (int i = 0; i < 4; ++i) {
            auto* option =
                Control<QRadioButton>(dialog, qPrintable(zeka::ControlName("OptionPFSave", i)));
            QCOMPARE(option->text(), captions[i]);
            QCOMPARE(option->isChecked(), i == 1);
            QVERIFY(!option->isEnabled());
        }
        QCOMPARE(Control<QPushButton>(dialog, "Command1")->text(), QStringLiteral("OK"));
        QCOMPARE(Control<QPushButton>(dialog, "Command2")->text(), QStringLiteral("ｷｬﾝｾﾙ"));
    }

    // A page down from 10 lands on 0 and the label follows. Cancel must still leave every stored
    // value as it was. A second dialog then sets 0 and presses OK, which changes only the fall
    // speed.
    void OkStoresAndCancelDoesNot() {
        GeneralSettings settings{3, 10, 100};
        {
            OptionsDialog dialog(settings);
            auto* speed = Control<QScrollBar>(dialog, "HScrollSpeed");
            speed->triggerAction(QAbstractSlider::SliderPageStepSub);
            QCOMPARE(Control<QLabel>(dialog, "LabelSpeed2")->text(), QStringLiteral("0"));
            Control<QPushButton>(dialog, "Command2")->click();
            QCOMPARE(dialog.result(), int{QDialog::Rejected});
        }
        QCOMPARE(settings, (GeneralSettings{3, 10, 100}));
        {
            OptionsDialog dialog(settings);
            Control<QScrollBar>(dialog, "HScrollSpeed")->setValue(0);
            Control<QPushButton>(dialog, "Command1")->click();
            QCOMPARE(dialog.result(), int{QDialog::Accepted});
        }
        QCOMPARE(settings, (GeneralSettings{3, 0, 100}));
    }

    void FallSpeedTakesTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        // Starting from 25: the arrows move by 1, giving 26 and 24. Page Up subtracts a page,
        // giving 15, and Page Down adds one, giving 35. Home and End jump to 0 and 100.
        QTest::newRow("right") << int{Qt::Key_Right} << 26;
        QTest::newRow("left") << int{Qt::Key_Left} << 24;
        QTest::newRow("page up") << int{Qt::Key_PageUp} << 15;
        QTest::newRow("page down") << int{Qt::Key_PageDown} << 35;
        QTest::newRow("home") << int{Qt::Key_Home} << 0;
        QTest::newRow("end") << int{Qt::Key_End} << 100;
    }
    void FallSpeedTakesTheKeyboard() {
        QFETCH(int, key);
        QFETCH(int, expected);
        GeneralSettings settings{3, 25, 100};
        OptionsDialog dialog(settings);
        // The dialog is shown and waits to become active so that the key clicks reach it. The tab
        // loop gives up after four presses, so a focus chain that misses the bar fails on the
        // check below.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* speed = Control<QScrollBar>(dialog, "HScrollSpeed");
        // Tab from the buttons comes round to the speed bar (the trace speed and the
        // record-save choice are disabled and passed over).
        for (int i = 0; i < 4 && dialog.focusWidget() != speed; ++i)
            QTest::keyClick(dialog.windowHandle(), Qt::Key_Tab);
        QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(speed));
        // A frame in the highlight colour shows where the keys go.
        QCOMPARE(speed->grab().toImage().pixelColor(0, speed->height() / 2),
                 speed->palette().color(QPalette::Highlight));
        QTest::keyClick(dialog.windowHandle(), static_cast<Qt::Key>(key));
        QCOMPARE(speed->value(), expected);
        QCOMPARE(Control<QLabel>(dialog, "LabelSpeed2")->text(), QString::number(expected));
        // Enter still presses OK, which stores the value set with the keys.
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int{QDialog::Accepted});
        QCOMPARE(settings.HScrollSpeed, expected);
    }

    // Choice 7 is outside 0..3, so no option is checked, and OK writes 7 back unchanged. The
    // speeds are clamped: 140 becomes 100 and -3 becomes 0.
    void OutOfRangeValuesComeIntoRange() {
        // From a settings file written elsewhere: no option is selected and OK keeps the
        // choice; the speeds are clamped.
        GeneralSettings settings{7, 140, -3};
        OptionsDialog dialog(settings);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!Control<QRadioButton>(dialog, qPrintable(zeka::ControlName("OptionPFSave", i)))
                         ->isChecked());
        }
        QCOMPARE(Control<QLabel>(dialog, "LabelSpeed2")->text(), QStringLiteral("100"));
        Control<QPushButton>(dialog, "Command1")->click();
        QCOMPARE(settings, (GeneralSettings{7, 100, 0}));
    }

    void OptionCommandOpensTheDialogModally() {
        zeka::test::Editor editor;
        // Only mnuOption is exercised here. mnuTest is passed in because ConnectPlayCommands wires
        // both actions.
        zeka::ConnectPlayCommands(
            editor.Window->Action(QStringLiteral("mnuTest")),
            editor.Window->Action(QStringLiteral("mnuOption")), *editor.Window,
            [&] { return editor.Window->Heading(); }, editor.State, editor.Prompts);
        QCOMPARE(editor.Window->Action(QStringLiteral("mnuOption"))->shortcut(),
                 QKeySequence(Qt::SHIFT | Qt::Key_F6));
        editor.State.Settings.General.HScrollSpeed = 10;
        // WhenModal runs the handler once the modal dialog is open. The handler sets 42 and
        // presses OK.
        zeka::test::WhenModal([](QDialog* dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("Form7"));
            dialog->findChild<QScrollBar*>(QStringLiteral("HScrollSpeed"))->setValue(42);
            dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        });
        editor.Window->Action(QStringLiteral("mnuOption"))->trigger();
        // The check right after trigger relies on the dialog having been shown modally and closed
        // within the trigger call.
        QCOMPARE(editor.State.Settings.General.HScrollSpeed, 42);
    }
};

// QTEST_MAIN supplies main and runs the slots. The moc include is needed for the Q_OBJECT class in
// this file.
QTEST_MAIN(OptionsDialogTest)
#include "optionsdialog_test.moc"

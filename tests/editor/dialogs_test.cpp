// The picker Form6 and the clear-condition dialog Form2.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>
#include <memory>

#include "editor/dialogs/cleardialog.h"
#include "editor/dialogs/pickerdialog.h"
#include "fakeprompts.h"
#include "ui/pictures/pictures.h"

using zeka::ControlName;
using zeka::QuestHelpText;

namespace {

// Aborts the whole run with qFatal when a control is missing, so callers never see null.
template <typename T>
T* Find(QWidget* dialog, const QString& name) {
    T* child = dialog->findChild<T*>(name);
    if (child == nullptr)
        qFatal("no control %s", qPrintable(name));
    return child;
}

// Clearing first and then typing key by key lets the box's input handling see each character as a
// user would type it.
void Type(QWidget* dialog, const QString& boxName, const QString& text) {
    auto* box = Find<QLineEdit>(dialog, boxName);
    box->clear();
    QTest::keyClicks(box, text);
}

}  // namespace

class DialogsTest : public QObject {
    Q_OBJECT
  private slots:
    // Columns: what is typed, what the box then shows, the bar value, and what OK returns; 250
    // clamps to 100, 0 to 1, letters are dropped, and an empty box leaves the bar and the pick at
    // the starting 7.
    void PickerClampsAndTakesOnlyDigits_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("picked");
        QTest::newRow("250") << "250"
                             << "100" << 100 << 100;
        QTest::newRow("0 moves the bar to 1") << "0"
                                              << "1" << 1 << 1;
        QTest::newRow("letters discarded") << "4a2x"
                                           << "42" << 42 << 42;
        QTest::newRow("empty box keeps the current problem") << ""
                                                             << "" << 7 << 7;
    }
    void PickerClampsAndTakesOnlyDigits() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, bar);
        QFETCH(int, picked);
        zeka::AppState state;
        // The starting problem fills the box and the bar before anything is typed.
        state.CurrentProblem = 7;
        zeka::test::FakePrompts prompts;
        zeka::PickerDialog picker(state, prompts);
        QCOMPARE(Find<QLineEdit>(&picker, "Text1")->text(), QStringLiteral("7"));
        QCOMPARE(Find<QScrollBar>(&picker, "HScroll1")->value(), 7);
        Type(&picker, "Text1", typed);
        QCOMPARE(Find<QLineEdit>(&picker, "Text1")->text(), shown);
        QCOMPARE(Find<QScrollBar>(&picker, "HScroll1")->value(), bar);
        // Command1 is OK, which records the pick.
        Find<QPushButton>(&picker, "Command1")->click();
        QCOMPARE(picker.PickedProblem(), picked);
    }

    // Enter presses the button that has the focus; from a text box it presses OK.
    void EnterPressesTheFocusedButton_data() {
        QTest::addColumn<bool>("picker");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("result");
        for (const bool picker : {true, false}) {
            const QString box = picker ? QStringLiteral("Text1") : QStringLiteral("TextSetNum");
            const char* name = picker ? "picker" : "clear condition";
            QTest::addRow("%s, ｷｬﾝｾﾙ focused", name)
                << picker << QStringLiteral("Command2") << int(QDialog::Rejected);
            QTest::addRow("%s, OK focused", name)
                << picker << QStringLiteral("Command1") << int(QDialog::Accepted);
            QTest::addRow("%s, number box focused", name)
                << picker << box << int(QDialog::Accepted);
        }
    }
    void EnterPressesTheFocusedButton() {
        QFETCH(bool, picker);
        QFETCH(QString, focused);
        QFETCH(int, result);
        zeka::AppState state;
        state.CurrentProblem = 7;
        zeka::test::FakePrompts prompts;
        // Held as QDialog so one code path drives either dialog.
        std::unique_ptr<QDialog> dialog;
        if (picker)
            dialog = std::make_unique<zeka::PickerDialog>(state, prompts);
        else
            dialog = std::make_unique<zeka::ClearConditionDialog>(state, prompts);
        dialog->show();
        QWidget* target = Find<QWidget>(dialog.get(), focused);
        target->setFocus(Qt::TabFocusReason);
        // Return goes to the focused widget itself, not to the dialog.
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(dialog->result(), result);
        if (picker) {
            // An accepted picker returns the starting problem 7; a rejected one answers -1.
            const int picked = static_cast<zeka::PickerDialog&>(*dialog).PickedProblem();
            QCOMPARE(picked, result == QDialog::Accepted ? 7 : -1);
        }
    }

    void PickerCancelAnswersMinusOne() {
        zeka::AppState state;
        zeka::test::FakePrompts prompts;
        zeka::PickerDialog picker(state, prompts);
        Type(&picker, "Text1", "5");
        // Escape rejects the dialog even after a number was typed.
        QTest::keyClick(&picker, Qt::Key_Escape);
        QCOMPARE(picker.PickedProblem(), -1);
    }

    // Kind, typed number, checked colour boxes, chosen colour option (-1 none), the
    // loaded QuestCol; expected stored number and QuestCol.
    void ClearConditionOkStores_data() {
        // Expected codes are consistent with each checked box c adding bit c and option c storing
        // c + 1: boxes 0 and 5 give 1 + 32 = 33, option 3 gives 4, and no choice gives red, 1.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("checks");
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("loadedCol");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("col");
        QTest::newRow("kind 0, 7 -> 8") << 0 << "7" << QList<int>{} << -1 << 0 << 8 << 0;
        QTest::newRow("kind 0, 255 -> 254") << 0 << "255" << QList<int>{} << -1 << 0 << 254 << 0;
        QTest::newRow("kind 3, 25 -> 20") << 3 << "25" << QList<int>{} << -1 << 2 << 20 << 2;
        QTest::newRow("kind 3, 0 stays") << 3 << "0" << QList<int>{} << -1 << 0 << 0 << 0;
        QTest::newRow("kind 2, 3 -> 4") << 2 << "3" << QList<int>{} << -1 << 0 << 4 << 0;
        QTest::newRow("kind 10, 20 -> 19") << 10 << "20" << QList<int>{} << -1 << 0 << 19 << 0;
        QTest::newRow("kind 1, no colour -> red") << 1 << "" << QList<int>{} << -1 << 0 << 12 << 1;
        QTest::newRow("kind 1, red and garbage")
            << 1 << "" << QList<int>{0, 5} << -1 << 0 << 12 << 33;
        QTest::newRow("kind 7, no option -> red") << 7 << "8" << QList<int>{} << -1 << 0 << 8 << 1;
        QTest::newRow("kind 9, green") << 9 << "80" << QList<int>{} << 3 << 0 << 76 << 4;
    }
    void ClearConditionOkStores() {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QList<int>, checks);
        QFETCH(int, option);
        QFETCH(int, loadedCol);
        QFETCH(int, number);
        QFETCH(int, col);
        zeka::AppState state;
        // Fills the problem set so Current() refers to a real problem.
        zeka::InitProblemSet(state.Problems);
        // A loaded number of 12 shows that kinds whose number box is disabled keep the stored
        // number.
        state.Current().QuestNum = 12;
        state.Current().QuestCol = static_cast<std::int16_t>(loadedCol);
        zeka::test::FakePrompts prompts;
        zeka::ClearConditionDialog dialog(state, prompts);
        Find<QRadioButton>(&dialog, ControlName("OptionSetQuest", kind))->click();
        // An empty entry types nothing, leaving the loaded number in the box.
        if (!typed.isEmpty())
            Type(&dialog, "TextSetNum", typed);
        for (int c : checks)
            Find<QCheckBox>(&dialog, ControlName("CheckSetCol", c))->click();
        if (option >= 0)
            Find<QRadioButton>(&dialog, ControlName("OptionSetCol", option))->click();
        Find<QPushButton>(&dialog, "Command1")->click();
        QCOMPARE(state.Current().QuestType, zeka::KindFromCode(kind));
        QCOMPARE(state.Current().QuestNum, std::int16_t(number));
        QCOMPARE(state.Current().QuestCol, std::int16_t(col));
    }

    // For each kind: whether the number controls, the colour label, the colour check boxes and the
    // colour options are enabled.
    void ClearConditionEnablingAndHelpFollowTheKind_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("number");
        QTest::addColumn<bool>("colourLabel");
        QTest::addColumn<bool>("checks");
        QTest::addColumn<bool>("options");
        QTest::newRow("1") << 1 << false << true << true << false;
        QTest::newRow("6") << 6 << false << false << false << false;
        QTest::newRow("7") << 7 << true << true << false << true;
        QTest::newRow("9") << 9 << true << true << false << true;
        QTest::newRow("3") << 3 << true << false << false << false;
    }
    void ClearConditionEnablingAndHelpFollowTheKind() {
        QFETCH(int, kind);
        QFETCH(bool, number);
        QFETCH(bool, colourLabel);
        QFETCH(bool, checks);
        QFETCH(bool, options);
        zeka::AppState state;
        zeka::InitProblemSet(state.Problems);
        zeka::test::FakePrompts prompts;
        zeka::ClearConditionDialog dialog(state, prompts);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("クリア条件の設定"));
        Find<QRadioButton>(&dialog, ControlName("OptionSetQuest", kind))->click();
        QCOMPARE(Find<QLineEdit>(&dialog, "TextSetNum")->isEnabled(), number);
        QCOMPARE(Find<QScrollBar>(&dialog, "VScrollSetNum")->isEnabled(), number);
        QCOMPARE(Find<QLabel>(&dialog, "LabelSetNum")->isEnabled(), number);
        QCOMPARE(Find<QLabel>(&dialog, "LabelSetCol")->isEnabled(), colourLabel);
        // Six colour check boxes and six colour options, all enabled or disabled together.
        for (int c = 0; c < 6; ++c) {
            QCOMPARE(Find<QCheckBox>(&dialog, ControlName("CheckSetCol", c))->isEnabled(), checks);
            QCOMPARE(Find<QRadioButton>(&dialog, ControlName("OptionSetCol", c))->isEnabled(),
                     options);
        }
        // The help label shows QuestHelpText for the chosen kind.
        QCOMPARE(Find<QLabel>(&dialog, "LabelHelp")->text(),
                 QString::fromStdString(QuestHelpText(kind)));
    }

    void ClearConditionLoadsColoursAndMirrorsTheNumber() {
        zeka::AppState state;
        zeka::InitProblemSet(state.Problems);
        zeka::Problem& problem = state.Current();
        problem.QuestType = zeka::QuestKind::Chains;
        problem.QuestCol = 5;  // left by a former kind-1 mask: reads as colour number 5
        problem.QuestNum = 40;
        zeka::test::FakePrompts prompts;
        {
            zeka::ClearConditionDialog dialog(state, prompts);
            QVERIFY(Find<QRadioButton>(&dialog, "OptionSetQuest_3")->isChecked());
            // Colour number 5 selects the option at index 4.
            QVERIFY(Find<QRadioButton>(&dialog, "OptionSetCol_4")->isChecked());
            QCOMPARE(Find<QScrollBar>(&dialog, "VScrollSetNum")->value(), 40);
            // Typing 300 clamps the box to 255.
            Type(&dialog, "TextSetNum", "300");
            QCOMPARE(Find<QLineEdit>(&dialog, "TextSetNum")->text(), QStringLiteral("255"));
            // Cancel after changing the kind changes nothing.
            Find<QRadioButton>(&dialog, "OptionSetQuest_0")->click();
            Find<QPushButton>(&dialog, "Command2")->click();
        }
        // Neither the kind change nor the typed 300 reached the problem.
        QCOMPARE(problem.QuestType, zeka::QuestKind::Chains);
        QCOMPARE(problem.QuestNum, std::int16_t{40});

        problem.QuestType = zeka::QuestKind::EraseColours;
        problem.QuestCol = 7;
        // For the colour-erasing kind, QuestCol 7 is read as a mask of bits 0, 1 and 2, so boxes 0
        // and 2 are checked, box 3 is not, and no option is chosen.
        zeka::ClearConditionDialog masks(state, prompts);
        QVERIFY(Find<QCheckBox>(&masks, "CheckSetCol_0")->isChecked());
        QVERIFY(Find<QCheckBox>(&masks, "CheckSetCol_2")->isChecked());
        QVERIFY(!Find<QCheckBox>(&masks, "CheckSetCol_3")->isChecked());
        for (int c = 0; c < 6; ++c) {
            QVERIFY(!Find<QRadioButton>(&masks, ControlName("OptionSetCol", c))->isChecked());
        }
    }
};

// QTEST_MAIN creates the application object the dialogs need before running the slots.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"

/*
 * Tests the rules dialog: frame, captions and the two-column layout of the preset options. It also
 * checks that opening shows the given RuleSet with no preset selected, and that Copy replaces
 * every control with the chosen preset. Rules are written back only on OK. Shown reads all
 * controls back into a RuleSet, so a test can compare what is on screen with a RuleSet in one
 * step. Cancel, Escape, an empty or out-of-range next-view box and a Line14 value no option offers
 * are each checked for what gets stored.
 */
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "core/rulepresets.h"
#include "dialogtest.h"
#include "editor/dialogs/rulesdialog.h"
#include "ui/dialogframe.h"

using namespace zeka;
using zeka::test::Child;
using zeka::test::Click;

namespace {

// Listed in the same order as the RuleSet members in Shown; adding a flag means adding it to both
// lists at the same index.
constexpr const char* kChecks[] = {"CheckOver",      "CheckInvErase", "CheckFloat", "CheckBatanQ",
                                   "CheckNextLimit", "CheckInvCount", "CheckQTurn"};

// Like Colour in the random dialog test, fails the run with the missing name instead of returning
// null.
QRadioButton& Option(const QWidget& dialog, const char* array, int index) {
    const QString name = ControlName(QString::fromLatin1(array), index);
    auto* option = dialog.findChild<QRadioButton*>(name);
    if (option == nullptr)
        qFatal("no option %s", qPrintable(name));
    return *option;
}

// What the dialog's controls show, read back as a rule set.
RuleSet Shown(const QWidget& dialog) {
    RuleSet shown;
    bool* members[] = {&shown.Over,      &shown.InvErase, &shown.Float, &shown.BatanQ,
                       &shown.NextLimit, &shown.InvCount, &shown.QTurn};
    for (int i = 0; i < 7; ++i)
        *members[i] = Child<QCheckBox>(dialog, kChecks[i]).isChecked();
    shown.Line14 = static_cast<Line14Rule>(-1);  // no option selected
    // Whichever option is ticked overwrites the -1; with none ticked the value differs from all
    // three real options.
    for (int i = 0; i < 3; ++i) {
        if (Option(dialog, "OptionLine14", i).isChecked())
            shown.Line14 = static_cast<Line14Rule>(i);
    }
    // toInt gives 0 for empty or non-numeric text, so an empty box reads back as NextView 0.
    shown.NextView =
        static_cast<std::int16_t>(Child<QLineEdit>(dialog, "TextSetNextView").text().toInt());
    return shown;
}

// Rules unlike every preset: B rule 2 with its flags turned around.
RuleSet Unusual() {
    // NextView 3 lies inside the bar's range, so opening shows it unchanged.
    return {.Over = false,
            .InvErase = false,
            .Float = false,
            .BatanQ = false,
            .NextLimit = true,
            .InvCount = false,
            .Line14 = Line14Rule::Keep,
            .QTurn = true,
            .NextView = 3};
}

}  // namespace

class RulesDialogTest : public QObject {
    Q_OBJECT

  private slots:
    // Captions are checked before show; positions only after show, once the layout has placed the
    // options.
    void FrameCaptionsAndPresetLayout() {
        RuleSet rules;
        RulesDialog dialog(rules);
        test::VerifyDialogFrame(dialog, "Form4", QStringLiteral("ルールの設定"));
        QCOMPARE(
            Child<QCheckBox>(dialog, "CheckBatanQ").text(),
            QStringLiteral("条件を達成しても次にぬぺが落ちてこられない場合ばたんきゅ～とする"));
        QCOMPARE(Child<QGroupBox>(dialog, "FrameLine14").title(), QStringLiteral("14段目の扱い"));
        QCOMPARE(Option(dialog, "OptionLine14", 2).text(), QStringLiteral("残す"));
        QCOMPARE(Child<QLabel>(dialog, "LabelSetNextView1").text(),
                 QStringLiteral("ランダムＮＥＸＴぬぺの表示"));
        QCOMPARE(Child<QLabel>(dialog, "LabelSetNextView2").text(), QStringLiteral("手 先まで"));
        QCOMPARE(Child<QPushButton>(dialog, "Command3").text(), QStringLiteral("ルールを コピー"));
        QCOMPARE(Child<QGroupBox>(dialog, "FrameRuleSel").title(),
                 QStringLiteral("コピーするルール"));
        QCOMPARE(Option(dialog, "OptionRuleSel", 7).text(), QStringLiteral("Ｅルール"));

        // Two columns: 8, 5, 6, 7 on the left and 0 to 4 on the right, top to bottom.
        dialog.show();
        // pos() is relative to the parent, so comparing x and y is only meaningful within the
        // shared group box.
        const auto place = [&](int index) { return Option(dialog, "OptionRuleSel", index).pos(); };
        const int left = place(8).x();
        const int right = place(0).x();
        QVERIFY(left < right);
        const int leftColumn[] = {8, 5, 6, 7};
        const int rightColumn[] = {0, 1, 2, 3, 4};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(place(leftColumn[i]).x(), left);
            if (i > 0)
                QVERIFY(place(leftColumn[i - 1]).y() < place(leftColumn[i]).y());
        }
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(place(rightColumn[i]).x(), right);
            if (i > 0)
                QVERIFY(place(rightColumn[i - 1]).y() < place(rightColumn[i]).y());
        }
        // The columns start level: option 8 is on the same row as option 0.
        QCOMPARE(place(8).y(), place(0).y());
    }

    // No preset option is ticked on opening, so Copy has nothing to copy until the user picks one.
    void OpeningShowsTheRulesAndNoPreset() {
        RuleSet rules = Unusual();
        RulesDialog dialog(rules);
        QVERIFY(Shown(dialog) == rules);
        QCOMPARE(Child<QScrollBar>(dialog, "VScrollSetNextView").value(), 3);
        for (int i = 0; i < kRulePresetCount; ++i)
            QVERIFY(!Option(dialog, "OptionRuleSel", i).isChecked());
    }

    // With no preset picked, Copy leaves the hand-made change to CheckOver, and OK stores exactly
    // what is shown.
    void CopyWithoutPresetChangesNothing() {
        RuleSet rules = Unusual();
        RulesDialog dialog(rules);
        dialog.show();
        test::Tick(Child<QCheckBox>(dialog, "CheckOver"));
        const RuleSet handMade = Shown(dialog);
        QCOMPARE(handMade.Over, true);
        Click(dialog, "Command3");
        QVERIFY(Shown(dialog) == handMade);
        Click(dialog, "Command1");
        QVERIFY(rules == handMade);
    }

    // Ticking an option and copying only change the controls; the RuleSet changes at OK, given
    // here by Return inside a check box.
    void CopiedPresetSevenIsStoredByOk() {
        RuleSet rules = Unusual();
        RulesDialog dialog(rules);
        dialog.show();
        test::Tick(Option(dialog, "OptionRuleSel", 7));
        QVERIFY(rules == Unusual());  // selecting alone changes nothing
        Click(dialog, "Command3");
        QVERIFY(rules == Unusual());  // neither does copying
        QTest::keyClick(&Child<QCheckBox>(dialog, "CheckQTurn"), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const RuleSet expected{.Over = false,
                               .InvErase = false,
                               .Float = false,
                               .BatanQ = false,
                               .NextLimit = false,
                               .InvCount = true,
                               .Line14 = Line14Rule::Erase,
                               .QTurn = true,
                               .NextView = 9};
        QVERIFY(rules == expected);
    }

    // Every check box is turned around and a different Line14 option is picked first, so a preset
    // that failed to set a control would leave it wrong; for a preset with option 2, (2 + 1) % 3
    // ticks option 0.
    void EveryPresetReplacesEveryControl() {
        for (int i = 0; i < kRulePresetCount; ++i) {
            RuleSet rules;
            RulesDialog dialog(rules);
            dialog.show();
            // Hand-made changes first: every check box turned around, another option.
            for (const char* name : kChecks)
                test::Tick(Child<QCheckBox>(dialog, name));
            test::Tick(Option(dialog, "OptionLine14",
                              (static_cast<int>(RulePresetAt(i).Rules.Line14) + 1) % 3));
            test::Tick(Option(dialog, "OptionRuleSel", i));
            Click(dialog, "Command3");
            // The message names the preset index that failed.
            QVERIFY2(Shown(dialog) == RulePresetAt(i).Rules, qPrintable(QString::number(i)));
        }
    }

    // Copying preset 1 sets the next-view box to 1, yet Cancel leaves NextView at 3.
    void CancelAfterCopyLeavesTheRules() {
        RuleSet rules = Unusual();
        RulesDialog dialog(rules);
        dialog.show();
        test::Tick(Option(dialog, "OptionRuleSel", 1));
        Click(dialog, "Command3");
        QCOMPARE(Child<QLineEdit>(dialog, "TextSetNextView").text(), QStringLiteral("1"));
        Click(dialog, "Command2");
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(rules == Unusual());

        // Opened on rules still equal to Unusual, so the check after Escape covers both dialogs.
        RulesDialog byEscape(rules);
        byEscape.show();
        test::Tick(Child<QCheckBox>(byEscape, "CheckFloat"));
        QTest::keyClick(&Child<QCheckBox>(byEscape, "CheckFloat"), Qt::Key_Escape);
        QCOMPARE(byEscape.result(), int(QDialog::Rejected));
        QVERIFY(rules == Unusual());
    }

    // The dot is dropped, so 25 reaches the box and is cut to 16; the same cap turns 200 into 16
    // in the last test.
    void NextViewBoxIsBroughtIntoRange() {
        RuleSet rules = Unusual();
        RulesDialog dialog(rules);
        dialog.show();
        auto& box = Child<QLineEdit>(dialog, "TextSetNextView");
        box.setFocus();
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, QStringLiteral("2.5"));
        QCOMPARE(box.text(), QStringLiteral("16"));  // 25 typed, the corrected value shown
        QCOMPARE(Child<QScrollBar>(dialog, "VScrollSetNextView").value(), 16);
        Click(dialog, "Command1");
        QCOMPARE(rules.NextView, 16);
    }

    // clear() empties the box without key events; OK then keeps the stored 3 instead of reading 0.
    void EmptyNextViewBoxKeepsTheValue() {
        RuleSet rules = Unusual();
        RulesDialog dialog(rules);
        dialog.show();
        Child<QLineEdit>(dialog, "TextSetNextView").clear();
        Click(dialog, "Command1");
        QCOMPARE(rules.NextView, 3);
    }

    // An unknown Line14 leaves all three options unticked and passes through OK unchanged, while
    // an out-of-range NextView is corrected to 16 both on screen and when stored.
    void UnknownLine14FromAFileIsKept() {
        RuleSet rules;
        rules.Line14 = static_cast<Line14Rule>(3);  // a file may hold it; no option offers it
        rules.NextView = 200;
        RulesDialog dialog(rules);
        for (int i = 0; i < 3; ++i)
            QVERIFY(!Option(dialog, "OptionLine14", i).isChecked());
        QCOMPARE(Child<QScrollBar>(dialog, "VScrollSetNextView").value(), 16);
        dialog.show();
        Click(dialog, "Command1");
        QCOMPARE(rules.Line14, static_cast<Line14Rule>(3));
        QCOMPARE(rules.NextView, 16);
    }
};

QTEST_MAIN(RulesDialogTest)
#include "rulesdialog_test.moc"

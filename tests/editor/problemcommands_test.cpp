// Problem management through the picker Form6 and the reset questions.
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "core/problemfile.h"
#include "ui/clickablelabel.h"
#include "windowtest.h"

using zeka::MessageAnswer;
using zeka::test::Editor;
using zeka::test::WhenModal;

namespace {

// Answers the next picker with `text` typed into its box and OK (or cancel).
void AnswerPicker(const QString& text, bool ok = true, QString* caption = nullptr) {
    // The handler must be registered before the command that opens the modal picker, because the
    // command blocks until the picker closes; the lambda copies `text`, `ok` and the `caption`
    // pointer, so the caller's string has to outlive that command call.
    WhenModal([=](QDialog* picker) {
        if (caption != nullptr)
            *caption = picker->windowTitle();
        auto* box = picker->findChild<QLineEdit*>(QStringLiteral("Text1"));
        // Typing appends at the cursor, so any number already in the box is cleared first so that
        // `text` replaces it.
        box->clear();
        QTest::keyClicks(box, text);
        // Command1 accepts the typed number and Command2 cancels the picker.
        picker
            ->findChild<QPushButton*>(ok ? QStringLiteral("Command1") : QStringLiteral("Command2"))
            ->click();
    });
}

}  // namespace

// Each slot builds its own Editor, so no problem data or queued answer carries over from one slot
// to the next.
class ProblemCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    void LabelClickPicksTheProblem() {
        Editor editor;
        QString caption;
        AnswerPicker(QStringLiteral("42"), true, &caption);
        // A left click on the problem-number label opens the picker, which takes the answer queued
        // just above.
        QTest::mouseClick(editor.Window->Label(QStringLiteral("LabelQNum")), Qt::LeftButton);
        QCOMPARE(caption, QStringLiteral("もんだい選択"));
        QCOMPARE(editor.State.CurrentProblem, std::int16_t{42});
        QCOMPARE(editor.Text(QStringLiteral("LabelQNum")), QStringLiteral("もんだい 42"));
        // The problem scroll bar follows the picked problem, so its value is also 42.
        QCOMPARE(editor.Window->findChild<QScrollBar*>(QStringLiteral("HScrollQSel"))->value(), 42);

        // A cancelled picker leaves the current problem at 42.
        AnswerPicker(QStringLiteral("7"), false);
        editor.Window->SelectProblemCommand();
        QCOMPARE(editor.State.CurrentProblem, std::int16_t{42});
    }

    // CopyTo writes the current problem into the picked slot (9); CopyFrom reads the picked slot
    // (20) into the current problem and refreshes its labels.
    void CopyToAndFrom() {
        Editor editor;
        editor.State.Current().Best = 11;
        AnswerPicker(QStringLiteral("9"));
        editor.Window->CopyToCommand();
        QCOMPARE(editor.State.Problems[9].Best, std::int16_t{11});

        editor.State.Problems[20].Best = 20;
        AnswerPicker(QStringLiteral("20"));
        editor.Window->CopyFromCommand();
        QCOMPARE(editor.State.Current().Best, std::int16_t{20});
        QCOMPARE(editor.Text(QStringLiteral("LabelBest")), QStringLiteral("最短 20手"));
    }

    void ExchangeLeavesItsQuestValuesInSlotZero() {
        Editor editor;
        editor.Window->findChild<QScrollBar*>(QStringLiteral("HScrollQSel"))->setValue(3);
        zeka::Problem& three = editor.State.Problems[3];
        three.QuestType = zeka::QuestKind::Chains;
        three.QuestCol = 5;
        three.QuestNum = 9;
        three.Best = 30;
        editor.State.Problems[5].Best = 50;
        // Copies are taken before the exchange so that the swapped slots can be compared with
        // their values from before it.
        const zeka::Problem formerThree = three;
        const zeka::Problem formerFive = editor.State.Problems[5];

        QString caption;
        AnswerPicker(QStringLiteral("5"), true, &caption);
        editor.Window->ExchangeCommand();
        QCOMPARE(caption, QStringLiteral("もんだい交換"));
        QVERIFY(editor.State.Problems[3] == formerFive);
        QVERIFY(editor.State.Problems[5] == formerThree);
        QCOMPARE(editor.Text(QStringLiteral("LabelBest")), QStringLiteral("最短 50手"));
        // After the exchange, slot 0 holds QuestCol 5 and QuestNum 9 from the former problem 3,
        // but its QuestType and Best are the blank values EraseAll and 255.
        QCOMPARE(editor.State.Problems[0].QuestCol, std::int16_t{5});
        QCOMPARE(editor.State.Problems[0].QuestNum, std::int16_t{9});
        QCOMPARE(editor.State.Problems[0].QuestType, zeka::QuestKind::EraseAll);
        QCOMPARE(editor.State.Problems[0].Best, std::int16_t{255});

        // Resetting this problem copies those values along.
        editor.Window->InitProblemCommand();
        QCOMPARE(editor.Prompts.Messages.back().Text,
                 QStringLiteral("もんだい 3 のデータを初期化します。"));
        QCOMPARE(editor.Prompts.Messages.back().Caption, QStringLiteral("この問題の初期化"));
        QCOMPARE(editor.State.Problems[3].QuestNum, std::int16_t{9});
        QCOMPARE(editor.Text(QStringLiteral("LabelQuest")), QStringLiteral("ぬぺすべて消すべし"));
        QCOMPARE(editor.Text(QStringLiteral("LabelBest")), QStringLiteral("最短255手"));
    }

    // A Cancel answer to the reset question leaves the problem as it was, here Best 4.
    void ResetThisProblemCancelKeepsIt() {
        Editor editor;
        editor.State.Current().Best = 4;
        editor.Prompts.MessageAnswers = {MessageAnswer::Cancel};
        editor.Window->Action(QStringLiteral("mnuInitQ"))->trigger();
        QCOMPARE(editor.State.Current().Best, std::int16_t{4});
    }

    void ResetAllAfterAReadOnlyLoad() {
        Editor editor;
        zeka::ProblemSet set;
        zeka::InitProblemSet(set);
        set[37].Best = 12;
        zeka::RuleSet rules;
        rules.NextView = 5;
        const QString path = editor.Path(QStringLiteral("sample.ZEQ"));
        // The writer is expected to return a false value here, which the test takes as no error.
        QVERIFY(!zeka::WriteProblemFile(path.toStdString(), rules, set));
        editor.Window->findChild<QScrollBar*>(QStringLiteral("HScrollQSel"))->setValue(37);
        // The second argument makes the fake prompt choose the file in read-only mode.
        editor.Prompts.ChooseFile(path, true);
        editor.Window->LoadFileCommand();
        QVERIFY(editor.State.ReadOnly);

        // A Cancel answer to the reset-all question keeps both the loaded set and the read-only
        // mode.
        editor.Prompts.MessageAnswers = {MessageAnswer::Cancel};
        editor.Window->ToolbarButton(2)->trigger();
        QCOMPARE(editor.Prompts.Messages.back().Text,
                 QStringLiteral("全部のもんだいデータを初期化します。"));
        QCOMPARE(editor.Prompts.Messages.back().Caption, QStringLiteral("全問題の初期化"));
        QVERIFY(editor.State.ReadOnly);

        // With the one queued answer used up, this second trigger is expected to go ahead with the
        // reset.
        editor.Window->ToolbarButton(2)->trigger();
        QCOMPARE(editor.Window->windowTitle(), QStringLiteral("まっさら - ZEKA"));
        QVERIFY(editor.State.FilePath.empty());
        QVERIFY(!editor.State.ReadOnly);
        QVERIFY(!editor.Window->Action(QStringLiteral("mnuReadOnly"))->isChecked());
        QVERIFY(editor.Window->Action(QStringLiteral("mnuEditItem"))->isEnabled());
        QVERIFY(!editor.Window->Action(QStringLiteral("mnuTrace"))->isEnabled());
        // The reset keeps the current problem at 37 and the file's rules (NextView 5), but puts
        // Best back to 255 and leaves the set without a file path.
        QCOMPARE(editor.State.CurrentProblem, std::int16_t{37});
        QCOMPARE(editor.Text(QStringLiteral("LabelBest")), QStringLiteral("最短255手"));
        QCOMPARE(editor.State.Rules.NextView, std::int16_t{5});
    }
};

// QTEST_MAIN creates the application and runs every private slot in turn, and the moc include is
// needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ProblemCommandsTest)
#include "problemcommands_test.moc"

// The solve commands as the main window offers them: Ctrl+F from the field, the toolbar
// key "Solve", the whole-set check, in read-only mode too; none changes the problem set.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "core/problemfile.h"
#include "solvetest.h"
#include "solvewindows/solvecommands.h"
#include "windowtest.h"

namespace zeka::test {

namespace {

// Holds an editor with problem 1 (OnlyOneWay) and problem 2 (Unreachable) whose solve and check
// actions are wired up through ConnectSolveCommands. Selected records each problem number the
// check asked to make current.
struct Connected {
    Editor Ed;
    std::vector<int> Selected;

    Connected() {
        Ed.State.Problems[1] = OnlyOneWay();
        Ed.State.Problems[2] = Unreachable();
        Ed.Window->PutQuest();
        SolveCommandHooks hooks;
        hooks.Heading = [this] { return Ed.Window->Heading(); };
        // Records the number and then passes it on to the editor window, so the tests can check
        // both the request and State.CurrentProblem.
        hooks.Select = [this](int number) {
            Selected.push_back(number);
            Ed.Window->SelectProblem(number);
        };
        // Passes the window's answer back unchanged. The last test shows that it is false in
        // read-only mode.
        hooks.SetBest = [this](int best) { return Ed.Window->SetBest(best); };
        ConnectSolveCommands(Ed.Window->Action(QStringLiteral("mnuSolve")),
                             Ed.Window->Action(QStringLiteral("mnuCheckAll")), *Ed.Window, Ed.State,
                             Ed.Prompts, std::move(hooks));
    }
    // Encodes the rules and every problem. Comparing this before and after a command shows whether
    // anything in the set changed.
    std::string Bytes() const { return EncodeProblemFile(Ed.State.Rules, Ed.State.Problems); }
};

// Waits for the modal window `name`, lets `act` look at it once its work is done, closes it.
void WhenWindowDone(const QString& name, std::function<void(QDialog*)> act) {
    // The callback runs once the named modal window opens. It waits until CommandStop is disabled,
    // which means the search or check is over, and lets act inspect the window. reject() then
    // closes it so control returns to the code that opened it.
    WhenModal([name, act = std::move(act)](QDialog* dialog) {
        QCOMPARE(dialog->objectName(), name);
        auto* stop = dialog->findChild<QPushButton*>(QStringLiteral("CommandStop"));
        // Fails after 30 s rather than waiting forever.
        QVERIFY(QTest::qWaitFor([stop] { return !stop->isEnabled(); }, 30000));
        act(dialog);
        dialog->reject();
    });
}

}  // namespace

class SolveCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void CtrlFFromTheFieldOpensTheSolveWindowAndTypesNothing() {
        Connected c;
        c.Ed.Window->show();
        QVERIFY(QTest::qWaitForWindowActive(c.Ed.Window.get()));
        PictureSurface* field = c.Ed.Surface(QStringLiteral("PictureField"));
        field->setFocus();
        const std::string before = c.Bytes();
        // Stays -1 if the solve window never opened, so the comparison with 1 fails.
        int rows = -1;
        WhenWindowDone(QStringLiteral("FormSolve"), [&rows](QDialog* dialog) {
            rows = dialog->findChild<QTableWidget*>(QStringLiteral("GridSolutions"))->rowCount();
        });
        // Ctrl+F with the field focused must open the solve window. The byte comparison after it
        // shows that the key did not also type into the problem.
        QTest::keyClick(field, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(rows, 1);
        QCOMPARE(c.Bytes(), before);
    }

    void ToolbarSolveAndTheCheckWorkInReadOnlyModeAndChangeNothing() {
        Connected c;
        c.Ed.Window->Action(QStringLiteral("mnuReadOnly"))->trigger();
        QVERIFY(c.Ed.State.ReadOnly);
        const std::string before = c.Bytes();

        bool solved = false;
        WhenWindowDone(QStringLiteral("FormSolve"), [&solved](QDialog* dialog) {
            // Nothing may be written: 最短手数に設定 is not offered.
            QVERIFY(dialog->findChild<QPushButton*>(QStringLiteral("CommandSetBest"))->isHidden());
            solved = true;
        });
        // The solve button on the toolbar must stay enabled in read-only mode.
        QAction* button = c.Ed.Window->ToolbarButton(18);
        QVERIFY(button->isEnabled());
        button->trigger();
        QVERIFY(solved);

        int rows = -1;
        WhenWindowDone(QStringLiteral("FormCheck"), [&rows](QDialog* dialog) {
            auto* grid = dialog->findChild<QTableWidget*>(QStringLiteral("GridCheck"));
            rows = grid->rowCount();
            // A double-click on the second row (problem 2) makes it current.
            DoubleClickCell(grid, 1, 0);
        });
        c.Ed.Window->Action(QStringLiteral("mnuCheckAll"))->trigger();
        // One row for each of the set's two problems. The double-click inside the callback selects
        // problem 2 before the window closes.
        QCOMPARE(rows, 2);
        QCOMPARE(c.Selected, (std::vector<int>{2}));
        QCOMPARE(c.Ed.State.CurrentProblem, 2);
        QCOMPARE(c.Bytes(), before);
    }

    void SetBestIsOneUndoableStepAndNothingInReadOnlyMode() {
        Connected c;
        // TwoMoves needs 2 moves. Storing Best as 1 gives the set-best command a different value
        // to write.
        c.Ed.State.Problems[1] = TwoMoves();
        c.Ed.State.Problems[1].Best = 1;
        c.Ed.Window->PutQuest();
        auto* label = c.Ed.Window->findChild<QLabel*>(QStringLiteral("LabelBest"));
        const QString bestBefore = label->text();
        const std::string before = c.Bytes();
        // The size of the undo stack before the command, so the test can check that exactly one
        // step is added.
        const int steps = c.Ed.Window->History().Stack().count();
        auto setBest = [](QDialog* dialog) {
            auto* command = dialog->findChild<QPushButton*>(QStringLiteral("CommandSetBest"));
            QVERIFY(command->isVisible() && command->isEnabled());
            QTest::mouseClick(command, Qt::LeftButton);
        };
        WhenWindowDone(QStringLiteral("FormSolve"), setBest);
        c.Ed.Window->Action(QStringLiteral("mnuSolve"))->trigger();
        QCOMPARE(c.Ed.State.Problems[1].Best, 2);
        QVERIFY(label->text() != bestBefore);
        QVERIFY(label->text().contains(QLatin1Char('2')));
        QCOMPARE(c.Ed.Window->History().Stack().count(), steps + 1);
        // One undo restores Best, the encoded bytes and the label together.
        c.Ed.Window->Action(QStringLiteral("mnuUndo"))->trigger();
        QCOMPARE(c.Ed.State.Problems[1].Best, 1);
        QCOMPARE(c.Bytes(), before);
        QCOMPARE(label->text(), bestBefore);

        // Read-only: the window offers it, but nothing is written.
        c.Ed.Window->Action(QStringLiteral("mnuReadOnly"))->trigger();
        // In read-only mode SetBest returns false and the encoded set stays the same.
        QVERIFY(!c.Ed.Window->SetBest(2));
        QCOMPARE(c.Bytes(), before);
    }
};

}  // namespace zeka::test

QTEST_MAIN(zeka::test::SolveCommandsTest)
#include "solvecommands_test.moc"

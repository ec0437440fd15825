// The generator dialog: its run fills the chosen problems through the hooks, asks before
// replacing a problem, refuses what cannot be made, stops on 中止, opens a made problem
// on a double-click, and a run wired to the main window's history is one step.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include "core/management.h"
#include "generatorwindow/generatedialog.h"
#include "solver/solver.h"
#include "windowtest.h"

namespace zeka::test {

namespace {

// This bounds each QTRY wait for a whole run to finish at two minutes.
constexpr int kRunMs = 120000;

// A dialog over a fresh set, with hooks that record what they are given.
struct Fixture {
    AppState State;
    FakePrompts Prompts;
    // These count calls to the Begin and End hooks. A run should call each exactly once, and a run
    // that is declined or refused should call neither.
    int Begun = 0;
    int Ended = 0;
    // Problem numbers passed to Store, in call order.
    std::vector<int> Stored;
    // Problem numbers passed to Open, which records them instead of opening a window.
    std::vector<int> Opened;
    std::unique_ptr<GenerateDialog> Dialog;

    // The rules and a blank set are prepared before the dialog is built over State. Store also
    // writes into State.Problems, so later checks on the set see what was made. The hooks are
    // moved into the dialog last, after all of them are set.
    Fixture() {
        DefaultRules(State.Rules);
        InitProblemSet(State.Problems);
        GenerateHooks hooks;
        hooks.Begin = [this] { ++Begun; };
        hooks.End = [this] { ++Ended; };
        hooks.Store = [this](int number, const Problem& made) {
            Stored.push_back(number);
            State.Problems[number] = made;
        };
        hooks.Open = [this](QWidget&, int number) { Opened.push_back(number); };
        Dialog = std::make_unique<GenerateDialog>(State, Prompts, std::move(hooks));
    }
    template <typename T>
    T* Find(const char* name) const {
        // findChild returns nullptr for an unknown name. Callers dereference the result directly,
        // so a renamed control crashes the test at that point.
        return Dialog->findChild<T*>(QString::fromUtf8(name));
    }
    // Chains of `chains` links in `moves` moves, `count` problems from `first` on.
    void Choose(int chains, int moves, int first, int count) {
        // The combo index is set to the kind's code, which relies on the combo listing the kinds
        // in code order.
        Find<QComboBox>("ComboGenKind")->setCurrentIndex(KindCode(QuestKind::Chains));
        Find<QSpinBox>("SpinGenNum")->setValue(chains);
        Find<QSpinBox>("SpinGenMoves")->setValue(moves);
        Find<QSpinBox>("SpinGenFirst")->setValue(first);
        Find<QSpinBox>("SpinGenCount")->setValue(count);
    }
    // QTRY keeps processing events while it polls, so the run can progress and deliver its hooks
    // until Running turns false.
    void Run() {
        QTest::mouseClick(Find<QPushButton>("CommandGenerate"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!Dialog->Running(), kRunMs);
    }
};

}  // namespace

class GenerateDialogTest : public QObject {
    Q_OBJECT

  private slots:
    // A 2-chain in 2 moves into problems 5 and 6: one Begin and End pair covers both, no question
    // is asked because both slots are blank, and every other slot stays blank.
    void ARunFillsTheChosenProblemsAndListsThem() {
        Fixture f;
        f.Choose(2, 2, 5, 2);
        f.Run();
        QCOMPARE(f.Begun, 1);
        QCOMPARE(f.Ended, 1);
        QCOMPARE(f.Stored, std::vector<int>({5, 6}));
        QVERIFY(f.Prompts.Messages.empty());
        for (int number = kFirstProblem; number <= kLastProblem; ++number)
            QCOMPARE(IsBlankProblem(f.State.Problems[number]), number != 5 && number != 6);
        // Proved again by the solver, not by the dialog's word.
        for (int number : {5, 6}) {
            SolveOptions options;
            options.MaxMoves = 2;
            const SolveResult proof = Solve(f.State.Problems[number], f.State.Rules, options);
            QCOMPARE(proof.Status, SolveStatus::Solved);
            QCOMPARE(proof.Shortest, std::optional<int>(2));
            QCOMPARE(proof.Count, std::uint64_t{1});
        }
        // One row per made problem, showing the number, the condition text, the status, a positive
        // count in column 4, and a time ending in 秒.
        auto* grid = f.Find<QTableWidget>("GridGenerate");
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("5"));
        QCOMPARE(grid->item(1, 1)->text(), QStringLiteral(" 2連鎖すべし"));
        QCOMPARE(grid->item(1, 2)->text(), QStringLiteral("作成"));
        QVERIFY(grid->item(1, 4)->text().toULongLong() > 0);
        QVERIFY(grid->item(1, 5)->text().endsWith(QStringLiteral("秒")));
        QCOMPARE(f.Find<QLabel>("LabelGenProgress")->text(), QStringLiteral("2 問を作りました"));

        // Row 1 maps to problem 6, not to the row index, when it is opened.
        emit grid->cellDoubleClicked(1, 0);
        QCOMPARE(f.Opened, std::vector<int>({6}));
    }

    // Setting QuestType makes slot 3 non-blank, and the run targets slots 2 and 3. A No answer
    // means nothing begins and the problem stays as it was. A Yes answer then lets the run replace
    // both, and slot 3's Limit becomes the requested 2.
    void AProblemIsReplacedOnlyAfterYes() {
        Fixture f;
        f.State.Problems[3].QuestType = QuestKind::Chains;  // no longer blank
        const Problem before = f.State.Problems[3];
        f.Choose(2, 2, 2, 2);
        f.Prompts.MessageAnswers = {MessageAnswer::No};
        QTest::mouseClick(f.Find<QPushButton>("CommandGenerate"), Qt::LeftButton);
        QVERIFY(!f.Dialog->Running());
        QCOMPARE(f.Begun, 0);
        QCOMPARE(f.Prompts.Messages.size(), std::size_t{1});
        QCOMPARE(f.Prompts.Messages[0].Buttons, MessageButtons::YesNo);
        QVERIFY(f.Prompts.Messages[0].Text.contains(QStringLiteral("空ではありません")));
        QVERIFY(f.State.Problems[3] == before);

        f.Prompts.MessageAnswers = {MessageAnswer::Yes};
        f.Run();
        QCOMPARE(f.Stored, std::vector<int>({2, 3}));
        QCOMPARE(f.State.Problems[3].Limit, std::int16_t{2});
    }

    // DropCount with Unique left on is refused before anything starts. The message shows exactly
    // the refusal text.
    void ARefusedRequestSaysWhyAndRunsNothing() {
        Fixture f;
        f.Find<QComboBox>("ComboGenKind")->setCurrentIndex(KindCode(QuestKind::DropCount));
        QTest::mouseClick(f.Find<QPushButton>("CommandGenerate"), Qt::LeftButton);
        QVERIFY(!f.Dialog->Running());
        QCOMPARE(f.Begun, 0);
        QCOMPARE(f.Prompts.Messages.size(), std::size_t{1});
        QCOMPARE(f.Prompts.Messages[0].Text,
                 QString::fromStdString(RefusalMessage(GenerateRefusal::DropNeverUnique)));
    }

    // EraseColours enables the colour boxes and disables the number and single-colour controls.
    // Checking box 2 gives 0b101, so box 0 starts out checked. LeaveColourCount swaps which
    // controls are enabled, combo index 3 becomes condition colour 4, and the Use box and the
    // Unique box feed Colours[4] and Unique.
    void TheKindEnablesItsColourControls() {
        Fixture f;
        auto* kind = f.Find<QComboBox>("ComboGenKind");
        kind->setCurrentIndex(KindCode(QuestKind::EraseColours));
        QVERIFY(f.Find<QCheckBox>("CheckGenCol_5")->isEnabled());
        QVERIFY(!f.Find<QSpinBox>("SpinGenNum")->isEnabled());
        QVERIFY(!f.Find<QComboBox>("ComboGenColour")->isEnabled());
        f.Find<QCheckBox>("CheckGenCol_2")->setChecked(true);
        QCOMPARE(f.Dialog->Request().QuestCol, std::int16_t{0b101});
        kind->setCurrentIndex(KindCode(QuestKind::LeaveColourCount));
        QVERIFY(!f.Find<QCheckBox>("CheckGenCol_0")->isEnabled());
        QVERIFY(f.Find<QComboBox>("ComboGenColour")->isEnabled());
        f.Find<QComboBox>("ComboGenColour")->setCurrentIndex(3);
        f.Find<QCheckBox>("CheckGenUse_4")->setChecked(true);
        f.Find<QCheckBox>("CheckGenUnique")->setChecked(false);
        const GenerateRequest request = f.Dialog->Request();
        QCOMPARE(request.QuestCol, std::int16_t{4});
        QVERIFY(request.Colours[4]);
        QVERIFY(!request.Unique);
    }

    // The dialog must still be running after the click and the 50 ms wait. Stop must end the run
    // before the click returns, leaving one Cancelled row, one Begin and End pair, and nothing
    // stored.
    void StopEndsTheRunWithoutAProblem() {
        Fixture f;
        f.Choose(5, 5, 1, 3);
        f.Find<QSpinBox>("SpinGenTime")->setValue(0);
        QTest::mouseClick(f.Find<QPushButton>("CommandGenerate"), Qt::LeftButton);
        QVERIFY(f.Dialog->Running());
        QVERIFY(f.Find<QPushButton>("CommandStop")->isEnabled());
        QVERIFY(!f.Find<QPushButton>("CommandGenerate")->isEnabled());
        QTest::qWait(50);
        QTest::mouseClick(f.Find<QPushButton>("CommandStop"), Qt::LeftButton);
        QVERIFY(!f.Dialog->Running());
        QCOMPARE(f.Dialog->Rows().size(), std::size_t{1});
        QCOMPARE(f.Dialog->Rows()[0].Status, GenerateStatus::Cancelled);
        QCOMPARE(f.Begun, 1);
        QCOMPARE(f.Ended, 1);
        QVERIFY(f.Stored.empty());
        QVERIFY(IsBlankProblem(f.State.Problems[1]));
    }

    // Here Begin opens a history step, Store writes and selects, and End closes the step. Two made
    // problems must therefore form a single undo step. The kind combo stays at its default, and
    // CurrentProblem ends at 5, the last slot stored.
    void ARunWiredToTheHistoryIsOneStep() {
        Editor editor;
        MainWindow& window = *editor.Window;
        GenerateHooks hooks;
        hooks.Begin = [&] {
            window.History().Open(QStringLiteral("問題を作る"), StepRedraw::Full);
        };
        hooks.Store = [&](int number, const Problem& made) {
            editor.State.Problems[number] = made;
            window.SelectProblem(number);
        };
        hooks.End = [&] { window.History().Close(); };
        GenerateDialog dialog(editor.State, editor.Prompts, std::move(hooks));
        const ProblemSet before = editor.State.Problems;
        dialog.findChild<QSpinBox*>(QStringLiteral("SpinGenNum"))->setValue(2);
        dialog.findChild<QSpinBox*>(QStringLiteral("SpinGenMoves"))->setValue(2);
        dialog.findChild<QSpinBox*>(QStringLiteral("SpinGenFirst"))->setValue(4);
        dialog.findChild<QSpinBox*>(QStringLiteral("SpinGenCount"))->setValue(2);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("CommandGenerate")),
                          Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.Running(), kRunMs);
        const ProblemSet after = editor.State.Problems;
        QVERIFY(!(after == before));
        QCOMPARE(editor.State.CurrentProblem, std::int16_t{5});
        QCOMPARE(window.History().Stack().count(), 1);
        window.UndoCommand();
        QVERIFY(editor.State.Problems == before);
        window.RedoCommand();
        QVERIFY(editor.State.Problems == after);
    }
};

}  // namespace zeka::test

// QTEST_MAIN creates the application object and runs each private slot as a test. The moc include
// is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(zeka::test::GenerateDialogTest)
#include "generatedialog_test.moc"

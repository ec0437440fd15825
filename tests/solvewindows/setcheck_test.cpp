// The whole-set check: the table and the CSV of a three-problem set, 中止, and a row's
// double-click making its problem current.
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "solvetest.h"
#include "solvewindows/setcheckwindow.h"
#include "windowtest.h"

namespace zeka::test {

namespace {

// Upper bound on each wait for a whole-set check to finish. WaitForEnd returns false once it
// passes, so the QVERIFY around it fails instead of the test hanging.
constexpr int kCheckWaitMs = 60000;

// Fills slots 1, 2 and 5 with the hand-checked problems from solvetest.h and leaves every other
// slot as InitProblemSet made it. The first test expects the check to report exactly the numbers
// 1, 2 and 5, in that order.
ProblemSet ThreeProblems() {
    ProblemSet set;
    InitProblemSet(set);
    set[1] = FourWays();
    set[2] = OnlyOneWay();
    set[5] = Unreachable();
    set[5].QuestNum = 0;
    return set;
}

// Holds one SetCheckWindow for a test, together with the fake prompts it is given and the problem
// numbers its select callback reported. Prompts and Selected are declared before Window, so they
// are built before the window and destroyed after it.
struct Opened {
    FakePrompts Prompts;
    std::vector<int> Selected;
    std::unique_ptr<SetCheckWindow> Window;

    explicit Opened(const ProblemSet& set, SolveOptions options = {},
                    int seeds = kCheckSweepSeeds) {
        // The callback captures this and appends each number the window asks to make current, so
        // Selected reads in the order the rows were chosen.
        Window = std::make_unique<SetCheckWindow>(
            set, StandardRules(), Prompts, [this](int number) { Selected.push_back(number); },
            nullptr, options, seeds);
        Window->show();
    }
    // Runs the event loop until Checking() turns false, so queued results reach the table before
    // the test reads it.
    bool WaitForEnd() const {
        return QTest::qWaitFor([this] { return !Window->Checking(); }, kCheckWaitMs);
    }
    QTableWidget* Grid() const {
        return Window->findChild<QTableWidget*>(QStringLiteral("GridCheck"));
    }
    QPushButton* Button(const char* name) const {
        return Window->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Collects the text of every column of one row. Every cell of the row must hold an item,
    // because item() is dereferenced without a check.
    QStringList Row(int row) const {
        QStringList texts;
        for (int column = 0; column < Grid()->columnCount(); ++column)
            texts << Grid()->item(row, column)->text();
        return texts;
    }
};

}  // namespace

class SetCheckTest : public QObject {
    Q_OBJECT

  private slots:
    void ThreeProblemsGiveTheTableAndTheCsv() {
        const ProblemSet set = ThreeProblems();
        Opened opened(set);
        QVERIFY(opened.WaitForEnd());
        // Rows follow this order, so row 2 of the grid belongs to problem 5.
        QCOMPARE(opened.Window->Numbers(), (std::vector<int>{1, 2, 5}));
        QCOMPARE(opened.Grid()->rowCount(), 3);
        // The time column (6) is checked for digits only, the keys of the first shortest
        // solution (10) by playing them.
        const QStringList expected[] = {
            {"1", "ぬぺすべて消すべし", "1", "あり", "1", "4", "", "別解あり", "1", "", "K"},
            {"2", "青ぬぺすべて消すべし", "1", "あり", "1", "1", "", "", "1", "", "K"},
            {"5", "ぬぺすべて消すべし", "1", "なし", "", "0", "", "解なし", "1", "", ""},
        };
        // Column 6 holds the elapsed milliseconds, which vary from run to run. It must be all
        // digits, for example "37", and is then cleared so that the whole row can be compared with
        // the expected texts.
        const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        for (int row = 0; row < 3; ++row) {
            QStringList texts = opened.Row(row);
            QVERIFY(digits.match(texts[6]).hasMatch());
            texts[6].clear();
            // Column 10 holds the keys of the first shortest solution, and these may differ
            // between runs. They are replayed with seed 1 on the row's own problem: the run must
            // end in success after as many landings as the 最短 column says (1 here), and the text
            // then becomes K. Problem 5 has no keys, so it is compared with an empty cell.
            if (!texts[10].isEmpty()) {
                const std::vector<ScriptLanding> landings =
                    PlayScript(set[texts[0].toInt()], StandardRules(), 1, texts[10].toStdString());
                QVERIFY(!landings.empty() && landings.back().Outcome == LandingOutcome::Success);
                QCOMPARE(static_cast<int>(landings.size()), texts[4].toInt());
                texts[10] = QStringLiteral("K");
            }
            QCOMPARE(texts, expected[row]);
        }
        // Marked rows stand out; the plain row keeps the table's own background.
        QCOMPARE(opened.Grid()->item(0, 0)->background().style(), Qt::SolidPattern);
        QCOMPARE(opened.Grid()->item(1, 0)->background().style(), Qt::NoBrush);
        QCOMPARE(opened.Grid()->item(2, 0)->background().style(), Qt::SolidPattern);
        // The two kinds of note use different brushes, so 別解あり and 解なし can be told apart in the
        // table.
        QVERIFY(opened.Grid()->item(0, 0)->background() != opened.Grid()->item(2, 0)->background());
        // All three problems were checked and none was cut short, so the number checked fully is
        // also 3.
        QCOMPARE(opened.Window->findChild<QLabel*>(QStringLiteral("LabelCheckProgress"))->text(),
                 QStringLiteral("3 / 3 問をチェックしました（最後まで調べたのは3問）"));

        // QTemporaryDir deletes the folder and the CSV when the test returns.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("check.csv"));
        // The fake save prompt is given the path to answer with. SaveRequests then shows that
        // exactly one save dialog was asked for.
        opened.Prompts.ChooseFile(path);
        QVERIFY(opened.Button("CommandSave")->isEnabled());
        QTest::mouseClick(opened.Button("CommandSave"), Qt::LeftButton);
        QCOMPARE(opened.Prompts.SaveRequests.size(), std::size_t{1});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));  // spreadsheet programs read it as UTF-8
        // mid(3) drops the three BOM bytes before decoding, so the comparison starts at the
        // header.
        QString csv = QString::fromUtf8(bytes.mid(3));
        // The time and the keys vary; the rest is fixed.
        csv.replace(QRegularExpression(QStringLiteral(",[0-9]+,([^,\\r]*),1,,[^,\\r]*\\r\\n")),
                    QStringLiteral(",T,\\1,1,,K\r\n"));
        // After the replace, each data row has T for its time and K for its keys. For example,
        // ",4,123,別解あり,1,,XYZ\r\n" becomes ",4,T,別解あり,1,,K\r\n". The capture keeps the 注意 column,
        // and problem 5's empty keys also become K. Lines end in CRLF.
        QCOMPARE(csv,
                 QStringLiteral("番号,条件,制限,解,最短,解の数,時間(ms),注意,乱数の種,乱数を変えて,"
                                "最短の手順\r\n"
                                "1,ぬぺすべて消すべし,1,あり,1,4,T,別解あり,1,,K\r\n"
                                "2,青ぬぺすべて消すべし,1,あり,1,1,T,,1,,K\r\n"
                                "5,ぬぺすべて消すべし,1,なし,,0,T,解なし,1,,K\r\n"));
        // Closed before the file is truncated and rewritten through its path.
        file.close();

        // An existing file is replaced only when the user says so.
        opened.Prompts.ChooseFile(path);
        // The overwrite question is answered No. Truncating the file to 5 bytes first gives it a
        // size the CSV cannot have, so an unchanged size of 5 proves that nothing was written. The
        // single message shown is that question, and it names check.csv.
        opened.Prompts.MessageAnswers = {MessageAnswer::No};
        QVERIFY(QFile::resize(path, 5));
        QTest::mouseClick(opened.Button("CommandSave"), Qt::LeftButton);
        QCOMPARE(opened.Prompts.Messages.size(), std::size_t{1});
        QVERIFY(opened.Prompts.Messages.back().Text.contains(QStringLiteral("check.csv")));
        QCOMPARE(QFileInfo(path).size(), 5);
        opened.Prompts.ChooseFile(path);
        // Answered Yes, the file is written again and has the same length as the first save. The
        // question counts as the second message.
        opened.Prompts.MessageAnswers = {MessageAnswer::Yes};
        QTest::mouseClick(opened.Button("CommandSave"), Qt::LeftButton);
        QCOMPARE(QFileInfo(path).size(), bytes.size());
        // An error names the file.
        const QString nowhere = folder.filePath(QStringLiteral("no/such/folder/out.csv"));
        opened.Prompts.ChooseFile(nowhere);
        QTest::mouseClick(opened.Button("CommandSave"), Qt::LeftButton);
        // The two overwrite questions and this error make three messages. The error text contains
        // the full path that could not be written.
        QCOMPARE(opened.Prompts.Messages.size(), std::size_t{3});
        QVERIFY(opened.Prompts.Messages.back().Text.contains(nowhere));
        // A failed save leaves the check's rows as they were.
        QCOMPARE(opened.Window->Rows().size(), std::size_t{3});
    }

    void DoubleClickMakesTheRowsProblemCurrent() {
        Opened opened(ThreeProblems());
        QVERIFY(opened.WaitForEnd());
        // Row 2 is problem 5, because the rows follow Numbers() order 1, 2, 5.
        DoubleClickCell(opened.Grid(), 2, 0);
        QCOMPARE(opened.Selected, (std::vector<int>{5}));
    }

    void StopEndsTheCheckWithTheCurrentProblemStopped() {
        ProblemSet set;
        InitProblemSet(set);
        // LongSearch outlasts any wait in these tests, so at 300 ms the check is still on problem
        // 3. Problem 4 never starts.
        set[3] = LongSearch();
        set[4] = FourWays();
        Opened opened(set);
        QTest::qWait(300);
        QVERIFY(opened.Window->Checking());
        QTest::mouseClick(opened.Button("CommandStop"), Qt::LeftButton);
        // Checking is already false when the click returns, with no further wait.
        QVERIFY(!opened.Window->Checking());
        // Only the stopped problem has a row. The label counts 1 checked out of the 2 problems,
        // and 0 checked fully.
        QCOMPARE(opened.Grid()->rowCount(), 1);
        QCOMPARE(opened.Row(0)[0], QStringLiteral("3"));
        QCOMPARE(opened.Row(0)[3], QStringLiteral("中止"));
        const int depth = opened.Window->Rows().at(0).Depth;
        // A depth below LongSearch's limit of 16 shows that the search was cut short, and the note
        // must name that depth, for example "中止（5手まで探索）".
        QVERIFY(depth < 16);
        // What was found by then may add 別解あり after it.
        QVERIFY2(opened.Row(0)[7].startsWith(QStringLiteral("中止（%1手まで探索）").arg(depth)),
                 qPrintable(opened.Row(0)[7]));
        QCOMPARE(opened.Grid()->item(0, 0)->background().style(), Qt::SolidPattern);
        QCOMPARE(opened.Window->findChild<QLabel*>(QStringLiteral("LabelCheckProgress"))->text(),
                 QStringLiteral("1 / 2 問をチェックしました（最後まで調べたのは0問）"));
        // A stopped check can still be saved.
        QVERIFY(opened.Button("CommandSave")->isEnabled());
    }

    void TimeLimitMarksTheRowAndTheCountSaysHowManyWereCheckedFully() {
        ProblemSet set;
        InitProblemSet(set);
        set[3] = LongSearch();
        set[4] = FourWays();
        SolveOptions options;
        options.TimeLimitMs = 700;
        // The 700 ms limit cuts problem 3 short, but the check goes on to problem 4. That gives
        // two rows, with only problem 4 checked fully.
        Opened opened(set, options);
        QVERIFY(opened.WaitForEnd());
        QCOMPARE(opened.Grid()->rowCount(), 2);
        const CheckRow& stopped = opened.Window->Rows().at(0);
        QCOMPARE(stopped.Stopped, SolveStop::TimeLimit);
        QVERIFY(stopped.Depth < 16);
        // 別解あり may follow when two shortest solutions were found by then.
        QVERIFY(opened.Row(0)[7].startsWith(
            QStringLiteral("打ち切り（%1手まで探索）").arg(stopped.Depth)));
        QCOMPARE(opened.Grid()->item(0, 0)->background().style(), Qt::SolidPattern);
        // The 打ち切り mark on row 0 differs from the 別解あり mark on FourWays' row 1.
        QVERIFY(opened.Grid()->item(0, 0)->background() != opened.Grid()->item(1, 0)->background());
        QCOMPARE(opened.Window->findChild<QLabel*>(QStringLiteral("LabelCheckProgress"))->text(),
                 QStringLiteral("2 / 2 問をチェックしました（最後まで調べたのは1問）"));
    }

    void RandomBlobsAreTriedWithEverySeed() {
        ProblemSet set;
        InitProblemSet(set);
        set[7] = RedWhenRandomIsRed();
        constexpr int kSeeds = 20;
        // Twenty seeds are given to the window, and its column 9 should count against that number.
        Opened opened(set, {}, kSeeds);
        QVERIFY(opened.WaitForEnd());
        // Counted again seed by seed: a run with the seed succeeds with the keys of a
        // solution exactly when the random blob is red.
        std::string keys;
        // Looks through seeds 1 to 100 for one whose search finds a solution, and keeps that
        // solution's keys. The loop stops at the first hit, and the check after it fails if none
        // was found.
        for (std::uint64_t seed = 1; keys.empty() && seed <= 100; ++seed) {
            SolveOptions options;
            options.Seed = seed;
            const SolveResult result = Solve(set[7], StandardRules(), options);
            if (!result.Solutions.empty())
                keys = result.Solutions.front().Keys;
        }
        QVERIFY(!keys.empty());
        int solvable = 0;
        // Each success adds 1 as a bool converts to int. Because a solution needs the random blob
        // red, this counts the seeds where it is red.
        for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
            const std::vector<ScriptLanding> landings =
                PlayScript(set[7], StandardRules(), seed, keys);
            solvable += !landings.empty() && landings.back().Outcome == LandingOutcome::Success;
        }
        // At least one of the twenty seeds must fail, or the window would have no reason to note
        // 乱数により解なし.
        QVERIFY(solvable < kSeeds);
        // If 13 seeds succeed, column 9 reads "20通り中 13通り".
        QCOMPARE(opened.Row(0)[9], QStringLiteral("20通り中 %1通り").arg(solvable));
        QVERIFY(opened.Row(0)[7].contains(QStringLiteral("乱数により解なし")));
        QCOMPARE(opened.Grid()->item(0, 0)->background().style(), Qt::SolidPattern);
    }

    void EnterMakesTheRowsProblemCurrentAndTabLeavesTheTable() {
        Opened opened(ThreeProblems());
        QVERIFY(opened.WaitForEnd());
        // Key events reach the focused table only if its window is the active one.
        QApplication::setActiveWindow(opened.Window.get());
        opened.Grid()->setFocus();
        opened.Grid()->setCurrentCell(0, 0);
        // Down moves the current row from 0 to 1, so Return selects problem 2.
        QTest::keyClick(opened.Grid(), Qt::Key_Down);
        QTest::keyClick(opened.Grid(), Qt::Key_Return);
        QCOMPARE(opened.Selected, (std::vector<int>{2}));
        // Tab leaves the table rather than moving to the next cell.
        QTest::keyClick(opened.Grid(), Qt::Key_Tab);
        QVERIFY(!opened.Grid()->hasFocus());
    }
};

}  // namespace zeka::test

QTEST_MAIN(zeka::test::SetCheckTest)
#include "setcheck_test.moc"

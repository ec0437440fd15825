// The solve window: the answers and the list it shows for small problems, 中止 during a
// long search, the seed of random blobs, and a listed solution watched in the play window.
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "core/problemfile.h"
#include "play/scriptedplay.h"
#include "solvetest.h"
#include "solvewindows/solvewindow.h"
#include "ui/pictures/pictures.h"
#include "windowtest.h"

namespace zeka::test {

namespace {

// How long a search of these small problems may take on a loaded machine.
constexpr int kSearchWaitMs = 30000;

struct Opened {
    std::unique_ptr<SolveWindow> Window;

    explicit Opened(const Problem& problem, SolveWindow::ReplayFunction replay = {},
                    SolveOptions options = {}) {
        Window = std::make_unique<SolveWindow>(problem, StandardRules(), EditorHeading{},
                                               std::move(replay), nullptr, std::move(options));
        Window->show();
    }
    bool WaitForResult() const {
        return QTest::qWaitFor([this] { return !Window->Searching() && Window->Result(); },
                               kSearchWaitMs);
    }
    template <typename T = QLabel>
    T* Control(const char* name) const {
        return Window->findChild<T*>(QString::fromLatin1(name));
    }
    QString Text(const char* name) const { return Control(name)->text(); }
    QTableWidget* Grid() const { return Control<QTableWidget>("GridSolutions"); }
};

QImage CellImage(CellCode code) {
    return Normalised(Pictures::Image1(code));
}

Problem ProblemNumbered(int which) {
    switch (which) {
        case 0:
            return FourWays();
        case 1:
            return OnlyOneWay();
        default:
            return Unreachable();
    }
}

// Whether `keys` played from the start with `seed` succeeds at its last landing only.
bool Succeeds(const Problem& problem, std::uint64_t seed, const std::string& keys) {
    const std::vector<ScriptLanding> landings = PlayScript(problem, StandardRules(), seed, keys);
    return !landings.empty() && landings.back().Outcome == LandingOutcome::Success;
}

}  // namespace

class SolveWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void ShowsTheAnswerAndTheSolutions_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("shortest");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("another");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("chain");
        QTest::newRow("four shortest") << 0 << "解あり"
                                       << "最短 1手"
                                       << "解の数 4" << true << 4 << "1連鎖";
        // Line14 takes the blue blob away: no erasure, no chain.
        QTest::newRow("one way") << 1 << "解あり"
                                 << "最短 1手"
                                 << "解の数 1" << false << 1 << "連鎖なし";
        QTest::newRow("unsolvable") << 2 << "1手以内に解なし"
                                    << "最短 ―"
                                    << "解の数 0" << false << 0 << "";
    }
    void ShowsTheAnswerAndTheSolutions() {
        QFETCH(int, which);
        QFETCH(QString, verdict);
        QFETCH(QString, shortest);
        QFETCH(QString, count);
        QFETCH(bool, another);
        QFETCH(int, rows);
        QFETCH(QString, chain);
        const Problem problem = ProblemNumbered(which);
        const Opened opened(problem);
        QVERIFY(opened.WaitForResult());
        QCOMPARE(opened.Text("LabelVerdict"), verdict);
        QCOMPARE(opened.Text("LabelShortest"), shortest);
        QCOMPARE(opened.Text("LabelCount"), count);
        QCOMPARE(opened.Control("LabelAnother")->isVisible(), another);
        QCOMPARE(opened.Grid()->rowCount(), rows);
        QCOMPARE(opened.Control<QPushButton>("CommandPlay")->isEnabled(), rows > 0);
        QVERIFY(!opened.Control<QPushButton>("CommandStop")->isEnabled());
        QVERIFY(!opened.Control<QLineEdit>("TextSeed")->isVisible());
        for (int row = 0; row < rows; ++row) {
            QCOMPARE(opened.Grid()->item(row, 0)->text(), QStringLiteral("1手"));
            QCOMPARE(opened.Grid()->item(row, 2)->text(), chain);
            const auto strip =
                opened.Grid()->item(row, 1)->data(Qt::DecorationRole).value<QPixmap>();
            QCOMPARE(strip.size(), QSize(96, 32));  // one move: six columns, two rows
        }
    }

    void CountSaysWhenTheListIsShorter() {
        SolveOptions options;
        options.MaxSolutions = 2;
        const Opened opened(FourWays(), {}, options);
        QVERIFY(opened.WaitForResult());
        QCOMPARE(opened.Text("LabelCount"), QStringLiteral("解の数 4（2件を表示）"));
        QCOMPARE(opened.Grid()->rowCount(), 2);
    }

    void StripShowsThePairWhereItLanded() {
        // The blue-over-red pair stands on column 4: red below, blue above it.
        const Opened opened(OnlyOneWay());
        QVERIFY(opened.WaitForResult());
        const QImage strip =
            Normalised(opened.Grid()->item(0, 1)->data(Qt::DecorationRole).value<QPixmap>());
        QCOMPARE(strip.copy(48, 16, 16, 16), CellImage(Cell::Red));
        QCOMPARE(strip.copy(48, 0, 16, 16), CellImage(Cell::Blue));
        QVERIFY(strip.copy(32, 16, 16, 16) != CellImage(Cell::Red));  // nothing beside it
        QVERIFY(strip.copy(64, 0, 16, 16) != CellImage(Cell::Blue));
    }

    void StopEndsALongSearchAtOnceAndKeepsWhatItFound() {
        const Problem problem = LongSearch();
        const Opened opened(problem);
        // The first solutions come within moments; the search goes on for far longer.
        QTest::qWait(700);
        QVERIFY(opened.Window->Searching());
        QVERIFY(opened.Text("LabelProgress").contains(QStringLiteral("局面")));
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(opened.Control<QPushButton>("CommandStop"), Qt::LeftButton);
        const qint64 stopMs = clock.elapsed();
        qInfo("中止 returned after %lld ms", static_cast<long long>(stopMs));
        QVERIFY2(stopMs < ZEKA_STOP_LIMIT_MS,
                 qPrintable(QStringLiteral("中止 took %1 ms").arg(stopMs)));
        QVERIFY(!opened.Window->Searching());
        QVERIFY(opened.Window->Result());
        const SolveResult& result = *opened.Window->Result();
        QCOMPARE(result.Status, SolveStatus::Incomplete);
        QCOMPARE(result.Stopped, SolveStop::Cancelled);
        QCOMPARE(opened.Text("LabelVerdict"), QStringLiteral("中止しました（見つかった解まで）"));
        QVERIFY(result.Count > 0);
        QCOMPARE(opened.Text("LabelShortest"), QStringLiteral("最短 2手"));
        QVERIFY(!result.Solutions.empty());
        QCOMPARE(opened.Grid()->rowCount(), static_cast<int>(result.Solutions.size()));
        for (const Solution& solution : result.Solutions)
            QVERIFY(Succeeds(problem, kDefaultSolveSeed, solution.Keys));
    }

    void SeedOfRandomBlobsIsShownAndSolvesAgainWhenChanged() {
        // Two random blobs, any placement drops two blobs: the one solution per placement
        // shows the colours the seed gives.
        const Problem problem = MakeProblem({}, {"??"}, 0, 2, 0, 1);
        auto coloursOf = [&problem](std::uint64_t seed) {
            SolveOptions options;
            options.Seed = seed;
            const SolveResult result = Solve(problem, StandardRules(), options);
            return std::pair(result.Solutions.at(0).Moves.at(0).PivotColour,
                             result.Solutions.at(0).Moves.at(0).SecondColour);
        };
        std::uint64_t other = 2;
        while (coloursOf(other) == coloursOf(kDefaultSolveSeed))
            ++other;

        const Opened opened(problem);
        QVERIFY(opened.WaitForResult());
        auto* seed = opened.Control<QLineEdit>("TextSeed");
        QVERIFY(seed->isVisible());
        QCOMPARE(seed->text(), QStringLiteral("1"));
        const SolvedMove first = opened.Window->Result()->Solutions.at(0).Moves.at(0);
        QCOMPARE(std::pair(first.PivotColour, first.SecondColour), coloursOf(kDefaultSolveSeed));

        seed->setFocus();
        seed->selectAll();
        QTest::keyClicks(seed, QString::number(other));
        QTest::keyClick(seed, Qt::Key_Return);
        QVERIFY(opened.WaitForResult());
        const SolvedMove again = opened.Window->Result()->Solutions.at(0).Moves.at(0);
        QCOMPARE(std::pair(again.PivotColour, again.SecondColour), coloursOf(other));
    }

    void ReplayPlaysTheSolutionUpToTheSuccessQuestion() {
        // Random blobs with a seed other than the default: the play window must draw the
        // same colours as the search did, or the run goes otherwise.
        Editor editor;
        constexpr int kEraseAtOnce = 2;  // 一度に？ぬぺ消すべし
        editor.State.Current() =
            MakeProblem({"R.....", "R....."}, {"??", "??"}, kEraseAtOnce, 4, 0, 2);
        const std::string before = EncodeProblemFile(editor.State.Rules, editor.State.Problems);
        std::uint64_t seed = 2;
        SolveResult solved;
        for (; seed < 200; ++seed) {
            SolveOptions options;
            options.Seed = seed;
            solved = Solve(editor.State.Current(), editor.State.Rules, options);
            if (solved.Status == SolveStatus::Solved && solved.Shortest == 2)
                break;
        }
        QVERIFY(solved.Shortest == 2);

        int replays = 0;
        const SolveWindow::ReplayFunction replay = [&](QWidget& over, const Solution& solution,
                                                       std::uint64_t withSeed) {
            ++replays;
            RunScriptedPlay(over, editor.Window->Heading(), editor.State, editor.Prompts,
                            solution.Keys, PlayWindowOptions{0.0, withSeed}, ScriptPace{1, 1});
        };
        SolveOptions options;
        options.Seed = seed;
        const Opened opened(editor.State.Current(), replay, options);
        QVERIFY(opened.WaitForResult());
        QVERIFY(opened.Grid()->rowCount() > 0);
        editor.Prompts.MessageAnswers = {MessageAnswer::No};
        DoubleClickCell(opened.Grid(), 0, 1);
        QCOMPARE(replays, 1);
        QCOMPARE(editor.Prompts.Messages.size(), std::size_t{1});
        const RecordedMessage& question = editor.Prompts.Messages.front();
        QCOMPARE(question.Text, QStringLiteral("もう１回やる？"));
        QCOMPARE(question.Caption, QStringLiteral("やった！"));
        QVERIFY(question.VisibleWindows.contains(QStringLiteral("Form10")));
        QCOMPARE(EncodeProblemFile(editor.State.Rules, editor.State.Problems), before);
    }

    void EndCommandOfThePlayWindowStopsTheReplay() {
        Editor editor;
        editor.State.Current() = FourWays();
        const SolveResult solved = Solve(editor.State.Current(), editor.State.Rules, {});
        QVERIFY(!solved.Solutions.empty());
        bool ended = false;
        int column = -1;
        WhenModal([&ended, &column](QDialog* window) {
            QCOMPARE(window->objectName(), QStringLiteral("Form10"));
            // The script is still going at this pace when the end command comes; the
            // keyboard does not move the pair meanwhile.
            auto* play = static_cast<PlayWindow*>(window);
            QTimer::singleShot(60, window, [play, &column] {
                column = play->Run().Play().Pair.X;
                QTest::keyClick(play->findChild<PictureSurface*>(QStringLiteral("PictureField")),
                                Qt::Key_Right);
                QTest::keyClick(play->findChild<PictureSurface*>(QStringLiteral("PictureField")),
                                Qt::Key_Right);
                if (play->Run().Play().Pair.X != column)
                    column = -2;
            });
            QTimer::singleShot(100, window, [window, &ended] {
                window->findChild<QAction*>(QStringLiteral("mnuEnd"))->trigger();
                ended = true;
            });
        });
        RunScriptedPlay(*editor.Window, editor.Window->Heading(), editor.State, editor.Prompts,
                        solved.Solutions.front().Keys, PlayWindowOptions{0.0, 1},
                        ScriptPace{200, 200});
        QVERIFY(ended);
        QVERIFY(column >= 1);  // the pair was in play and stayed where the script had it
        QVERIFY(editor.Prompts.Messages.empty());  // no question: the run never landed
    }
};

}  // namespace zeka::test

QTEST_MAIN(zeka::test::SolveWindowTest)
#include "solvewindow_test.moc"

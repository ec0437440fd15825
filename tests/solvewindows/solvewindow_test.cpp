// The solve window: the answers and the list it shows for small problems, 中止 during a
// long search, the seed of random blobs and the sweep over seeds (also against zeka-cli),
// and a listed solution watched in the play window.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>
#include <memory>
#include <set>

#include "core/problemfile.h"
#include "play/scriptedplay.h"
#include "solvetest.h"
#include "solvewindows/solutionboard.h"
#include "solvewindows/solvewindow.h"
#include "testsupport.h"
#include "ui/pictures/pictures.h"
#include "windowtest.h"

namespace zeka::test {

namespace {

// How long a search of these small problems may take on a loaded machine.
constexpr int kSearchWaitMs = 30000;

// Holds one SolveWindow for a test. It is built with the standard rules, an empty heading and any
// replay callback, options or set-best callback the test gives, and it is shown at once.
struct Opened {
    std::unique_ptr<SolveWindow> Window;

    explicit Opened(const Problem& problem, SolveWindow::ReplayFunction replay = {},
                    SolveOptions options = {}, SolveWindow::SetBestFunction setBest = {}) {
        Window = std::make_unique<SolveWindow>(problem, StandardRules(), EditorHeading{},
                                               std::move(replay), nullptr, std::move(options),
                                               std::move(setBest));
        Window->show();
    }
    // Ready only when the search has stopped and a result exists. Both conditions must hold.
    bool WaitForResult() const {
        return QTest::qWaitFor([this] { return !Window->Searching() && Window->Result(); },
                               kSearchWaitMs);
    }
    // Control defaults to QLabel, so Text() reads any label by its object name.
    template <typename T = QLabel>
    T* Control(const char* name) const {
        return Window->findChild<T*>(QString::fromLatin1(name));
    }
    QString Text(const char* name) const { return Control(name)->text(); }
    QTableWidget* Grid() const { return Control<QTableWidget>("GridSolutions"); }
};

// The picture expected for one cell, passed through Normalised like the board's pixmaps so the two
// compare pixel by pixel.
QImage CellImage(CellCode code) {
    return Normalised(Pictures::Image1(code));
}

// Maps the data column "which" to a problem: 0 is FourWays, 1 is OnlyOneWay, and any other value
// is Unreachable.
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
    // An empty list of landings counts as failure. Otherwise only the outcome of the last landing
    // decides.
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
        // The verdict names the problem's limit of one move, and with no solutions the row's chain
        // text is never read.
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
        // LabelAnother is shown only when there is more than one shortest solution, as for
        // FourWays' four.
        QCOMPARE(opened.Control("LabelAnother")->isVisible(), another);
        QCOMPARE(opened.Grid()->rowCount(), rows);
        QCOMPARE(opened.Control<QPushButton>("CommandPlay")->isEnabled(), rows > 0);
        QVERIFY(!opened.Control<QPushButton>("CommandStop")->isEnabled());
        // None of these problems has random blobs, so the seed field stays hidden.
        QVERIFY(!opened.Control<QLineEdit>("TextSeed")->isVisible());
        for (int row = 0; row < rows; ++row) {
            QCOMPARE(opened.Grid()->item(row, 0)->text(), QStringLiteral("1手"));
            QCOMPARE(opened.Grid()->item(row, 2)->text(), chain);
        }
        // Each placement reads differently.
        QSet<QString> placements;
        for (int row = 0; row < rows; ++row)
            placements.insert(opened.Grid()->item(row, 1)->text());
        QCOMPARE(placements.size(), rows);
    }

    void CountSaysWhenTheListIsShorter() {
        SolveOptions options;
        // With the list capped at 2, the count still says 4 and names how many rows are shown.
        options.MaxSolutions = 2;
        const Opened opened(FourWays(), {}, options);
        QVERIFY(opened.WaitForResult());
        QCOMPARE(opened.Text("LabelCount"), QStringLiteral("解の数 4（2件を表示）"));
        QCOMPARE(opened.Grid()->rowCount(), 2);
    }

    void ListNamesEachPlacementExactly() {
        // The red lower blob lands on the iron of column 4 (row 2, counted from the bottom
        // 13) and the blue one above it in row 1 (14), where Line14 takes it away.
        const Opened opened(OnlyOneWay());
        QVERIFY(opened.WaitForResult());
        QCOMPARE(opened.Grid()->item(0, 1)->text(),
                 QStringLiteral("赤 4列13段・青 4列14段（消えた）"));
    }

    void BoardShowsTheFieldAfterEachMoveWithThePlacedPairMarked_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("four ways, one move") << 0;
        QTest::newRow("two moves") << 1;
    }
    void BoardShowsTheFieldAfterEachMoveWithThePlacedPairMarked() {
        // Each small board is compared cell by cell with the field a TestRun leaves after
        // playing the solution's keys, and its frames with the cells the pair came to rest
        // in: for one move by hand, for two moves the cells the first landing filled.
        QFETCH(int, which);
        const Problem problem = which == 0 ? FourWays() : TwoMoves();
        const Opened opened(problem);
        QVERIFY(opened.WaitForResult());
        // The (column, row) cells the red pair rests in for FourWays' four solutions, worked out
        // by hand with row 14 at the bottom. Standing in column 1 it sits on the two reds, in rows
        // 11 and 12. Standing in column 2 it takes rows 13 and 14. Lying across columns 1 and 2 it
        // splits into rows 12 and 14, and across columns 2 and 3 both halves land in row 14.
        const std::set<std::set<std::pair<int, int>>> byHand = {
            {{1, 12}, {1, 11}}, {{2, 14}, {2, 13}}, {{1, 12}, {2, 14}}, {{2, 14}, {3, 14}}};
        std::set<std::set<std::pair<int, int>>> seen;
        QVERIFY(opened.Grid()->rowCount() > 0);
        for (int row = 0; row < opened.Grid()->rowCount(); ++row) {
            // Selecting a row makes the board show that row's solution.
            opened.Grid()->selectRow(row);
            const Solution& solution = opened.Window->Listed().at(static_cast<std::size_t>(row));
            const std::vector<ScriptLanding> landings =
                PlayScript(problem, StandardRules(), kDefaultSolveSeed, solution.Keys);
            auto* board = opened.Control<QWidget>("BoardSolution");
            // The board holds one picture for each landing of the solution's replay.
            QCOMPARE(static_cast<std::size_t>(board
                                                  ->findChildren<QLabel*>(QRegularExpression(
                                                      QStringLiteral("^PictureMove_")))
                                                  .size()),
                     landings.size());
            for (std::size_t move = 0; move < landings.size(); ++move) {
                const QString index = QString::number(move);
                const QImage image = Normalised(
                    board->findChild<QLabel*>(QStringLiteral("PictureMove_") + index)->pixmap());
                QCOMPARE(board->findChild<QLabel*>(QStringLiteral("LabelMove_") + index)->text(),
                         QStringLiteral("%1手目\n").arg(move + 1) +
                             (landings[move].Chain > 0
                                  ? QStringLiteral("%1連鎖").arg(landings[move].Chain)
                                  : QStringLiteral("連鎖なし")));
                std::set<std::pair<int, int>> marked;
                for (int fieldRow = 0; fieldRow <= kLastVisibleRow; ++fieldRow) {
                    for (int column = 1; column <= 6; ++column) {
                        // Each cell is a 16 by 16 square, and column 1 starts at x 0.
                        const QImage cell = image.copy((column - 1) * 16, fieldRow * 16, 16, 16);
                        // A cell whose opposite corners both have the mark colour is one the pair
                        // came to rest in. It is recorded and left out of the picture comparison.
                        if (cell.pixelColor(0, 0) == kBoardMarkColour &&
                            cell.pixelColor(15, 15) == kBoardMarkColour) {
                            marked.insert({column, fieldRow});
                            continue;
                        }
                        const CellCode code =
                            landings[move].Field[static_cast<std::size_t>(fieldRow)]
                                                [static_cast<std::size_t>(column)];
                        // Blank cells above the first visible row are drawn with the Image1B
                        // picture. Every other cell must match its own code's picture.
                        QCOMPARE(cell, code == Cell::Blank && fieldRow < kFirstVisibleRow
                                           ? Normalised(Pictures::Image1B(Cell::Blank))
                                           : CellImage(code));
                    }
                }
                // Every move marks exactly the two cells of its pair.
                QCOMPARE(marked.size(), std::size_t{2});
                if (which == 0) {
                    seen.insert(marked);
                } else if (move == 0) {
                    // The first landing filled exactly the two marked cells of the empty field.
                    int filled = 0;
                    for (int fieldRow = 0; fieldRow <= kLastVisibleRow; ++fieldRow) {
                        for (int column = 1; column <= 6; ++column) {
                            filled +=
                                landings[0].Field[static_cast<std::size_t>(fieldRow)]
                                                 [static_cast<std::size_t>(column)] != Cell::Blank;
                        }
                    }
                    QCOMPARE(filled, 2);
                    for (const auto& [column, fieldRow] : marked) {
                        QVERIFY(landings[0].Field[static_cast<std::size_t>(fieldRow)]
                                                 [static_cast<std::size_t>(column)] != Cell::Blank);
                    }
                }
            }
        }
        // Across its four rows, FourWays must show every placement worked out by hand.
        if (which == 0)
            QCOMPARE(seen, byHand);
    }

    void ArrowsStepThroughTheBoardAndItScrollsForSixteenMoves() {
        const Opened opened(TwoMoves());
        QVERIFY(opened.WaitForResult());
        auto* board = opened.Control<SolutionBoard>("BoardSolution");
        QCOMPARE(board->Moves(), 2);
        opened.Grid()->setFocus();
        // Arrow keys pressed on the table step the board between moves, and Right stops at the
        // last move.
        QTest::keyClick(opened.Grid(), Qt::Key_Right);
        QCOMPARE(board->CurrentMove(), 1);
        QTest::keyClick(opened.Grid(), Qt::Key_Right);  // stays on the last move
        QCOMPARE(board->CurrentMove(), 1);
        QTest::keyClick(opened.Grid(), Qt::Key_Left);
        QCOMPARE(board->CurrentMove(), 0);

        // Sixteen moves do not fit: the row scrolls, and stepping to the last shows it.
        Solution sixteen = opened.Window->Listed().at(0);
        // The list is padded to sixteen moves by repeating the first one. This only feeds the
        // board's display and is never played.
        while (sixteen.Moves.size() < 16)
            sixteen.Moves.push_back(sixteen.Moves.front());
        SolutionBoard wide;
        // Sixteen boards do not fit in 600 pixels, so the scroll bar gets a nonzero maximum.
        wide.resize(600, wide.height());
        wide.SetSolution(&sixteen);
        wide.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wide));
        QVERIFY(wide.horizontalScrollBar()->maximum() > 0);
        QCOMPARE(wide.horizontalScrollBar()->value(), 0);
        wide.setFocus();
        // End jumps to move 15, the last of sixteen counted from 0, and scrolls fully right to
        // show it.
        QTest::keyClick(&wide, Qt::Key_End);
        QCOMPARE(wide.CurrentMove(), 15);
        QCOMPARE(wide.horizontalScrollBar()->value(), wide.horizontalScrollBar()->maximum());
        QTest::keyClick(&wide, Qt::Key_Left);
        QCOMPARE(wide.CurrentMove(), 14);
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
        // Measures only how long the click on 中止 takes to return.
        const qint64 stopMs = clock.elapsed();
        qInfo("中止 returned after %lld ms", static_cast<long long>(stopMs));
        // The bound comes from the build through ZEKA_STOP_LIMIT_MS.
        QVERIFY2(stopMs < ZEKA_STOP_LIMIT_MS,
                 qPrintable(QStringLiteral("中止 took %1 ms").arg(stopMs)));
        QVERIFY(!opened.Window->Searching());
        QVERIFY(opened.Window->Result());
        const SolveResult& result = *opened.Window->Result();
        QCOMPARE(result.Status, SolveStatus::Incomplete);
        QCOMPARE(result.Stopped, SolveStop::Cancelled);
        // The search deepens move by move: the depth it finished is said, and the
        // shortest it found is the true one (two reds cannot clear in one move).
        QVERIFY(result.Depth >= 2 && result.Depth < 16);
        QCOMPARE(opened.Text("LabelVerdict"),
                 QStringLiteral("%1手まで探索して中止").arg(result.Depth));
        QVERIFY(result.Count > 0);
        // The two red pairs need two moves, so a stopped search still reports the true shortest of
        // 2.
        QCOMPARE(opened.Text("LabelShortest"), QStringLiteral("最短 2手"));
        QVERIFY(opened.Text("LabelCount").contains(QStringLiteral("（見つかった分）")));
        // A cancelled search leaves the progress bar short of its maximum.
        QVERIFY(opened.Control<QProgressBar>("ProgressSolve")->value() <
                opened.Control<QProgressBar>("ProgressSolve")->maximum());
        QVERIFY(!result.Solutions.empty());
        QCOMPARE(opened.Grid()->rowCount(), static_cast<int>(result.Solutions.size()));
        // Every solution kept from the stopped search must replay to success with the default
        // seed.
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
        // Starts at 2 and counts up to the first seed whose first solution has colours different
        // from the default seed's. This guarantees that changing the seed shows up in the result.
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
        // The typed digits replace the selected text, and Return starts a new search with that
        // seed.
        QTest::keyClicks(seed, QString::number(other));
        QTest::keyClick(seed, Qt::Key_Return);
        QVERIFY(opened.WaitForResult());
        const SolvedMove again = opened.Window->Result()->Solutions.at(0).Moves.at(0);
        QCOMPARE(std::pair(again.PivotColour, again.SecondColour), coloursOf(other));
    }

    void TimeLimitStopsWithTheDepthSaidAndSolutionsArriveWhileItRuns() {
        SolveOptions options;
        options.TimeLimitMs = 3000;
        const Opened opened(LongSearch(), {}, options);
        QVERIFY(QTest::qWaitForWindowExposed(opened.Window.get()));
        const QSize size = opened.Window->size();
        QCOMPARE(opened.Control<QSpinBox>("SpinTimeLimit")->value(), 3);
        QCOMPARE(opened.Control<QSpinBox>("SpinMoves")->value(), 16);
        // Solutions are listed before the search ends.
        QVERIFY(QTest::qWaitFor([&opened] { return opened.Grid()->rowCount() > 0; }, 2500));
        // The search is still running while those rows are shown.
        QVERIFY(opened.Window->Searching());
        QVERIFY(opened.WaitForResult());
        // Results that arrive while the search runs must not resize the window.
        QCOMPARE(opened.Window->size(), size);  // the window keeps its size
        const SolveResult& result = *opened.Window->Result();
        QCOMPARE(result.Stopped, SolveStop::TimeLimit);
        QCOMPARE(opened.Text("LabelVerdict"),
                 QStringLiteral("%1手まで探索して打ち切り").arg(result.Depth));
        QVERIFY(result.Depth < 16);
        QCOMPARE(opened.Text("LabelShortest"), QStringLiteral("最短 2手"));
        // Every listed solution, including those listed before the limit, must replay to success.
        for (const Solution& solution : opened.Window->Listed())
            QVERIFY(Succeeds(LongSearch(), kDefaultSolveSeed, solution.Keys));
    }

    void ControlsSetTheSearchAndTheCapIsSaid() {
        // Limit 255: sixteen moves are searched and the window says so. With two moves
        // and 最短だけ the search ends at the first shortest.
        Problem problem = LongSearch();
        problem.Limit = 255;
        const Opened opened(problem);
        QVERIFY(opened.Text("LabelMovesCap").contains(QStringLiteral("16手まで")));
        QCOMPARE(opened.Control<QSpinBox>("SpinMoves")->value(), 16);
        // Stops the search the window started by itself, so the next search runs with the new
        // controls.
        QTest::mouseClick(opened.Control<QPushButton>("CommandStop"), Qt::LeftButton);
        opened.Control<QSpinBox>("SpinMoves")->setValue(2);
        opened.Control<QCheckBox>("CheckFirstOnly")->setChecked(true);
        QTest::mouseClick(opened.Control<QPushButton>("CommandSearch"), Qt::LeftButton);
        QVERIFY(opened.WaitForResult());
        const SolveResult& result = *opened.Window->Result();
        // The search honours the 2 moves set in the spin box, not the problem's limit of 255, and
        // with 最短だけ it stops at the first solution.
        QCOMPARE(result.MaxMoves, 2);
        QCOMPARE(result.Status, SolveStatus::Solved);
        QCOMPARE(result.Solutions.size(), std::size_t{1});
        QCOMPARE(opened.Text("LabelShortest"), QStringLiteral("最短 2手"));
    }

    void SweepTriesEverySeedAndLoadsAnUnsolvableOne() {
        const Problem problem = RedWhenRandomIsRed();
        const Opened opened(problem);
        QVERIFY(opened.WaitForResult());
        QVERIFY(opened.Control<QPushButton>("CommandSeeds")->isVisible());
        // The default sweep size is 100. The test lowers it to 30 to keep the run short.
        QCOMPARE(opened.Control<QSpinBox>("SpinSeedCount")->value(), 100);
        constexpr int kSeeds = 30;
        opened.Control<QSpinBox>("SpinSeedCount")->setValue(kSeeds);
        // The spy's wait returns true once SweepFinished is emitted, or false after the timeout.
        QSignalSpy done(opened.Window.get(), &SolveWindow::SweepFinished);
        QTest::mouseClick(opened.Control<QPushButton>("CommandSeeds"), Qt::LeftButton);
        QVERIFY(done.wait(kSearchWaitMs));
        const std::vector<SeedOutcome>& outcomes = opened.Window->SeedOutcomes();
        QCOMPARE(outcomes.size(), std::size_t{kSeeds});
        // Each seed against a search of its own, and against a run with that seed: every
        // solution needs the random blob red, so the keys of one solution succeed with
        // exactly the seeds that have a solution.
        std::string keys;
        for (const SeedOutcome& outcome : outcomes) {
            SolveOptions options;
            options.Seed = outcome.Seed;
            const SolveResult alone = Solve(problem, StandardRules(), options);
            QCOMPARE(outcome.Status, alone.Status);
            QCOMPARE(outcome.Shortest, alone.Shortest);
            QCOMPARE(outcome.Count, alone.Count);
            if (keys.empty() && !alone.Solutions.empty())
                keys = alone.Solutions.front().Keys;
        }
        QVERIFY(!keys.empty());
        int solvable = 0;
        std::uint64_t unsolvable = 0;
        for (const SeedOutcome& outcome : outcomes) {
            // Whether a seed has a shortest solution must match whether the saved keys succeed
            // with that seed.
            QCOMPARE(outcome.Shortest.has_value(), Succeeds(problem, outcome.Seed, keys));
            if (outcome.Shortest)
                ++solvable;
            else if (unsolvable == 0)
                unsolvable = outcome.Seed;
        }
        QVERIFY(solvable > 0 && unsolvable > 0);  // both kinds among thirty seeds
        QCOMPARE(opened.Text("LabelSeeds"),
                 QStringLiteral("%1通り中 %2通りで解あり").arg(kSeeds).arg(solvable));
        auto* seeds = opened.Control<QTableWidget>("GridSeeds");
        QCOMPARE(seeds->rowCount(), kSeeds);
        // Seeds run from 1, so seed s is shown in row s - 1.
        const int row = static_cast<int>(unsolvable - 1);
        QCOMPARE(seeds->item(row, 1)->text(), QStringLiteral("解なし"));
        QCOMPARE(seeds->item(row, 0)->background().style(), Qt::SolidPattern);
        // Clicking a seed's row loads that seed into the window and solves again, which the
        // verdict then confirms as unsolvable.
        QTest::mouseClick(seeds->viewport(), Qt::LeftButton, {},
                          seeds->visualItemRect(seeds->item(row, 0)).center());
        QCOMPARE(opened.Window->Seed(), unsolvable);
        QCOMPARE(opened.Control<QLineEdit>("TextSeed")->text(), QString::number(unsolvable));
        QVERIFY(opened.WaitForResult());
        QCOMPARE(opened.Text("LabelVerdict"), QStringLiteral("1手以内に解なし"));
    }

    // The sweep against zeka-cli run on the same problem written to a file: seed by seed
    // the same answer, shortest and count, and the same total.
    void SweepAgreesWithTheCommandLine() {
        // Two reds wait; the first pair brings one red: a red random blob in it solves in
        // one move, a red in the second pair in two, and no red at all leaves it unsolvable.
        constexpr int kNumber = 7;
        constexpr int kSeeds = 24;
        ProblemSet set;
        InitProblemSet(set);
        // EraseCount 4 with a limit of 2. One red in the first pair solves in one move, a red only
        // in the second pair in two moves, and no red leaves the problem unsolvable.
        set[kNumber] = MakeProblem({"R.....", "R....."}, {"?R", "??"},
                                   static_cast<int>(QuestKind::EraseCount), 4, 0, 2);
        const TempDir dir;
        const std::string path = dir.File("SWEEP.ZEQ");
        // WriteProblemFile returns a value that tests false on success.
        QVERIFY(!WriteProblemFile(path, StandardRules(), set));
        RuleSet rules;
        ProblemSet read;
        InitProblemSet(read);
        // The window solves the problem as read back from the file, the same data the command line
        // sees.
        QCOMPARE(ReadProblemFile(path, rules, read).Status, ProblemFileStatus::Loaded);

        QProcess cli;
        // The command line is asked to solve problem 7 of the file for seeds 1 to 24. It prints
        // one JSON line per seed and then a total line.
        cli.start(QStringLiteral(ZEKA_CLI_PATH),
                  {QStringLiteral("solve"), QString::fromStdString(path), QString::number(kNumber),
                   QStringLiteral("--seeds"), QStringLiteral("1-%1").arg(kSeeds)});
        QVERIFY(cli.waitForFinished(kSearchWaitMs));
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), 0);
        const QList<QByteArray> lines = cli.readAllStandardOutput().trimmed().split('\n');
        // Twenty-four seed lines plus the total line.
        QCOMPARE(lines.size(), kSeeds + 1);

        const auto window = std::make_unique<SolveWindow>(read[kNumber], rules, EditorHeading{},
                                                          SolveWindow::ReplayFunction{});
        window->show();
        QVERIFY(QTest::qWaitFor([&] { return !window->Searching() && window->Result(); },
                                kSearchWaitMs));
        window->findChild<QSpinBox*>(QStringLiteral("SpinSeedCount"))->setValue(kSeeds);
        QSignalSpy done(window.get(), &SolveWindow::SweepFinished);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("CommandSeeds")),
                          Qt::LeftButton);
        QVERIFY(done.wait(kSearchWaitMs));
        const std::vector<SeedOutcome>& outcomes = window->SeedOutcomes();
        QCOMPARE(outcomes.size(), std::size_t{kSeeds});
        const auto* grid = window->findChild<QTableWidget*>(QStringLiteral("GridSeeds"));
        QCOMPARE(grid->rowCount(), kSeeds);

        // The status the line names, and the answer the row shows for it.
        const QHash<QString, std::pair<SolveStatus, QString>> statuses = {
            {QStringLiteral("solved"), {SolveStatus::Solved, QStringLiteral("あり")}},
            {QStringLiteral("unsolvable"), {SolveStatus::Unsolvable, QStringLiteral("解なし")}}};
        std::set<int> shortests;
        for (int row = 0; row < kSeeds; ++row) {
            const QJsonObject line = QJsonDocument::fromJson(lines[row]).object();
            const SeedOutcome& outcome = outcomes[static_cast<std::size_t>(row)];
            // Both the CLI line and the window's outcome for row r must carry seed r + 1.
            QCOMPARE(line.value(QStringLiteral("seed")).toInteger(), row + 1);
            QCOMPARE(outcome.Seed, static_cast<std::uint64_t>(row + 1));
            const QString status = line.value(QStringLiteral("status")).toString();
            QVERIFY2(statuses.contains(status), lines[row].constData());
            QCOMPARE(outcome.Status, statuses.value(status).first);
            QCOMPARE(grid->item(row, 1)->text(), statuses.value(status).second);
            const QJsonValue shortest = line.value(QStringLiteral("shortest"));
            // A null "shortest" in the JSON means no solution, matching an empty Shortest in the
            // outcome.
            QCOMPARE(outcome.Shortest.has_value(), !shortest.isNull());
            if (outcome.Shortest) {
                QCOMPARE(*outcome.Shortest, shortest.toInt());
                shortests.insert(*outcome.Shortest);
            }
            QCOMPARE(static_cast<qint64>(outcome.Count),
                     line.value(QStringLiteral("count")).toInteger());
            QCOMPARE(grid->item(row, 0)->text(), QString::number(row + 1));
            QCOMPARE(grid->item(row, 2)->text(),
                     shortest.isNull() ? QStringLiteral("―")
                                       : QStringLiteral("%1手").arg(shortest.toInt()));
            QCOMPARE(grid->item(row, 3)->text(),
                     QString::number(line.value(QStringLiteral("count")).toInteger()));
        }
        // The total line counts the seeds, the solved seeds and the unsolvable seeds.
        const QJsonObject total = QJsonDocument::fromJson(lines.back()).object();
        QCOMPARE(total.value(QStringLiteral("seeds")).toInt(), kSeeds);
        const int solved = total.value(QStringLiteral("solved")).toInt();
        // Both answers and both lengths among these seeds, so that a mix-up shows.
        QVERIFY(solved > 0 && total.value(QStringLiteral("unsolvable")).toInt() > 0);
        // Both lengths must occur, so a mix-up between one-move and two-move answers would show.
        QCOMPARE(shortests, (std::set<int>{1, 2}));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("LabelSeeds"))->text(),
                 QStringLiteral("%1通り中 %2通りで解あり").arg(kSeeds).arg(solved));
    }

    void KeyboardReplaysCopiesAndLeavesTheTable() {
        int replays = 0;
        std::string replayed;
        // Counts replays and keeps the keys of the last solution replayed.
        const SolveWindow::ReplayFunction replay = [&](QWidget&, const Solution& solution,
                                                       std::uint64_t) {
            ++replays;
            replayed = solution.Keys;
        };
        const Opened opened(FourWays(), replay);
        QVERIFY(opened.WaitForResult());
        opened.Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(opened.Window.get()));
        opened.Grid()->setFocus();
        // Down moves to row 1, so Return replays the second listed solution.
        QTest::keyClick(opened.Grid(), Qt::Key_Down);
        QTest::keyClick(opened.Grid(), Qt::Key_Return);
        QCOMPARE(replays, 1);
        QCOMPARE(replayed, opened.Window->Listed().at(1).Keys);
        // An access key clicks its button after a short animation.
        QTest::keyClick(opened.Grid(), Qt::Key_P, Qt::AltModifier);  // 再生(&P)
        // QTRY_COMPARE keeps polling while the button's short animation runs.
        QTRY_COMPARE(replays, 2);
        // Tab leaves the table for the next control.
        opened.Grid()->setFocus();
        QTest::keyClick(opened.Grid(), Qt::Key_Tab);
        QVERIFY(!opened.Grid()->hasFocus());
        // コピー(&C): moves, keys and each placement.
        QApplication::clipboard()->clear();
        // Alt+C is sent to the window itself, since focus has left the table.
        QTest::keyClick(opened.Window.get(), Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(!QApplication::clipboard()->text().isEmpty());
        const QString copied = QApplication::clipboard()->text();
        const Solution& second = opened.Window->Listed().at(1);
        // The copy starts with the move count, then holds the keys, the placement text of row 1
        // and its chain.
        QVERIFY(copied.startsWith(QStringLiteral("1手\n")));
        QVERIFY(copied.contains(QString::fromStdString(second.Keys)));
        QVERIFY(copied.contains(opened.Grid()->item(1, 1)->text()));
        QVERIFY(copied.contains(QStringLiteral("1連鎖")));
    }

    void SetBestWritesTheProvenShortestOnce() {
        std::vector<int> written;
        const SolveWindow::SetBestFunction setBest = [&written](int best) {
            written.push_back(best);
            return true;
        };
        Problem problem = TwoMoves();
        // Best is stored as 1, below the proven shortest of 2, so the command has a value to
        // write.
        problem.Best = 1;
        const Opened opened(problem, {}, {}, setBest);
        QVERIFY(opened.WaitForResult());
        auto* command = opened.Control<QPushButton>("CommandSetBest");
        QVERIFY(command->isEnabled());
        QTest::mouseClick(command, Qt::LeftButton);
        QCOMPARE(written, (std::vector<int>{2}));
        QVERIFY(!command->isEnabled());  // Best is 2 now
    }

    void ReplayPlaysTheSolutionUpToTheSuccessQuestion() {
        // Random blobs with a seed other than the default: the play window must draw the
        // same colours as the search did, or the run goes otherwise.
        Editor editor;
        constexpr int kEraseAtOnce = 2;  // 一度に？ぬぺ消すべし
        editor.State.Current() =
            MakeProblem({"R.....", "R....."}, {"??", "??"}, kEraseAtOnce, 4, 0, 2);
        const std::string before = EncodeProblemFile(editor.State.Rules, editor.State.Problems);
        // Tries seeds from 2 upward for one that solves in exactly two moves. This gives a replay
        // whose colours depend on a seed other than the default.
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
        // The replay runs the scripted play window with the seed the search used, so the random
        // blobs get the same colours.
        const SolveWindow::ReplayFunction replay = [&](QWidget& over, const Solution& solution,
                                                       std::uint64_t withSeed) {
            ++replays;
            // ScriptPace{1, 1} runs the script quickly.
            RunScriptedPlay(over, editor.Window->Heading(), editor.State, editor.Prompts,
                            solution.Keys, PlayWindowOptions{0.0, withSeed}, ScriptPace{1, 1});
        };
        SolveOptions options;
        options.Seed = seed;
        const Opened opened(editor.State.Current(), replay, options);
        QVERIFY(opened.WaitForResult());
        QVERIFY(opened.Grid()->rowCount() > 0);
        // Answering No to もう１回やる？ ends the play.
        editor.Prompts.MessageAnswers = {MessageAnswer::No};
        DoubleClickCell(opened.Grid(), 0, 1);
        QCOMPARE(replays, 1);
        QCOMPARE(editor.Prompts.Messages.size(), std::size_t{1});
        const RecordedMessage& question = editor.Prompts.Messages.front();
        QCOMPARE(question.Text, QStringLiteral("もう１回やる？"));
        QCOMPARE(question.Caption, QStringLiteral("やった！"));
        // The question was asked while Form10, the play window, was still visible.
        QVERIFY(question.VisibleWindows.contains(QStringLiteral("Form10")));
        // Replaying must leave the problem set unchanged.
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
            // After 60 ms, the test records the pair's column and presses Right twice. If the pair
            // moved, column becomes -2, which fails the later check.
            QTimer::singleShot(60, window, [play, &column] {
                column = play->Run().Play().Pair.X;
                QTest::keyClick(play->findChild<PictureSurface*>(QStringLiteral("PictureField")),
                                Qt::Key_Right);
                QTest::keyClick(play->findChild<PictureSurface*>(QStringLiteral("PictureField")),
                                Qt::Key_Right);
                if (play->Run().Play().Pair.X != column)
                    column = -2;
            });
            // After 100 ms, while the slow script is still running, the play window's end command
            // is triggered.
            QTimer::singleShot(100, window, [window, &ended] {
                window->findChild<QAction*>(QStringLiteral("mnuEnd"))->trigger();
                ended = true;
            });
        });
        // At 200 ms per step, the script cannot land its pair before the end command arrives at
        // 100 ms.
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

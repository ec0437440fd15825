// Development tool (not a test): renders the solve window FormSolve for a sample problem
// with random blobs: its list of solutions, the board of the second solution at its second
// move, and a sweep over 20 seeds, into a PNG, e.g.
//   xvfb-run build/bin/zeka_grab_solve docs/solve-window.png
//   QT_SCALE_FACTOR=2 xvfb-run build/bin/zeka_grab_solve docs/solve-window@2x.png
// It runs in a temporary working directory, so no settings file is read or written.
#include <QApplication>
#include <QDir>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "core/appstate.h"
#include "core/sjis.h"
#include "editor/mainwindow.h"
#include "fakeprompts.h"
#include "fieldpicture.h"
#include "solvewindows/solutionboard.h"
#include "solvewindows/solvewindow.h"

int main(int argc, char** argv) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QApplication app(argc, argv);
    const QString output = argc > 1
                               ? QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1]))
                               : QStringLiteral("/tmp/zeka-formsolve.png");
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    zeka::AppState state;
    zeka::test::FakePrompts prompts;
    zeka::MainWindow window(state, prompts);
    window.Startup();
    // Two links in two moves, in more than one way.
    zeka::Problem& p = state.Current();
    zeka::test::PaintField(p, {".B....", ".B....", "BRY...", "BRYY.."});
    zeka::test::SetNextPairs(p, {"RR", "?B"});
    p.QuestType = zeka::QuestKind::Chains;
    p.QuestNum = 2;
    p.Limit = 2;
    p.Best = 1;
    const std::string hint = zeka::ToShiftJisField("赤を落として二連鎖", zeka::kHintBytes);
    std::copy(hint.begin(), hint.end(), p.Hint.begin());
    window.PutQuest();

    // A replay that does nothing: the picture shows the 再生 button all the same.
    zeka::SolveWindow solve(state.Current(), state.Rules, window.Heading(),
                            [](QWidget&, const zeka::Solution&, std::uint64_t) {});
    solve.resize(760, 620);
    QObject::connect(&solve, &zeka::SolveWindow::SearchFinished, &app, [&] {
        if (solve.SeedOutcomes().empty())
            QTimer::singleShot(0, &app, [&] {
                auto* seeds = solve.findChild<QSpinBox*>(QStringLiteral("SpinSeedCount"));
                seeds->setValue(20);
                solve.SweepCommand();
            });
    });
    QObject::connect(&solve, &zeka::SolveWindow::SweepFinished, &app, [&] {
        auto* grid = solve.findChild<QTableWidget*>(QStringLiteral("GridSolutions"));
        if (grid->rowCount() > 1)
            grid->selectRow(1);
        grid->setFocus();
        QTimer::singleShot(300, &app, [&] {
            solve.findChild<zeka::SolutionBoard*>(QStringLiteral("BoardSolution"))->Step(1);
            QTimer::singleShot(300, &app, [&] {
                solve.grab().save(output);
                app.quit();
            });
        });
    });
    solve.show();
    return app.exec();
}

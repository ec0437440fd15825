// Development tool (not a test): renders the solve window FormSolve for a sample problem
// with its list of solutions into a PNG, e.g.
//   xvfb-run build/bin/zeka_grab_solve docs/solve-window.png
// It runs in a temporary working directory, so no settings file is read or written.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include "core/appstate.h"
#include "core/sjis.h"
#include "editor/mainwindow.h"
#include "fakeprompts.h"
#include "fieldpicture.h"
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
    zeka::test::SetNextPairs(p, {"RR", "YB"});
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
    solve.setMinimumWidth(460);
    QObject::connect(&solve, &zeka::SolveWindow::SearchFinished, &app, [&] {
        QTimer::singleShot(300, &app, [&] {
            solve.grab().save(output);
            app.quit();
        });
    });
    solve.show();
    return app.exec();
}

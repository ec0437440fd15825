// Development tool (not a test): renders Form1 after start-up into a PNG, e.g.
//   build/bin/zeka_grab docs/screenshot.png
// It runs in a temporary working directory, so no settings file is read or written.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include "core/appstate.h"
#include "editor/mainwindow.h"
#include "fakeprompts.h"

int main(int argc, char** argv) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QApplication app(argc, argv);
    const QString output = argc > 1 ? QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1]))
                                    : QStringLiteral("/tmp/zeka-form1.png");
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    zeka::AppState state;
    zeka::test::FakePrompts prompts;
    zeka::MainWindow window(state, prompts);
    window.Startup();
    if (argc > 2) {
        // A sample problem, so that the picture shows more than the blank problem.
        zeka::Problem& p = state.Current();
        const char* rows[] = {"..G...", ".RRG..", "BBYGG.", "RYYBPP", "OOHOIO"};
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 6; ++c) {
                const char ch = rows[r][c];
                zeka::CellCode code = ch == 'R' ? 1 : ch == 'B' ? 2 : ch == 'Y' ? 3 : ch == 'G' ? 4
                                    : ch == 'P' ? 5 : ch == 'O' ? 8 : ch == 'H' ? 9 : ch == 'I' ? 10 : 0;
                p.Field[static_cast<std::size_t>(zeka::FieldIndex(10 + r, c + 1))] = code;
            }
        }
        p.Next = {1, 2, 6, 3, 4, 5, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1,
                  1, 3, 6, 3, 2, 5, 4, 4, 1, 1, 1, 1, 1, 1, 1, 1};
        p.Limit = 6;
        p.Best = 3;
        p.QuestType = 3;
        p.QuestNum = 4;
        p.RandomCol = {-1, -1, 0, -1, 0};
        const std::string hint = "まず左から";
        window.PutQuest();
        window.Editor().FieldCursorColumn = 3;
        window.ShowFieldCursor(true);
        (void)hint;
    }
    window.show();
    QTimer::singleShot(300, &app, [&] {
        window.grab().save(output);
        app.quit();
    });
    return app.exec();
}

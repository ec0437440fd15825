// Development tool (not a test): renders Form1 after start-up into a PNG, e.g.
//   build/bin/zeka_grab docs/screenshot.png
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

int main(int argc, char** argv) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QApplication app(argc, argv);
    const QString output = argc > 1
                               ? QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1]))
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
        zeka::test::PaintField(p, {"..G...", ".RRG..", "BBYGG.", "RYYBPP", "ooHoIo"});
        p.Next = {1, 2, 6, 3, 4, 5, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1,
                  1, 3, 6, 3, 2, 5, 4, 4, 1, 1, 1, 1, 1, 1, 1, 1};
        p.Limit = 6;
        p.Best = 3;
        p.QuestType = zeka::QuestKind::Chains;
        p.QuestNum = 4;
        p.RandomCol = {true, true, false, true, false};
        const std::string hint = zeka::ToShiftJisField("まず左の緑から消そう", zeka::kHintBytes);
        std::copy(hint.begin(), hint.end(), p.Hint.begin());
        window.PutQuest();
        window.Editor().FieldCursorColumn = 3;
        window.ShowFieldCursor(true);
    }
    window.show();
    QTimer::singleShot(300, &app, [&] {
        window.grab().save(output);
        app.quit();
    });
    return app.exec();
}

// Development tool (not a test): renders Form10 into PNGs, before the start and during
// the flash of the second link of a chain, e.g.
//   xvfb-run -a build/bin/zeka_grab_play /tmp/play
// writes /tmp/play-ready.png, /tmp/play-chain.png (the window rendered) and
// /tmp/play-screen.png (the screen under the window during the flash). It runs in a temporary
// working directory, so no settings file is read or written.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "fieldpicture.h"
#include "play/playwindow.h"
#include "windowtest.h"

int main(int argc, char** argv) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QApplication app(argc, argv);
    const QString prefix = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/play");
    zeka::test::Editor editor;
    zeka::Problem& problem = editor.State.Current();
    zeka::test::PaintField(problem, {"......", ".Y....", ".B....", ".B....", "BR.G..", "BR.GoH"});
    problem.Next = {1, 2, 6, 3, 4, 5, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1,
                    1, 3, 6, 3, 2, 5, 4, 4, 1, 1, 1, 1, 1, 1, 1, 1};
    problem.Limit = 6;
    problem.Best = 2;
    problem.QuestType = zeka::QuestKind::Chains;
    problem.QuestNum = 2;
    problem.RandomCol = {true, true, false, true, false};
    editor.State.Settings.General.HScrollSpeed = 100;
    editor.Window->PutQuest();
    editor.Window->show();

    zeka::PlayWindow window(editor.State, editor.Prompts, editor.Window->Heading(),
                            editor.Window.get());
    window.show();
    auto* field = window.findChild<QWidget*>(QStringLiteral("PictureField"));
    QTimer::singleShot(300, &app, [&] {
        window.grab().save(prefix + QStringLiteral("-ready.png"));
        QTest::keyClick(field, Qt::Key_Return);
        for (int i = 0; i < 11; ++i)
            QTest::keyClick(field, Qt::Key_Down);
        // The second link flashes from about 250 + 210 + 600 + 300 ms after the landing.
        QTimer::singleShot(1500, &window, [&] {
            window.grab().save(prefix + QStringLiteral("-chain.png"));
            // What the screen shows at that moment: the repaints made before the pause.
            QGuiApplication::primaryScreen()
                ->grabWindow(0, window.x(), window.y(), window.width(), window.height())
                .save(prefix + QStringLiteral("-screen.png"));
        });
        QTest::keyClick(field, Qt::Key_Down);
        app.quit();
    });
    return app.exec();
}

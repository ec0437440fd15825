// Development tool (not a test): makes three problems with the generator dialog and renders
// the dialog with its result list and the main window showing the last problem made into
// two PNGs, e.g.
//   xvfb-run build/bin/zeka_grab_generate docs/generator-dialog.png docs/generated-problem.png
// It runs in a temporary working directory, so no settings file is read or written.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include "core/appstate.h"
#include "editor/mainwindow.h"
#include "fakeprompts.h"
#include "generatorwindow/generatedialog.h"

int main(int argc, char** argv) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QApplication app(argc, argv);
    const auto outputPath = [&](int index, const char* fallback) {
        return argc > index ? QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[index]))
                            : QString::fromLatin1(fallback);
    };
    const QString dialogPicture = outputPath(1, "/tmp/zeka-formgenerate.png");
    const QString problemPicture = outputPath(2, "/tmp/zeka-generated.png");
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    zeka::AppState state;
    zeka::test::FakePrompts prompts;
    zeka::MainWindow window(state, prompts);
    window.Startup();
    window.show();

    zeka::GenerateHooks hooks;
    hooks.Store = [&](int number, const zeka::Problem& made) {
        state.Problems[number] = made;
        window.SelectProblem(number);
    };
    zeka::GenerateDialog dialog(state, prompts, hooks, &window);
    dialog.findChild<QComboBox*>(QStringLiteral("ComboGenKind"))
        ->setCurrentIndex(zeka::KindCode(zeka::QuestKind::Chains));
    dialog.findChild<QSpinBox*>(QStringLiteral("SpinGenNum"))->setValue(3);
    dialog.findChild<QSpinBox*>(QStringLiteral("SpinGenMoves"))->setValue(3);
    dialog.findChild<QSpinBox*>(QStringLiteral("SpinGenCount"))->setValue(3);
    QObject::connect(&dialog, &zeka::GenerateDialog::RunFinished, &app, [&] {
        QTimer::singleShot(300, &app, [&] {
            dialog.grab().save(dialogPicture);
            window.grab().save(problemPicture);
            app.quit();
        });
    });
    dialog.show();
    QTimer::singleShot(200, &dialog, [&] { dialog.GenerateCommand(); });
    return app.exec();
}

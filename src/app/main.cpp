// The editor: start-up of the application and its main window Form1.
#include <QApplication>
#include <QStringList>
#include <csignal>
#include <cstdio>

#include "app/otherwindows.h"
#include "app/startup.h"
#include "core/appstate.h"
#include "editor/mainwindow.h"
#include "ui/pictures/pictures.h"
#include "ui/qtprompts.h"

namespace {
constexpr char kApplicationId[] = "org.zeka.Zeka";

std::vector<std::string> ArgumentsAfterProgram(const QStringList& arguments) {
    std::vector<std::string> result;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        result.push_back(arguments[i].toStdString());
    return result;
}
}  // namespace

int main(int argc, char** argv) {
    // Help and version are answered before Qt looks for a display, so that they work
    // anywhere; Qt's own options (-platform, -style, ...) are not known yet and are left
    // for the second reading below.
    const zeka::StartOptions early =
        zeka::ParseStartArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (early.Action == zeka::StartAction::Help) {
        std::fputs(zeka::StartHelpText().c_str(), stdout);
        return 0;
    }
    if (early.Action == zeka::StartAction::Version) {
        std::fputs(zeka::StartVersionText().c_str(), stdout);
        return 0;
    }

    // Past a file-size limit a save fails with EFBIG and shows the error box, instead of
    // the signal ending the editor with all unsaved work.
    std::signal(SIGXFSZ, SIG_IGN);

    // Whole scale factors keep the 16 x 16 pictures sharp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZEKA"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    QApplication::setWindowIcon(zeka::Pictures::ApplicationIcon());
    zeka::InstallJapaneseQtTexts(app);

    const zeka::StartOptions options =
        zeka::ParseStartArguments(ArgumentsAfterProgram(QApplication::arguments()));
    if (options.Action == zeka::StartAction::Error) {
        std::fprintf(stderr, "zeka: %s\n\n%s", options.Error.c_str(),
                     zeka::StartHelpText().c_str());
        return 1;
    }

    zeka::AppState state;
    zeka::QtPrompts prompts;
    zeka::MainWindow window(state, prompts);
    prompts.SetParent(&window);
    zeka::ConnectOtherWindows(window, state, prompts);
    window.Startup();
    window.show();
    // Without a window manager a new window does not get the keyboard by itself.
    window.activateWindow();
    // A file named on the command line (or by a double-click in a file manager) is loaded
    // as the load command loads it, over the window that is already shown.
    if (!options.File.empty())
        window.LoadFile(QString::fromStdString(options.File), false);
    return QApplication::exec();
}

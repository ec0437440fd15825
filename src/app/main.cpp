// The editor: start-up of the application and its main window Form1.
#include <QApplication>
#include <QFile>
#include <cstdio>
#include <string>
#include <vector>

#include "app/otherwindows.h"
#include "app/startup.h"
#include "core/appstate.h"
#include "editor/mainwindow.h"
#include "ui/extensioniconstyle.h"
#include "ui/pictures/pictures.h"
#include "ui/qtprompts.h"

namespace {
constexpr char kApplicationId[] = "org.zeka.Zeka";
}  // namespace

int main(int argc, char** argv) {
    // The command line is judged before Qt looks for a display, so that help, version and
    // a mistake in it are answered anywhere; Qt's own options are passed over here and
    // taken out by QApplication below.
    const zeka::StartOptions options =
        zeka::ParseStartArguments(std::vector<std::string>(argv + 1, argv + argc));
    switch (options.Action) {
        case zeka::StartAction::Help:
            std::fputs(zeka::StartHelpText().c_str(), stdout);
            return 0;
        case zeka::StartAction::Version:
            std::fputs(zeka::StartVersionText().c_str(), stdout);
            return 0;
        case zeka::StartAction::Error:
            std::fprintf(stderr, "zeka: %s\n\n%s", options.Error.c_str(),
                         zeka::StartHelpText().c_str());
            return 1;
        case zeka::StartAction::Run:
            break;
    }

    // A save into a pipe whose reader went away, or past a file-size limit, shows the
    // error box instead of a signal ending the editor with all unsaved work.
    zeka::IgnoreSignalsOfFailedWrites();

    // Whole scale factors keep the 16 x 16 pictures sharp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QApplication app(argc, argv);
    // Before any window: the bars' extension buttons take their icon from it.
    QApplication::setStyle(new zeka::ExtensionIconStyle);
    QApplication::setApplicationName(QStringLiteral("ZEKA"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    zeka::InstallJapaneseQtTexts(app);

    zeka::AppState state;
    zeka::QtPrompts prompts;
    zeka::MainWindow window(state, prompts);
    prompts.SetParent(&window);
    zeka::ConnectOtherWindows(window, state, prompts);
    window.Startup();
    window.show();
    // The icon of the other windows; the main window has it as its own. Set only now: a
    // window made while the application has an icon is sent that icon at once, and its
    // own icon again right after.
    QApplication::setWindowIcon(zeka::Pictures::ApplicationIcon());
    // Without a window manager a new window does not get the keyboard by itself.
    window.activateWindow();
    // A file named on the command line (or by a double-click in a file manager) is loaded
    // as the load command loads it, over the window that is already shown.
    if (!options.File.empty())
        window.LoadFile(QFile::decodeName(QByteArray::fromStdString(options.File)), false);
    return QApplication::exec();
}

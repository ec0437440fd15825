// The editor: start-up of the application and its main window Form1.
#include <QApplication>

#include "app/otherwindows.h"
#include "core/appstate.h"
#include "editor/mainwindow.h"
#include "ui/pictures/pictures.h"
#include "ui/qtprompts.h"

namespace {
constexpr char kApplicationId[] = "org.zeka.Zeka";
}

int main(int argc, char** argv) {
    // Whole scale factors keep the 16 x 16 pictures sharp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZEKA"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    QApplication::setWindowIcon(zeka::Pictures::ApplicationIcon());

    zeka::AppState state;
    zeka::QtPrompts prompts;
    zeka::MainWindow window(state, prompts);
    prompts.SetParent(&window);
    zeka::ConnectOtherWindows(window, state, prompts);
    window.Startup();
    window.show();
    // Without a window manager a new window does not get the keyboard by itself.
    window.activateWindow();
    return QApplication::exec();
}

// Helpers of the window tests: a fresh working folder, the window after start-up,
// pictures on surfaces, and answers for modal dialogs.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/appstate.h"
#include "editor/mainwindow.h"
#include "fakeprompts.h"
#include "ui/picturesurface.h"

namespace zeka::test {

// The state, prompts and main window of one test, in a working folder of its own.
struct Editor {
    QTemporaryDir Folder;
    AppState State;
    FakePrompts Prompts;
    std::unique_ptr<MainWindow> Window;

    explicit Editor(bool startup = true) {
        QDir::setCurrent(Folder.path());
        Window = std::make_unique<MainWindow>(State, Prompts);
        if (startup)
            Window->Startup();
    }
    QString Path(const QString& name) const { return Folder.filePath(name); }
    QString Text(const QString& labelName) const {
        return Window->findChild<QLabel*>(labelName)->text();
    }
    PictureSurface* Surface(const QString& name) const {
        return Window->findChild<PictureSurface*>(name);
    }
};

inline QImage Normalised(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Whether the surface shows `picture` with its top left corner at (x, y).
inline bool Shows(const PictureSurface* surface, int x, int y, const QPixmap& picture) {
    return Normalised(surface->Image().copy(x, y, picture.width(), picture.height())) ==
           Normalised(picture);
}

// Runs `answer` on the next modal dialog once it is shown.
inline void WhenModal(std::function<void(QDialog*)> answer) {
    auto* poll = new QTimer;
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        answer(dialog);
    });
    poll->start();
}

}  // namespace zeka::test

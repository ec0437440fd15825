// Helpers of the play window tests: an editor with a problem painted from a picture, the
// play window over it, and keys sent the way the platform sends them.
#pragma once

#include <qpa/qwindowsysteminterface.h>
#include <QKeyEvent>
#include <QLabel>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "engine/mechanics.h"
#include "fieldpicture.h"
#include "play/playwindow.h"
#include "ui/picturesurface.h"
#include "windowtest.h"

namespace zeka::test {

// Two links: the pair (red over red) completes four reds in columns 2 and 3, then the two
// blues of column 2 fall beside those of column 1.
inline const Picture kTwoLinkField{
    ".B....",
    ".B....",
    "BR....",
    "BR....",
};

// The editor after start-up; its current problem gets `field` (rows ending at row 14) and
// the stored next pairs ("UL": upper, lower), and the pair falls by itself only every ten
// seconds, so that tests move it with keys.
struct PlayFixture {
    Editor Ed;
    std::unique_ptr<PlayWindow> Window;

    explicit PlayFixture(const Picture& field = {}, const std::vector<std::string>& next = {}) {
        Problem& problem = Ed.State.Current();
        PaintField(problem, field);
        SetNextPairs(problem, next);
        Ed.State.Settings.General.HScrollSpeed = 100;
        Ed.Window->PutQuest();
    }
    // Opens the play window (shown, not modal: the test drives it). `pauseScale` 0 switches
    // the pauses off. The questions go to the editor's scripted prompts unless `prompts`
    // is given.
    PlayWindow& Open(double pauseScale = 0.0, Prompts* prompts = nullptr) {
        Window = std::make_unique<PlayWindow>(Ed.State, prompts != nullptr ? *prompts : Ed.Prompts,
                                              Ed.Window->Heading(), Ed.Window.get(),
                                              PlayWindowOptions{pauseScale, 7});
        Window->WatchPauses([this](int milliseconds) {
            Pauses.push_back(milliseconds);
            if (DuringPause)
                DuringPause(milliseconds);
        });
        Window->show();
        return *Window;
    }
    // Every pause the run has asked for since Open, and what a test does at each.
    std::vector<int> Pauses;
    std::function<void(int milliseconds)> DuringPause;
    const TestRun& Run() const { return Window->Run(); }
    PictureSurface* Field() const {
        return Window->findChild<PictureSurface*>(QStringLiteral("PictureField"));
    }
    QString Text(const QString& name) const { return Window->findChild<QLabel*>(name)->text(); }
    QAction* Action(const QString& name) const { return Window->findChild<QAction*>(name); }

    // A key press and release on the play field.
    void Click(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Field(), key, modifiers);
    }
    void Press(Qt::Key key, bool autoRepeat = false) { Send(QEvent::KeyPress, key, autoRepeat); }
    void Release(Qt::Key key, bool autoRepeat = false) {
        Send(QEvent::KeyRelease, key, autoRepeat);
    }
    // `time`: the event's timestamp in milliseconds (0: none, as for synthesised events).
    void Send(QEvent::Type type, Qt::Key key, bool autoRepeat, unsigned long time = 0) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        event.setTimestamp(time);
        QApplication::sendEvent(Field(), &event);
    }
    // Drops the pair in play with Down keys until it lands. A key first, when the run is
    // capturing, so that the first Down is not the captured one.
    void DropPair() {
        if (Run().Play().CaptureKey)
            Click(Qt::Key_Up);
        for (int i = 0; i < kFieldRows && rules::CanShift(Run().Play(), 0, 1); ++i)
            Click(Qt::Key_Down);
        Click(Qt::Key_Down);
    }
    // Moves the pair in play `columns` sideways (negative: left).
    void Shift(int columns) {
        for (int i = 0; i < std::abs(columns); ++i)
            Click(columns < 0 ? Qt::Key_Left : Qt::Key_Right);
    }
};

// What the platform does when the user presses a window's close box: a close request is
// queued for the window, and the event loop hands it on when it next looks at the window
// system.
inline void RequestClose(QWidget* window) {
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window->windowHandle());
}

// A key pressed and released on the keyboard: through the window system to the window
// that has the focus, not straight to a widget.
inline void TypeKey(QWidget* window, Qt::Key key) {
    QTest::keyClick(window->windowHandle(), key);
}

}  // namespace zeka::test

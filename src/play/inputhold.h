// Holds back the user's input to the application's windows for a while and hands it on
// afterwards, in the order it came.
//
// The play window's pauses run a local event loop that must go on handling what the
// window system says (exposure, a close request) but no key, click or wheel turn. Qt's
// own ExcludeUserInputEvents keeps back the close request too, so the window filters the
// input itself: while held, every input event addressed to a window is copied and
// swallowed, and Release sends the copies to their windows as if they came now.
#pragma once

#include <QObject>
#include <QPointer>
#include <deque>
#include <memory>

class QEvent;
class QWindow;

namespace zeka {

class InputHold : public QObject {
  public:
    // Watches the whole application from now on; nothing is held until Hold(true).
    explicit InputHold(QObject* parent = nullptr);
    ~InputHold() override;

    void Hold(bool on) { holding_ = on; }
    bool Holding() const { return holding_; }
    bool Empty() const { return held_.empty(); }

    // Sends what was held to the windows that still exist, oldest first. Input held again
    // meanwhile (a replayed key may start another landing) joins the end of the line.
    void Release();
    // Forgets what was held.
    void Drop() { held_.clear(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct HeldEvent {
        QPointer<QWindow> Window;
        std::unique_ptr<QEvent> Event;
    };

    bool holding_ = false;
    std::deque<HeldEvent> held_;
};

}  // namespace zeka

// Form10's input and time: keys, Timer1, the pauses of the animation, the questions and
// the random numbers.
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <chrono>

#include "engine/mechanics.h"
#include "play/inputhold.h"
#include "play/playkeys.h"
#include "play/playwindow.h"

namespace zeka {

void PlayWindow::RunEngine(const std::function<void()>& call) {
    if (busy_ == 0)
        pauses_.Restart(PauseSchedule::Clock::now());
    ++busy_;
    call();
    --busy_;
    if (busy_ > 0)
        return;
    // Input that arrived while the run was busy, in the order it came.
    while (!pending_.empty() && run_->State() != RunState::Closed) {
        const PendingKey key = pending_.front();
        pending_.pop_front();
        DeliverKey(key);
    }
    pending_.clear();
    if (run_->State() == RunState::Closed) {
        inputHold_->Drop();
    } else {
        inputHold_->Release();
    }
}

void PlayWindow::keyPressEvent(QKeyEvent* event) {
    KeyEvent(event, true);
}

void PlayWindow::keyReleaseEvent(QKeyEvent* event) {
    KeyEvent(event, false);
}

void PlayWindow::KeyEvent(QKeyEvent* event, bool down) {
    event->accept();
    if (scripted_)
        return;
    // A held key repeats as further key-downs; the releases that some platforms report
    // between the repeats are not the key being let go.
    if (!down && event->isAutoRepeat())
        return;
    const PendingKey key{down, PlayKeyFromQt(event->key(), event->modifiers())};
    const unsigned long time = event->timestamp();
    if (heldRelease_) {
        const bool repeat =
            down && event->key() == heldRelease_->QtKey && time == heldRelease_->Time;
        if (repeat) {
            // The release was the first half of an auto-repeat: the key is still held.
            heldRelease_.reset();
            releaseTimer_->stop();
        } else {
            FlushRelease();
        }
    }
    // A release with a time waits for the press that may follow it at the same time; an
    // event without a time (0) cannot be paired and is taken at once.
    if (!down && time != 0) {
        heldRelease_ = HeldRelease{key, event->key(), time};
        releaseTimer_->start();
        return;
    }
    TakeKey(key);
}

void PlayWindow::FlushRelease() {
    if (!heldRelease_)
        return;
    const PendingKey key = heldRelease_->Key;
    heldRelease_.reset();
    releaseTimer_->stop();
    TakeKey(key);
}

void PlayWindow::TakeKey(PendingKey key) {
    if (Busy()) {
        pending_.push_back(key);
        return;
    }
    DeliverKey(key);
}

void PlayWindow::DeliverKey(PendingKey key) {
    switch (run_->State()) {
        case RunState::Closed:
            return;
        case RunState::Ready:
            // Before the start Enter and Escape press the hidden start button.
            if (key.Down && (key.Key == PlayKey::Enter || key.Key == PlayKey::Escape) &&
                command1_->isEnabled()) {
                command1_->click();
            }
            return;
        default:
            break;
    }
    if (key.Down) {
        RunEngine([this, key] { run_->KeyDown(key.Key); });
    } else {
        RunEngine([this, key] { run_->KeyUp(key.Key); });
    }
}

void PlayWindow::OnTimer1() {
    if (Busy() || scripted_)
        return;
    RunEngine([this] { run_->TimerTick(); });
}

void PlayWindow::ScriptedKey(PlayKey key) {
    TakeKey({true, key});
    TakeKey({false, key});
}

bool PlayWindow::ScriptedFall() {
    if (Busy() || run_->State() != RunState::Falling || !run_->Play().Started)
        return false;
    const bool lands = !rules::CanShift(run_->Play(), 0, 1);
    RunEngine([this] { run_->AutoFall(); });
    return lands;
}

void PlayWindow::Pause(int milliseconds) {
    if (pauseWatcher_)
        pauseWatcher_(milliseconds);
    RepaintChanged();
    if (run_->State() == RunState::Closed || !isVisible())
        return;
    const auto length = std::chrono::duration_cast<PauseSchedule::Clock::duration>(
        std::chrono::duration<double, std::milli>(milliseconds * options_.PauseScale));
    // Qt's timers count whole milliseconds: rounding up ends the pause at its deadline or
    // just after, and the next pause makes up for the difference.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(
        pauses_.Next(length, PauseSchedule::Clock::now()));
    if (wait <= std::chrono::milliseconds::zero())
        return;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(wait);
    pauseLoop_ = &loop;
    inputHold_->Hold(true);
    loop.exec();
    inputHold_->Hold(false);
    pauseLoop_ = nullptr;
}

bool PlayWindow::AskYesNo(const YesNoQuestion& question) {
    RepaintChanged();
    // Keys and clicks that came during the animation were aimed at the play, not at the
    // question: a quick second give-up or a turn with Enter would answer it unseen, or
    // after a Yes act on the fresh run. The question waits for an answer of its own.
    pending_.clear();
    inputHold_->Drop();
    const bool yes =
        prompts_.Message(QString::fromUtf8(question.Text), QString::fromUtf8(question.Title),
                         MessageButtons::YesNo) == MessageAnswer::Yes;
    // The user's time to answer is no part of the pauses that follow.
    pauses_.Restart(PauseSchedule::Clock::now());
    return yes;
}

void PlayWindow::Start() {
    timer1_->start(kFallTimerIntervalMs);
}

void PlayWindow::Stop() {
    timer1_->stop();
}

double PlayWindow::NextUniform() {
    // 53 random bits: a number in [0, 1) that never reaches 1.
    return static_cast<double>(random_() >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace zeka

#include "play/scriptedplay.h"

#include <QTimer>

#include "engine/keyscript.h"

namespace zeka {

ScriptedPlay::ScriptedPlay(PlayWindow& window, std::string script, ScriptPace pace)
    : QObject(&window), window_(window), script_(std::move(script)), pace_(pace) {
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &ScriptedPlay::Step);
}

void ScriptedPlay::Begin() {
    window_.SetScripted(true);
    window_.GoCommand();
    timer_->start(pace_.KeyMs);
}

void ScriptedPlay::Step() {
    const RunState state = window_.Run().State();
    if (state == RunState::Closed || next_ >= script_.size()) {
        Finish();
        return;
    }
    // A landing, its animation or a question is in progress: wait for it.
    if (window_.Busy() || state != RunState::Falling) {
        timer_->start(pace_.FallMs);
        return;
    }
    // The pair in play is not the script's next one: the run was given up or restarted.
    if (window_.Run().Play().MoveCount != landings_ + 1) {
        Finish();
        return;
    }
    int wait = pace_.KeyMs;
    const ScriptToken* token = FindScriptToken(script_[next_]);
    switch (token != nullptr ? token->Action : ScriptAction::Separator) {
        case ScriptAction::Key:
            window_.ScriptedKey(token->Key);
            break;
        case ScriptAction::Fall:
            window_.ScriptedFall();
            wait = pace_.FallMs;
            break;
        case ScriptAction::FallUntilLanded: {
            // The group's last token: fall row by row until the pair lands.
            const bool landed = window_.ScriptedFall();
            if (!landed && ++falls_ < kMaxScriptFalls) {
                timer_->start(pace_.FallMs);
                return;
            }
            falls_ = 0;
            if (landed)
                ++landings_;
            break;
        }
        case ScriptAction::GiveUp:  // giving up is left to the window's own keys
        case ScriptAction::Separator:
            wait = 0;  // blanks and anything else only separate
            break;
    }
    ++next_;
    if (next_ >= script_.size()) {
        Finish();
        return;
    }
    timer_->start(wait);
}

void ScriptedPlay::Finish() {
    if (finished_)
        return;
    finished_ = true;
    timer_->stop();
    window_.SetScripted(false);
}

void RunScriptedPlay(QWidget& editor, const EditorHeading& heading, const AppState& state,
                     Prompts& prompts, const std::string& script, PlayWindowOptions options,
                     ScriptPace pace) {
    PlayWindow window(state, prompts, heading, &editor, options);
    ScriptedPlay play(window, script, pace);
    QTimer::singleShot(0, &play, &ScriptedPlay::Begin);
    window.exec();
}

}  // namespace zeka

// A key script played into the play window by itself: the watch command of the solve
// window. The script is what `zeka-cli play` reads (engine/keyscript.h: tokens L R D X Z
// . ! and blanks; '.' is one fall of the pair, '!' falls until the pair lands; E is passed
// over here), fed at a steady pace through the window's own keys and falls, so the run
// goes the engine's usual road with every pause and question.
#pragma once

#include <QObject>
#include <string>

#include "play/playwindow.h"

class QTimer;

namespace zeka {

// Pace of a replay: one key every KeyMs, one row of a fall every FallMs.
struct ScriptPace {
    int KeyMs = 250;
    int FallMs = 60;
};

class ScriptedPlay : public QObject {
    Q_OBJECT
  public:
    ScriptedPlay(PlayWindow& window, std::string script, ScriptPace pace = {});

    // Starts the test and the script. When the script is played out, or the run leaves
    // it (ended, given up, restarted), the pair falls by Timer1 again and the keyboard is
    // the user's.
    void Begin();
    bool Finished() const { return finished_; }

  private:
    void Step();
    void Finish();

    PlayWindow& window_;
    std::string script_;
    ScriptPace pace_;
    std::size_t next_ = 0;
    int landings_ = 0;  // pairs the script has landed
    int falls_ = 0;     // falls of the current '!' so far
    bool finished_ = false;
    QTimer* timer_ = nullptr;
};

// Opens the play window over `editor` for the current problem (options.Seed: the seed the
// script was made with), plays `script` in it and returns when the window is closed.
void RunScriptedPlay(QWidget& editor, const EditorHeading& heading, const AppState& state,
                     Prompts& prompts, const std::string& script, PlayWindowOptions options,
                     ScriptPace pace = {});

}  // namespace zeka

// The play window Form10: test-plays the editor's current problem on a TestRun.
//
// The window is only the TestRun's surroundings: it draws what the run says (PlayView),
// asks its questions through Prompts (PlayQuestions), runs the fall timer Timer1
// (FallTimer), supplies the random numbers (RandomSource) and turns key events and
// commands into calls on the run. The game's rules live in the engine.
//
// Waiting: Pause repaints what has changed and runs a local event loop until the pause's
// deadline (PauseSchedule: within one call into the run each deadline follows the
// previous one, so drawing time does not add up). Meanwhile the window system is served,
// so a close request ends the run at once, while the user's keys and clicks are held
// back (InputHold) and handed on in order when the run's call returns. Input that
// reaches the window by another road while the run is busy is queued here likewise.
//
// Controls carry their documented names as objectName (control arrays "<name>_<index>",
// toolbar buttons "Toolbar1_<key>"). Split by concern: playwindow.cpp (controls and
// commands), playdrawing.cpp (the view), playinput.cpp (keys, timer, pauses, questions).
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>

#include "core/appstate.h"
#include "engine/pauseschedule.h"
#include "engine/playports.h"
#include "engine/testrun.h"
#include "ui/editorheading.h"
#include "ui/prompts.h"

class QAction;
class QEventLoop;
class QLabel;
class QPushButton;
class QTimer;

namespace zeka {

class InputHold;
class PictureSurface;

// Test seams. PauseScale multiplies every pause (0 switches them off); Seed replaces the
// clock as the seed of the random generator.
struct PlayWindowOptions {
    double PauseScale = 1.0;
    std::optional<std::uint64_t> Seed;
};

// The count table: three rows (erased, erased by the last step, remaining) of seven labels
// (red .. garbage, total); the step labels below it; the pitch of the random strip's cells.
inline constexpr int kPlayCountColumns = 7;
inline constexpr int kPlayStatusLabels = 3 * kPlayCountColumns;
inline constexpr int kPlayStLabels = 4;
inline constexpr int kPlayRandomPitch = 24;

class PlayWindow : public QDialog,
                   private PlayView,
                   private PlayQuestions,
                   private FallTimer,
                   private RandomSource {
    Q_OBJECT

  public:
    // Loads the window: position, size, caption and the labels copied from the main
    // window (`heading`), then the run's restart. Show it with exec().
    PlayWindow(const AppState& state, Prompts& prompts, const EditorHeading& heading = {},
               QWidget* parent = nullptr, PlayWindowOptions options = {});
    ~PlayWindow() override;

    // The commands (menu, toolbar, Command1 and the close box reach them).
    void GoCommand();
    void GiveUpCommand();
    void EndCommand();

    // A key script drives the run (ScriptedPlay): meanwhile Timer1's ticks and the keyboard
    // leave the pair alone, and ScriptedKey and ScriptedFall move it instead. The commands
    // (menu, toolbar, close box) stay the user's.
    void SetScripted(bool scripted) { scripted_ = scripted; }
    // A press and release of `key`, taken as the keyboard's are.
    void ScriptedKey(PlayKey key);
    // One fall of the pair, as a tick of Timer1 makes it. Returns whether it landed the pair.
    bool ScriptedFall();

    const TestRun& Run() const { return *run_; }
    // Whether a call into the run is in progress (a landing, the collapse, a question).
    bool Busy() const { return busy_ > 0; }
    // Test seam: `watcher` hears of every pause the run asks for, in milliseconds, before
    // it is waited; it may close the window. Tests count pauses instead of timing them.
    void WatchPauses(std::function<void(int milliseconds)> watcher) {
        pauseWatcher_ = std::move(watcher);
    }

  public slots:
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    struct PendingKey {
        bool Down;
        PlayKey Key;
    };
    // A key release kept back for a moment: an X server may repeat a held key as a release
    // and a press with the same time, which Qt does not always flag as auto-repeat.
    struct HeldRelease {
        PendingKey Key;
        int QtKey;
        unsigned long Time;
    };

    // playwindow.cpp
    void BuildControls();
    QWidget* BuildSidePanel();
    QWidget* BuildCountTable();
    void BuildMenuAndToolbar();
    void BuildPictureTables();
    void CopyEditor(const EditorHeading& heading);
    QAction* AddCommand(const QString& name, const QString& caption);

    // playinput.cpp
    void RunEngine(const std::function<void()>& call);
    void KeyEvent(QKeyEvent* event, bool down);
    void TakeKey(PendingKey key);
    void FlushRelease();
    void DeliverKey(PendingKey key);
    void OnTimer1();
    void RepaintChanged();
    void MarkChanged(QWidget* widget);
    void SetLabel(QLabel* label, const QString& text);

    // PlayView (playdrawing.cpp; Pause in playinput.cpp)
    void DrawCell(int column, int row, CellCode code) override;
    void RefreshField() override;
    void ShowCounters() override;
    void Pause(int milliseconds) override;
    void ShowMoveCount() override;
    void DrawQueue() override;
    void ShowMoveNumbers() override;
    void DrawRandomStrip() override;
    void EndTest() override;
    // PlayQuestions, FallTimer, RandomSource (playinput.cpp)
    bool AskYesNo(const YesNoQuestion& question) override;
    void Start() override;
    void Stop() override;
    double NextUniform() override;

    Prompts& prompts_;
    PlayWindowOptions options_;
    std::mt19937_64 random_;
    std::unique_ptr<TestRun> run_;

    int busy_ = 0;
    bool scripted_ = false;
    std::deque<PendingKey> pending_;
    std::optional<HeldRelease> heldRelease_;
    QTimer* releaseTimer_ = nullptr;
    QEventLoop* pauseLoop_ = nullptr;
    PauseSchedule pauses_;
    InputHold* inputHold_ = nullptr;
    std::function<void(int)> pauseWatcher_;
    std::vector<QWidget*> changed_;

    PictureSurface* pictureField_ = nullptr;
    std::array<PictureSurface*, 2> pictureNext_{};
    std::array<QLabel*, 2> labelNext_{};
    PictureSurface* pictureRandom_ = nullptr;
    std::array<QLabel*, kPlayStatusLabels> labelStatus_{};
    std::array<QLabel*, kPlayStLabels> labelSt_{};
    QLabel* labelTe_ = nullptr;
    QPushButton* command1_ = nullptr;
    QTimer* timer1_ = nullptr;
    QAction* mnuGo_ = nullptr;
    QAction* mnuRetry_ = nullptr;
    QAction* mnuEnd_ = nullptr;
    QAction* goTest_ = nullptr;
    QAction* retry_ = nullptr;
    QAction* exitTest_ = nullptr;
};

}  // namespace zeka

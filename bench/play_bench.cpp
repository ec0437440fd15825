// The play window's animation against the pauses it asks for: the landing of a first pair
// that sets off a chain of 0, 2 and 5 links, played through the real window (offscreen
// unless QT_QPA_PLATFORM says otherwise) with real pauses and real drawing. Each landing
// is timed from the key that lands the pair until the window has handled it, and compared
// with the sum of the pauses that the engine asks for in the same landing.
//
// Ends with the line "animation-overhead: X%": the largest overhead of the three chains,
// each taken as the worst of its runs.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "chainproblems.h"
#include "core/appstate.h"
#include "engine/mechanics.h"
#include "engine/quietports.h"
#include "engine/testrun.h"
#include "play/playwindow.h"
#include "ui/prompts.h"

namespace {

using namespace zeka;

constexpr int kChains[] = {0, 2, 5};
constexpr int kRuns = 3;
constexpr int kSettleMs = 200;

// The questions are never asked (the clear condition is never met); nothing else is.
class NoPrompts : public Prompts {
  public:
    MessageAnswer Message(const QString&, const QString&, MessageButtons, bool) override {
        return MessageAnswer::Yes;
    }
    FileDialogResult OpenFile(const FileDialogRequest&) override { return {}; }
    FileDialogResult SaveFile(const FileDialogRequest&) override { return {}; }
    QString Input(const QString&, const QString&, const QString&) override { return {}; }
};

// Adds up the pauses that the engine asks for.
class PauseSum : public QuietView {
  public:
    void Pause(int milliseconds) override { Total += milliseconds; }
    long Total = 0;
};

// The pauses of the first landing of `problem`, played headless.
long RequestedPauses(const Problem& problem, const RuleSet& rules) {
    PauseSum view;
    FixedAnswers answers(true);
    ManualTimer timer;
    SeededRandom random(1);
    TestRun run(problem, rules, 100, PlayPorts{view, answers, timer, random, nullptr});
    run.Load();
    run.Go();
    for (PlayKey key : {PlayKey::Left, PlayKey::Left}) {
        run.KeyDown(key);
        run.KeyUp(key);
    }
    while (run.Play().MoveCount == 1 && run.State() == RunState::Falling) {
        view.Total = 0;
        run.KeyDown(PlayKey::Down);
        run.KeyUp(PlayKey::Down);
    }
    return view.Total;
}

void Wait(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void Press(QWidget* target, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// The milliseconds that the play window takes for the landing of the first pair.
double TimedLanding(const AppState& state) {
    NoPrompts prompts;
    PlayWindow window(state, prompts, {}, nullptr, PlayWindowOptions{1.0, 1});
    window.show();
    Wait(kSettleMs);
    window.GoCommand();
    auto* field = window.findChild<QWidget*>(QStringLiteral("PictureField"));
    Press(field, Qt::Key_Left);
    Press(field, Qt::Key_Left);
    while (rules::CanShift(window.Run().Play(), 0, 1))
        Press(field, Qt::Key_Down);
    Wait(kSettleMs);  // everything drawn so far is on the screen

    QElapsedTimer clock;
    clock.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(field, &press);  // returns when the landing is over
    const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (window.Run().Play().MoveCount != 2) {
        std::fprintf(stderr, "bench_play: the pair did not land\n");
        std::exit(1);
    }
    return elapsed;
}

// The offscreen platform warns about every window it shows; nothing else is dropped.
void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(QuietOffscreen);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QApplication app(argc, argv);

    AppState state;
    InitProblemSet(state.Problems);
    DefaultRules(state.Rules);
    state.Settings.General.HScrollSpeed = 100;  // no fall by the timer while setting up

    double largest = 0;
    for (int links : kChains) {
        state.Current() = bench::ChainProblem(links);
        const long requested = RequestedPauses(state.Current(), state.Rules);
        std::vector<double> runs;
        for (int i = 0; i < kRuns; ++i)
            runs.push_back(TimedLanding(state));
        const double worst = *std::max_element(runs.begin(), runs.end());
        const double best = *std::min_element(runs.begin(), runs.end());
        const double overhead =
            100.0 * (worst - static_cast<double>(requested)) / static_cast<double>(requested);
        std::printf(
            "landing with %d links: pauses %ld ms, took %.1f .. %.1f ms (%d runs), "
            "worst %+.2f%%\n",
            links, requested, best, worst, kRuns, overhead);
        largest = std::max(largest, overhead);
    }
    std::printf("animation-overhead: %.1f%%\n", largest);
    return 0;
}

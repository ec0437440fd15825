#include "app/otherwindows.h"

#include "editor/mainwindow.h"
#include "export/dialogs/exportcommands.h"
#include "generatorwindow/generatecommands.h"
#include "play/playcommands.h"
#include "play/scriptedplay.h"
#include "solvewindows/solvecommands.h"

namespace zeka {

void ConnectOtherWindows(MainWindow& window, AppState& state, Prompts& prompts) {
    // Each command opens its window modally and discards it when it closes.
    ConnectPlayCommands(
        window.Action(QStringLiteral("mnuTest")), window.Action(QStringLiteral("mnuOption")),
        window, [&window] { return window.Heading(); }, state, prompts);
    ConnectExportDialogs(*window.Action(QStringLiteral("mnuTextOut")),
                         *window.Action(QStringLiteral("mnuhtmlOut")), window, state, prompts);
    // Watching a solution plays its keys in the play window, from a run with its seed.
    SolveCommandHooks hooks;
    hooks.Heading = [&window] { return window.Heading(); };
    hooks.Replay = [&window, &state, &prompts](QWidget& over, const Solution& solution,
                                               std::uint64_t seed) {
        RunScriptedPlay(over, window.Heading(), state, prompts, solution.Keys,
                        PlayWindowOptions{1.0, seed});
    };
    hooks.Select = [&window](int number) { window.SelectProblem(number); };
    // The proven shortest becomes the problem's Best as one step of the undo history.
    hooks.SetBest = [&window](int best) { return window.SetBest(best); };
    // The generator's run is one step of the history; each problem it makes is put into
    // the set and shown at once, and a double-click opens it in the solve window.
    GenerateHooks generate;
    generate.Begin = [&window] {
        window.History().Open(QStringLiteral("問題を作る"), StepRedraw::Full);
    };
    generate.Store = [&window, &state](int number, const Problem& made) {
        state.Problems[number] = made;
        window.SelectProblem(number);
    };
    generate.End = [&window] { window.History().Close(); };
    generate.Open = [&window, &state, hooks](QWidget& over, int number) {
        window.SelectProblem(number);
        RunSolveWindow(over, state, hooks);
    };
    ConnectSolveCommands(window.Action(QStringLiteral("mnuSolve")),
                         window.Action(QStringLiteral("mnuCheckAll")), window, state, prompts,
                         std::move(hooks));
    ConnectGenerateCommand(window.Action(QStringLiteral("mnuGenerate")), window, state, prompts,
                           std::move(generate));
}

}  // namespace zeka

// The undo history of Form1: one stack of steps over the problem set and the rules.
//
// A step is recorded around a change that has already been made on the shared state:
// the values are taken before it (Open), the difference after it (Close) becomes a step
// holding both sides. Taking a step back and doing it again write those values back, so
// both are exact whatever the change was. A change that changed nothing makes no step.
#pragma once

#include <QString>
#include <QUndoStack>
#include <functional>
#include <optional>

#include "core/appstate.h"
#include "core/statechange.h"

namespace zeka {

// What the main window redraws for a step taken back or done again on the problem that
// is still current: the same as the command that made the step redraws.
enum class StepRedraw {
    Cells,       // the field cells, next blobs and random colours that changed
    Te,          // the move counts
    Hint,        // the hint
    QuestLabel,  // the clear-condition label
    Nothing,     // the rules, or another problem than the current one
    Full,        // the whole board (transforms, copy from, exchange, reset)
    NewSet,      // the whole board, the caption, the trace command and read-only mode
};

// Typed codes of one editor merge into one step while they follow each other.
enum class StepMerge { None = -1, FieldTyping = 1, NextTyping = 2 };

class UndoHistory {
  public:
    // `show` redraws after the state has been restored; `currentMoved` tells that the
    // current problem changed with it.
    using ShowRestored =
        std::function<void(const StateChange& change, StepRedraw redraw, bool currentMoved)>;

    UndoHistory(AppState& state, ShowRestored show);

    QUndoStack& Stack() { return stack_; }

    // Takes the values before a change; a step still open is closed first.
    void Open(const QString& name, StepRedraw redraw, StepMerge merge = StepMerge::None);
    bool IsOpen() const { return before_.has_value(); }
    // Ends the open step: it goes on the stack when it changed anything.
    void Close();
    // One whole command as one step.
    template <typename Change>
    void Record(const QString& name, StepRedraw redraw, Change&& change) {
        Open(name, redraw);
        change();
        Close();
    }
    // The next typed code starts a step of its own.
    void BreakTyping() { ++typingRun_; }
    // Forgets every step (a step still open too).
    void Clear();

    void Undo();
    void Redo();

  private:
    friend class StateStep;
    void Restore(const StateChange& change, StepRedraw redraw, bool after);

    AppState& state_;
    ShowRestored show_;
    QUndoStack stack_;
    std::optional<EditedValues> before_;
    QString name_;
    StepRedraw redraw_ = StepRedraw::Nothing;
    StepMerge merge_ = StepMerge::None;
    int typingRun_ = 0;
};

}  // namespace zeka

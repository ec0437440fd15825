/*
 * Builds UndoHistory on a QUndoStack. Open snapshots the edited values of the shared state, and
 * Close turns the difference into a StateStep pushed on the stack. Undoing or redoing a step calls
 * Restore, which writes one side of the change back and hands it to the redraw callback, saying
 * whether the current problem moved. Typed steps that follow each other merge through mergeWith,
 * and Undo, Redo and non-typing steps break the typing run so that nothing merges across them.
 */
#include "editor/undohistory.h"

#include <QUndoCommand>

namespace zeka {

// One step on the stack. Pushing it runs redo() once; the change is made by then, so
// that first call does nothing.
class StateStep : public QUndoCommand {
  public:
    StateStep(UndoHistory& history, const QString& name, StateChange change, StepRedraw redraw,
              StepMerge merge, int typingRun)
        : QUndoCommand(name),
          history_(history),
          change_(std::move(change)),
          redraw_(redraw),
          merge_(merge),
          typingRun_(typingRun) {}

    // StepMerge::None is -1, the id for which QUndoStack never tries to merge.
    int id() const override { return static_cast<int>(merge_); }

    void undo() override { history_.Restore(change_, redraw_, false); }
    void redo() override {
        // The push calls redo() once on a change that is already made, so that call is skipped.
        if (made_) {
            made_ = false;
            return;
        }
        history_.Restore(change_, redraw_, true);
    }

    // Codes typed one after another into the same editor on the same problem.
    bool mergeWith(const QUndoCommand* other) override {
        const auto* later = static_cast<const StateStep*>(other);
        // Both steps must be the same kind of typing in the same run, and the later one must start
        // from the current problem this one ended on.
        if (later->id() != id() || later->typingRun_ != typingRun_ ||
            later->change_.CurrentBefore != change_.CurrentAfter) {
            return false;
        }
        change_.Extend(later->change_);
        // When the merged change cancels out, marking it obsolete lets the stack drop the step.
        setObsolete(change_.Empty());
        return true;
    }

  private:
    UndoHistory& history_;
    StateChange change_;
    StepRedraw redraw_;
    StepMerge merge_;
    int typingRun_;
    bool made_ = true;
};

UndoHistory::UndoHistory(AppState& state, ShowRestored show)
    : state_(state), show_(std::move(show)) {}

void UndoHistory::Open(const QString& name, StepRedraw redraw, StepMerge merge) {
    // Closing first turns any step still open into an entry before the new snapshot is taken.
    Close();
    // Any step that is not typing breaks the run, so a typed code that comes after it is not
    // merged across it.
    if (merge == StepMerge::None)
        BreakTyping();
    before_ = EditedValues::Of(state_);
    name_ = name;
    redraw_ = redraw;
    merge_ = merge;
}

void UndoHistory::Close() {
    if (!before_)
        return;
    StateChange change = StateChange::Between(*before_, state_);
    before_.reset();
    if (change.Empty())
        return;
    stack_.push(new StateStep(*this, name_, std::move(change), redraw_, merge_, typingRun_));
}

void UndoHistory::Clear() {
    before_.reset();
    BreakTyping();
    stack_.clear();
}

void UndoHistory::Undo() {
    Close();
    BreakTyping();
    stack_.undo();
}

void UndoHistory::Redo() {
    Close();
    BreakTyping();
    stack_.redo();
}

void UndoHistory::Restore(const StateChange& change, StepRedraw redraw, bool after) {
    // The current problem is kept from before so the callback can learn whether the change moved
    // it.
    const std::int16_t current = state_.CurrentProblem;
    change.Apply(state_, after);
    show_(change, redraw, state_.CurrentProblem != current);
}

}  // namespace zeka

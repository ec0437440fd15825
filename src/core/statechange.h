// What one editing step changed in the shared state, as plain before/after values, so
// that taking the step back and doing it again restore the state byte for byte.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/appstate.h"

namespace zeka {

// The file a problem set belongs to and the state that comes with it; only the start of
// a new set changes these along with the problems.
struct FileBinding {
    std::string FilePath;
    bool TraceEnabled = false;
    bool ReadOnly = false;

    bool operator==(const FileBinding&) const = default;
};

// The values of the shared state that editing commands change, taken before a command.
struct EditedValues {
    ProblemSet Problems;
    RuleSet Rules;
    std::int16_t CurrentProblem = kFirstProblem;
    FileBinding Binding;

    static EditedValues Of(const AppState& state);
};

struct SlotChange {
    int Slot = 0;
    Problem Before;
    Problem After;
};

// The slots that differ (slot 0 included), and the rules and file binding when they
// differ. The current problem is kept on both sides: a step that changed problems, taken
// back or done again, shows the problem that was current when it was made; a step that
// changed the rules alone leaves the current problem as it is.
struct StateChange {
    std::vector<SlotChange> Slots;
    std::optional<std::pair<RuleSet, RuleSet>> Rules;
    std::optional<std::pair<FileBinding, FileBinding>> Binding;
    std::int16_t CurrentBefore = kFirstProblem;
    std::int16_t CurrentAfter = kFirstProblem;

    static StateChange Between(const EditedValues& before, const AppState& after);
    // True when no problem, rule or binding changed (whatever the current problem did).
    bool Empty() const;
    // Folds a change that followed this one into it; slots that came back to their
    // former values drop out.
    void Extend(const StateChange& later);
    // Writes the values of one side into the state: only what the step changed, so that
    // anything done outside the history (a new file name, say) stays.
    void Apply(AppState& state, bool after) const;
    const SlotChange* Slot(int slot) const;
};

}  // namespace zeka

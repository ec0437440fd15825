/*
 * Records what one editing step changed as before/after pairs. EditedValues::Of takes the
 * problems, rules, current problem and file binding before a command, and StateChange::Between
 * compares them with the state afterwards. Extend folds later changes into an earlier one so that
 * consecutive steps merge. Apply writes either side back into an AppState, touching only the parts
 * that changed.
 */
#include "core/statechange.h"

#include <algorithm>

namespace zeka {

namespace {

// Groups the three fields that change together, so they are compared and restored as one.
FileBinding BindingOf(const AppState& state) {
    return {state.FilePath, state.TraceEnabled, state.ReadOnly};
}

}  // namespace

EditedValues EditedValues::Of(const AppState& state) {
    return {state.Problems, state.Rules, state.CurrentProblem, BindingOf(state)};
}

StateChange StateChange::Between(const EditedValues& before, const AppState& after) {
    StateChange change;
    // Compares every slot from 0 to kProblemSlots - 1 and stores only the differing ones, each
    // with both of its full values.
    for (int slot = 0; slot < kProblemSlots; ++slot) {
        if (before.Problems[slot] != after.Problems[slot])
            change.Slots.push_back({slot, before.Problems[slot], after.Problems[slot]});
    }
    if (before.Rules != after.Rules)
        change.Rules.emplace(before.Rules, after.Rules);
    const FileBinding binding = BindingOf(after);
    if (before.Binding != binding)
        change.Binding.emplace(before.Binding, binding);
    change.CurrentBefore = before.CurrentProblem;
    change.CurrentAfter = after.CurrentProblem;
    return change;
}

bool StateChange::Empty() const {
    return Slots.empty() && !Rules && !Binding;
}

const SlotChange* StateChange::Slot(int slot) const {
    const auto found = std::find_if(Slots.begin(), Slots.end(),
                                    [slot](const SlotChange& s) { return s.Slot == slot; });
    return found == Slots.end() ? nullptr : &*found;
}

void StateChange::Extend(const StateChange& later) {
    for (const SlotChange& next : later.Slots) {
        // A slot that is already known keeps its earliest Before and takes the later After.
        const auto known = std::find_if(Slots.begin(), Slots.end(), [&next](const SlotChange& s) {
            return s.Slot == next.Slot;
        });
        if (known != Slots.end()) {
            known->After = next.After;
        } else {
            Slots.push_back(next);
        }
    }
    // For example, if slot 3 goes from A to B and then back to A, the merged Before and After are
    // both A, so the slot drops out.
    std::erase_if(Slots, [](const SlotChange& s) { return s.Before == s.After; });
    if (later.Rules) {
        // Rules and binding merge the same way: the first Before pairs with the last After, and
        // the pair is dropped if the two are equal.
        const RuleSet first = Rules ? Rules->first : later.Rules->first;
        Rules.reset();
        if (first != later.Rules->second)
            Rules.emplace(first, later.Rules->second);
    }
    if (later.Binding) {
        const FileBinding first = Binding ? Binding->first : later.Binding->first;
        Binding.reset();
        if (first != later.Binding->second)
            Binding.emplace(first, later.Binding->second);
    }
    // CurrentBefore stays from the first step, so taking the merged step back shows the problem
    // that was current before any of it.
    CurrentAfter = later.CurrentAfter;
}

void StateChange::Apply(AppState& state, bool after) const {
    for (const SlotChange& slot : Slots)
        state.Problems[slot.Slot] = after ? slot.After : slot.Before;
    if (Rules)
        state.Rules = after ? Rules->second : Rules->first;
    if (Binding) {
        const FileBinding& binding = after ? Binding->second : Binding->first;
        state.FilePath = binding.FilePath;
        state.TraceEnabled = binding.TraceEnabled;
        state.ReadOnly = binding.ReadOnly;
    }
    if (!Slots.empty())
        state.CurrentProblem = after ? CurrentAfter : CurrentBefore;
}

}  // namespace zeka

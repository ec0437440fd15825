// The state that the whole program shares: one instance, owned by main (or a test).
#pragma once

#include <cstdint>
#include <string>

#include "core/model.h"
#include "core/settings.h"

namespace zeka {

struct AppState {
    ProblemSet Problems;
    RuleSet Rules;
    std::int16_t CurrentProblem = 1;
    std::string FilePath;
    bool ReadOnly = false;
    bool TraceEnabled = false;  // the trace command: enabled by a successful load
    zeka::Settings Settings;

    Problem& Current() { return Problems[CurrentProblem]; }
    const Problem& Current() const { return Problems[CurrentProblem]; }
};

// The main window's caption for the state's FilePath.
std::string WindowCaption(const AppState& state);

}  // namespace zeka

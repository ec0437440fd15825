/*
 * Looks up a preset by option number, throwing outside 0..8 through std::array::at, and brings
 * NextView values into 0..16, keeping the current value when the box reads as nothing.
 */
#include "core/rulepresets.h"

#include <algorithm>

#include "core/moves.h"

namespace zeka {

const RulePreset& RulePresetAt(int index) {
    return kRulePresets.at(static_cast<std::size_t>(index));
}

std::int16_t ClampNextView(int value) {
    return static_cast<std::int16_t>(std::clamp(value, 0, kMaxNextView));
}

std::int16_t ConfirmNextView(std::string_view text, std::int16_t current) {
    return ClampNextView(ReadNumberBox(text).value_or(current));
}

}  // namespace zeka

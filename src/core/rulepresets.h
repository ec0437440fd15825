// The nine ready-made rule sets that the rules dialog can copy into its controls.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/model.h"

namespace zeka {

struct RulePreset {
    std::string_view Caption;  // UTF-8, as the dialog's option button shows it
    RuleSet Rules;
};

inline constexpr int kRulePresetCount = 9;

// Indexed by the option button number 0..8. Preset 8 equals DefaultRules.
inline constexpr std::array<RulePreset, kRulePresetCount> kRulePresets{{
    {"Ａルール（旧）",
     {.Over = false,
      .InvErase = false,
      .Float = false,
      .BatanQ = false,
      .NextLimit = true,
      .InvCount = true,
      .Line14 = Line14Rule::Erase,
      .QTurn = false,
      .NextView = 16}},
    {"Ｂルール 1",
     {.Over = true,
      .InvErase = true,
      .Float = false,
      .BatanQ = true,
      .NextLimit = false,
      .InvCount = true,
      .Line14 = Line14Rule::Ceiling,
      .QTurn = false,
      .NextView = 1}},
    {"Ｂルール 2",
     {.Over = true,
      .InvErase = true,
      .Float = true,
      .BatanQ = true,
      .NextLimit = false,
      .InvCount = true,
      .Line14 = Line14Rule::Ceiling,
      .QTurn = false,
      .NextView = 1}},
    {"Ｃルール 1",
     {.Over = true,
      .InvErase = false,
      .Float = false,
      .BatanQ = false,
      .NextLimit = false,
      .InvCount = true,
      .Line14 = Line14Rule::Keep,
      .QTurn = false,
      .NextView = 1}},
    {"Ｃルール 2",
     {.Over = false,
      .InvErase = false,
      .Float = false,
      .BatanQ = false,
      .NextLimit = true,
      .InvCount = true,
      .Line14 = Line14Rule::Keep,
      .QTurn = false,
      .NextView = 1}},
    {"Ｄルール 1",
     {.Over = false,
      .InvErase = false,
      .Float = false,
      .BatanQ = false,
      .NextLimit = true,
      .InvCount = false,
      .Line14 = Line14Rule::Erase,
      .QTurn = false,
      .NextView = 6}},
    {"Ｄルール 2",
     {.Over = false,
      .InvErase = false,
      .Float = false,
      .BatanQ = false,
      .NextLimit = true,
      .InvCount = false,
      .Line14 = Line14Rule::Erase,
      .QTurn = true,
      .NextView = 5}},
    {"Ｅルール",
     {.Over = false,
      .InvErase = false,
      .Float = false,
      .BatanQ = false,
      .NextLimit = false,
      .InvCount = true,
      .Line14 = Line14Rule::Erase,
      .QTurn = true,
      .NextView = 9}},
    {"Ａルール（新）",
     {.Over = false,
      .InvErase = false,
      .Float = false,
      .BatanQ = false,
      .NextLimit = true,
      .InvCount = true,
      .Line14 = Line14Rule::Erase,
      .QTurn = true,
      .NextView = 16}},
}};

// NextView, the number of pairs ahead that random next pairs are shown: 0..16.
inline constexpr int kMaxNextView = 16;
std::int16_t ClampNextView(int value);
// What "OK" of the rules dialog stores from the NextView box: its number brought into
// 0..16; an empty box keeps the current value, brought into 0..16 as well.
std::int16_t ConfirmNextView(std::string_view text, std::int16_t current);

// The preset with option number `index`; throws std::out_of_range outside 0..8.
const RulePreset& RulePresetAt(int index);

}  // namespace zeka

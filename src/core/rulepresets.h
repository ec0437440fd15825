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
     {.Over = kFalse,
      .InvErase = kFalse,
      .Float = kFalse,
      .BatanQ = kFalse,
      .NextLimit = kTrue,
      .InvCount = kTrue,
      .Line14 = 1,
      .QTurn = kFalse,
      .NextView = 16}},
    {"Ｂルール 1",
     {.Over = kTrue,
      .InvErase = kTrue,
      .Float = kFalse,
      .BatanQ = kTrue,
      .NextLimit = kFalse,
      .InvCount = kTrue,
      .Line14 = 0,
      .QTurn = kFalse,
      .NextView = 1}},
    {"Ｂルール 2",
     {.Over = kTrue,
      .InvErase = kTrue,
      .Float = kTrue,
      .BatanQ = kTrue,
      .NextLimit = kFalse,
      .InvCount = kTrue,
      .Line14 = 0,
      .QTurn = kFalse,
      .NextView = 1}},
    {"Ｃルール 1",
     {.Over = kTrue,
      .InvErase = kFalse,
      .Float = kFalse,
      .BatanQ = kFalse,
      .NextLimit = kFalse,
      .InvCount = kTrue,
      .Line14 = 2,
      .QTurn = kFalse,
      .NextView = 1}},
    {"Ｃルール 2",
     {.Over = kFalse,
      .InvErase = kFalse,
      .Float = kFalse,
      .BatanQ = kFalse,
      .NextLimit = kTrue,
      .InvCount = kTrue,
      .Line14 = 2,
      .QTurn = kFalse,
      .NextView = 1}},
    {"Ｄルール 1",
     {.Over = kFalse,
      .InvErase = kFalse,
      .Float = kFalse,
      .BatanQ = kFalse,
      .NextLimit = kTrue,
      .InvCount = kFalse,
      .Line14 = 1,
      .QTurn = kFalse,
      .NextView = 6}},
    {"Ｄルール 2",
     {.Over = kFalse,
      .InvErase = kFalse,
      .Float = kFalse,
      .BatanQ = kFalse,
      .NextLimit = kTrue,
      .InvCount = kFalse,
      .Line14 = 1,
      .QTurn = kTrue,
      .NextView = 5}},
    {"Ｅルール",
     {.Over = kFalse,
      .InvErase = kFalse,
      .Float = kFalse,
      .BatanQ = kFalse,
      .NextLimit = kFalse,
      .InvCount = kTrue,
      .Line14 = 1,
      .QTurn = kTrue,
      .NextView = 9}},
    {"Ａルール（新）",
     {.Over = kFalse,
      .InvErase = kFalse,
      .Float = kFalse,
      .BatanQ = kFalse,
      .NextLimit = kTrue,
      .InvCount = kTrue,
      .Line14 = 1,
      .QTurn = kTrue,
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

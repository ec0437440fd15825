// Clear conditions: the twelve kinds, their texts, descriptions and the storing rules
// of the clear-condition dialog.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/model.h"

namespace zeka {

inline constexpr int kQuestColours = 6;  // red, blue, yellow, green, purple, garbage

// Option caption of kind 0..11 ("" outside).
std::string QuestCaption(int kind);
// Help text of kind 0..11 ("" outside).
std::string QuestHelpText(int kind);
// Name of colour 0..5 ("赤" ... "おじゃま"; "" outside).
std::string QuestColourName(int colour);

// The one-line description of a problem's condition.
std::string DescribeQuest(const Problem& problem);
std::string DescribeQuest(const ProblemSet& set, int slot);

// Which controls of the dialog a kind enables.
struct QuestEnabling {
    bool Number = false;  // number label, box and scroll bar
    bool ColourLabel = false;
    bool ColourChecks = false;   // CheckSetCol(0..5)
    bool ColourOptions = false;  // OptionSetCol(0..5)
};
QuestEnabling EnablingForKind(QuestKind kind);

// What the dialog holds when OK is pressed.
struct QuestDialogInput {
    QuestKind Kind = QuestKind::DropCount;
    std::optional<long long> Number;  // the box's number; empty when the box is empty
    Array<bool, kQuestColours> CheckedColours{};
    int SelectedColourOption = -1;     // -1 when no OptionSetCol is selected
    std::int16_t ColourParameter = 0;  // the colour parameter loaded with the dialog
};

struct StoredQuest {
    QuestKind QuestType = QuestKind::DropCount;
    std::int16_t QuestNum = 0;
    std::int16_t QuestCol = 0;
    bool operator==(const StoredQuest&) const = default;
};

// The OK storing rules: from the dialog's state to what the problem receives.
StoredQuest StoreQuest(const QuestDialogInput& input);

}  // namespace zeka

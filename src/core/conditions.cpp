/*
 * Turns a problem's quest fields into display text, and the quest dialog's input into the stored
 * kind, number and colour. Captions and help texts are looked up by kind number and give empty
 * text for a kind outside the tables. DescribeQuest builds its text from QuestNum and QuestCol.
 * StoreQuest clamps the number per kind through StoreNumber and stores the colour either as a bit
 * mask or as a 1-based colour number. EnablingForKind tells which dialog parts apply to a kind.
 */
#include "core/conditions.h"

#include <algorithm>
#include <limits>

namespace zeka {
namespace {

// One entry per kind number 0..kQuestKinds-1, in the same order as the kinds that DescribeQuest
// handles.
constexpr const char* kCaptions[kQuestKinds] = {
    "？ぬぺ落とすべし",       "（色）ぬぺすべて消すべし",
    "一度に？ぬぺ消すべし",   "？連鎖すべし",
    "？ぬぺ消すべし",         "一度に？色消すべし",
    "ぬぺすべて消すべし",     "（色）ぬぺ？ぬぺ消すべし",
    "？ぬぺ残すべし",         "（色）ぬぺ？ぬぺ残すべし",
    "一度に？ヶ所で消すべし", "？ぬぺつなげるべし",
};

constexpr const char* kHelpTexts[kQuestKinds] = {
    "2～254の偶数を指定します。指定された数だけのぬぺを落とします。",
    "おじゃまぬぺを含む1～5色のぬぺを指定します。指定された色のぬぺをすべて消します。",
    "4～78または0を指定します。指定の数だけのぬぺ（おじゃまぬぺ以外）を一度に消します。",
    "1～20を指定します。指定の数だけ連鎖します。",
    "4～255または0を指定します。指定の数だけのぬぺを消します。",
    "1～5を指定します。指定の数だけの色のぬぺを一度に消します。",
    "おじゃまぬぺも含め、すべてのぬぺを消します。",
    "1色のぬぺと0～255を指定します。指定された色のぬぺを指定の数だけ消します。",
    "1～82を指定します。おじゃまぬぺを含め、指定の数だけのぬぺをフィールドに残します。",
    "1色のぬぺと1～76を指定します。指定された色のぬぺを指定の数だけフィールドに残します。",
    "1～19を指定します。指定の数だけ場所で一度にぬぺを消します。",
    "1～78を指定します。指定の数だけぬぺをつなげます。",
};

// Colours 0..5: the bits of the EraseColours mask, and, plus one, the colour numbers of kinds 7
// and 9.
constexpr const char* kColourNames[kQuestColours] = {"赤", "青", "黄", "緑", "紫", "おじゃま"};

bool IsKind(int kind) {
    return kind >= 0 && kind < kQuestKinds;
}

// QuestNum as the description shows it: one leading blank, or the minus sign in its place.
std::string NumberText(std::int16_t number) {
    // For example, 5 gives " 5" and -3 gives "-3".
    std::string text = number < 0 ? "" : " ";
    text += std::to_string(number);
    return text;
}

// Name of colour number 1..6 of kinds 7 and 9; a number from a file outside that range
// names no colour.
std::string ColourNumberName(std::int16_t colourNumber) {
    return QuestColourName(colourNumber - 1);
}

// Clamps to the 16-bit range, so 40000 becomes 32767 and -40000 becomes -32768.
std::int16_t Saturate16(long long value) {
    return static_cast<std::int16_t>(std::clamp<long long>(
        value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// Kinds whose number is bounded the same way: below 0 -> low, 1..3 -> 4 when `toFour`,
// above high -> high.
std::int16_t Bound(std::int16_t n, std::int16_t low, bool toFour, std::int16_t high) {
    // With low 0, toFour set and high 78: -1 gives 0, 0 stays 0, 2 gives 4, and 100 gives 78.
    if (n < 0)
        return low;
    if (toFour && n >= 1 && n <= 3)
        return 4;
    if (n > high)
        return high;
    return n;
}

std::int16_t StoreNumber(QuestKind kind, std::int16_t n) {
    switch (kind) {
        case QuestKind::DropCount:
            // Kept even within 2..254: 1 or less gives 2, 255 or more gives 254, and an odd number
            // rounds up, so 7 becomes 8.
            if (n <= 1)
                return 2;
            if (n >= 255)
                return 254;
            return n % 2 != 0 ? static_cast<std::int16_t>(n + 1) : n;
        case QuestKind::EraseAtOnce:
            return Bound(n, 0, true, 78);
        case QuestKind::Chains:
            // A negative number gives 2 here, while 0 and 1 pass through unchanged, because only n
            // < 0 is raised to low.
            return Bound(n, 2, false, 20);
        case QuestKind::EraseCount:
            return Bound(n, 0, true, 255);
        case QuestKind::ColoursAtOnce:
            return Bound(n, 2, false, 5);
        case QuestKind::EraseColourCount:
            return Bound(n, 0, true, 255);
        case QuestKind::LeaveCount:
            return Bound(n, 0, false, 82);
        case QuestKind::LeaveColourCount:
            return Bound(n, 0, false, 76);
        case QuestKind::PlacesAtOnce:
            return Bound(n, 0, false, 19);
        case QuestKind::Connect:
            return Bound(n, 0, false, 78);
        // These kinds have no number bound, so the number is stored as given.
        case QuestKind::EraseColours:
        case QuestKind::EraseAll:
            return n;
    }
    return n;  // a kind from a file outside 0..11
}

}  // namespace

std::string QuestCaption(int kind) {
    return IsKind(kind) ? kCaptions[kind] : "";
}

std::string QuestHelpText(int kind) {
    return IsKind(kind) ? kHelpTexts[kind] : "";
}

std::string QuestColourName(int colour) {
    return colour >= 0 && colour < kQuestColours ? kColourNames[colour] : "";
}

std::string DescribeQuest(const Problem& problem) {
    const std::string n = NumberText(problem.QuestNum);
    switch (problem.QuestType) {
        case QuestKind::DropCount:
            return n + "ぬぺ落とすべし";
        case QuestKind::EraseColours: {
            std::string names;
            for (int colour = 0; colour < kQuestColours; ++colour) {
                // QuestCol is a bit mask here, and names follow colour order: mask 5 names colours
                // 0 and 2.
                if ((problem.QuestCol >> colour) & 1)
                    names += kColourNames[colour];
            }
            return names + "ぬぺすべて消すべし";
        }
        case QuestKind::EraseAtOnce:
            return "一度に" + n + "ぬぺ消すべし";
        case QuestKind::Chains:
            return n + "連鎖すべし";
        case QuestKind::EraseCount:
            return n + "ぬぺ消すべし";
        case QuestKind::ColoursAtOnce:
            return "一度に" + n + "色消すべし";
        case QuestKind::EraseAll:
            return "ぬぺすべて消すべし";
        case QuestKind::EraseColourCount:
            // QuestCol is a 1-based colour number here, not a mask; a number without a colour
            // leaves the name empty.
            return ColourNumberName(problem.QuestCol) + "ぬぺ" + n + "ぬぺ消すべし";
        case QuestKind::LeaveCount:
            return n + "ぬぺ残すべし";
        case QuestKind::LeaveColourCount:
            return ColourNumberName(problem.QuestCol) + "ぬぺ" + n + "ぬぺ残すべし";
        case QuestKind::PlacesAtOnce:
            return "一度に" + n + "ヶ所で消すべし";
        case QuestKind::Connect:
            return n + "ぬぺつなげるべし";
    }
    return "";  // a kind from a file outside 0..11
}

std::string DescribeQuest(const ProblemSet& set, int slot) {
    return DescribeQuest(set[slot]);
}

QuestEnabling EnablingForKind(QuestKind kind) {
    switch (kind) {
        case QuestKind::EraseColours:
            return {false, true, true, false};
        case QuestKind::EraseAll:
            return {false, false, false, false};
        case QuestKind::EraseColourCount:
        case QuestKind::LeaveColourCount:
            return {true, true, false, true};
        // Every kind not listed above, including all number-only kinds, takes this setting.
        default:
            return {true, false, false, false};
    }
}

StoredQuest StoreQuest(const QuestDialogInput& input) {
    // An empty box counts as 0; a number beyond 16 bits saturates.
    const std::int16_t n = Saturate16(input.Number.value_or(0));
    // For kinds other than the three colour kinds, QuestCol keeps the dialog's ColourParameter
    // unchanged.
    StoredQuest stored{input.Kind, StoreNumber(input.Kind, n), input.ColourParameter};
    if (input.Kind == QuestKind::EraseColours) {
        int mask = 0;
        for (int colour = 0; colour < kQuestColours; ++colour) {
            if (input.CheckedColours[colour])
                mask |= 1 << colour;
        }
        // With no box checked, the mask is 1, which is colour 0 alone.
        stored.QuestCol = static_cast<std::int16_t>(mask == 0 ? 1 : mask);
    } else if (input.Kind == QuestKind::EraseColourCount ||
               input.Kind == QuestKind::LeaveColourCount) {
        const int option = input.SelectedColourOption;
        // Option 0..5 stores colour number 1..6; any other option falls back to 1.
        stored.QuestCol =
            static_cast<std::int16_t>(option >= 0 && option < kQuestColours ? option + 1 : 1);
    }
    return stored;
}

}  // namespace zeka

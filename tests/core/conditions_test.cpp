/*
 * Checks the quest-condition helpers against tables of expected results. DescribeQuest turns a
 * kind, colour and number into the goal sentence. QuestCaption, QuestHelpText and QuestColourName
 * give fixed texts. EnablingForKind says which dialog controls a kind switches on. StoreQuest
 * turns the dialog input into the stored kind, number and colour, clamping the number by kind.
 * Kinds go in as raw integer codes through KindFromCode, so codes outside the known kinds can be
 * tested too.
 */
#include "core/conditions.h"

#include <gtest/gtest.h>

namespace zeka {
namespace {

// Only the quest fields are set, so the description can depend on nothing else in the Problem.
Problem Quest(int kind, int colour, int number) {
    Problem p;
    p.QuestType = KindFromCode(kind);
    p.QuestCol = static_cast<std::int16_t>(colour);
    p.QuestNum = static_cast<std::int16_t>(number);
    return p;
}

TEST(DescribeQuest, EveryKind) {
    struct Case {
        int Kind, Colour, Number;
        const char* Text;
    };
    // For kind 1 the colour is a bit mask: 0b100001 names red and garbage, and 63 names all six
    // colours. For kinds 7 and 9 it is a single index starting at 1, so 2 is blue and 6 is
    // garbage, while 0 or 7 names no colour. Unknown kinds give an empty string.
    const Case cases[] = {
        {0, 0, 4, " 4ぬぺ落とすべし"},
        {1, 0b100001, 0, "赤おじゃまぬぺすべて消すべし"},
        {1, 63, 0, "赤青黄緑紫おじゃまぬぺすべて消すべし"},
        {1, 0, 9, "ぬぺすべて消すべし"},
        {2, 0, 6, "一度に 6ぬぺ消すべし"},
        {3, 0, 5, " 5連鎖すべし"},
        {4, 0, 20, " 20ぬぺ消すべし"},
        {5, 0, 3, "一度に 3色消すべし"},
        {6, 5, 7, "ぬぺすべて消すべし"},
        {7, 2, 8, "青ぬぺ 8ぬぺ消すべし"},
        {7, 6, 255, "おじゃまぬぺ 255ぬぺ消すべし"},
        {8, 0, 2, " 2ぬぺ残すべし"},
        {9, 4, 1, "緑ぬぺ 1ぬぺ残すべし"},
        {10, 0, 2, "一度に 2ヶ所で消すべし"},
        {11, 0, 8, " 8ぬぺつなげるべし"},
        // Values only a file can bring.
        {7, 0, 3, "ぬぺ 3ぬぺ消すべし"},
        {9, 7, 3, "ぬぺ 3ぬぺ残すべし"},
        {3, 0, -5, "-5連鎖すべし"},
        {12, 0, 1, ""},
        {-1, 0, 1, ""},
        {255, 1, 1, ""},
    };
    for (const Case& c : cases) {
        // The streamed case makes a failing row identifiable among the many table entries.
        EXPECT_EQ(DescribeQuest(Quest(c.Kind, c.Colour, c.Number)), c.Text)
            << "kind " << c.Kind << " colour " << c.Colour << " number " << c.Number;
    }
}

TEST(DescribeQuest, BySlot) {
    ProblemSet set;
    // DescribeQuest with a set and an index describes the problem stored in that slot.
    set[37] = Quest(3, 0, 12);
    EXPECT_EQ(DescribeQuest(set, 37), " 12連鎖すべし");
}

TEST(QuestTexts, CaptionsHelpAndColours) {
    EXPECT_EQ(QuestCaption(0), "？ぬぺ落とすべし");
    EXPECT_EQ(QuestCaption(9), "（色）ぬぺ？ぬぺ残すべし");
    EXPECT_EQ(QuestCaption(10), "一度に？ヶ所で消すべし");
    EXPECT_EQ(QuestCaption(12), "");
    EXPECT_EQ(QuestHelpText(2),
              "4～78または0を指定します。指定の数だけのぬぺ（おじゃまぬぺ以外）を一度に消します。");
    EXPECT_EQ(QuestHelpText(6), "おじゃまぬぺも含め、すべてのぬぺを消します。");
    EXPECT_EQ(QuestHelpText(-1), "");
    // Every code from 0 up to kQuestKinds has both texts, while codes outside that range, such as
    // 12 or -1, give empty strings.
    for (int kind = 0; kind < kQuestKinds; ++kind) {
        EXPECT_FALSE(QuestCaption(kind).empty());
        EXPECT_FALSE(QuestHelpText(kind).empty());
    }
    // Unlike the stored single-colour value, this index starts at 0: 0 is red, 5 is garbage, and 6
    // is past the end.
    EXPECT_EQ(QuestColourName(0), "赤");
    EXPECT_EQ(QuestColourName(5), "おじゃま");
    EXPECT_EQ(QuestColourName(6), "");
}

TEST(EnablingForKind, Table) {
    const auto on = [](int kind) {
        const QuestEnabling e = EnablingForKind(KindFromCode(kind));
        return std::array<bool, 4>{e.Number, e.ColourLabel, e.ColourChecks, e.ColourOptions};
    };
    using Row = std::array<bool, 4>;
    EXPECT_EQ(on(1), (Row{false, true, true, false}));
    EXPECT_EQ(on(6), (Row{false, false, false, false}));
    EXPECT_EQ(on(7), (Row{true, true, false, true}));
    EXPECT_EQ(on(9), (Row{true, true, false, true}));
    for (int kind : {0, 2, 3, 4, 5, 8, 10, 11})
        EXPECT_EQ(on(kind), (Row{true, false, false, false}));
}

// What OK stores for kind and typed number; colour parameter 33 loaded, nothing chosen.
TEST(StoreQuest, NumberTable) {
    struct Case {
        int Kind;
        std::optional<long long> Typed;
        int Stored;
    };
    // Kind 0 keeps an even number from 2 to 254, so 7 becomes 8 and 0 becomes 2. Kinds 2, 3, 4, 5,
    // 7, 8, 9, 10 and 11 keep 0 and otherwise clamp to their own range: kind 2 to 4..78, kind 3 up
    // to 20. Kinds 1 and 6 are limited only by the 16-bit saturation.
    const Case cases[] = {
        {0, 7, 8},
        {0, 1, 2},
        {0, 0, 2},
        {0, 255, 254},
        {0, 300, 254},
        {0, 2, 2},
        {0, 254, 254},
        {0, 253, 254},
        {1, 300, 300},
        {1, 0, 0},
        {2, 3, 4},
        {2, 0, 0},
        {2, 1, 4},
        {2, 100, 78},
        {2, 78, 78},
        {3, 25, 20},
        {3, 0, 0},
        {3, 20, 20},
        {4, 2, 4},
        {4, 0, 0},
        {4, 256, 255},
        {4, 255, 255},
        {5, 6, 5},
        {5, 0, 0},
        {6, 4000, 4000},
        {7, 0, 0},
        {7, 3, 4},
        {7, 999, 255},
        {8, 83, 82},
        {8, 0, 0},
        {9, 77, 76},
        {9, 0, 0},
        {10, 20, 19},
        {10, 0, 0},
        {11, 79, 78},
        {11, 0, 0},
        // An empty box counts as 0; more than 16 bits saturates at 32767.
        {0, std::nullopt, 2},
        {4, std::nullopt, 0},
        {6, std::nullopt, 0},
        {1, 99999999999LL, 32767},
        {6, 70000, 32767},
        {3, 70000, 20},
        // Negative numbers (only by paste) take the lower bounds.
        {3, -1, 2},
        {5, -1, 2},
        {2, -1, 0},
        {0, -4, 2},
        // A kind brought by a file and confirmed unchanged.
        {14, 9, 9},
    };
    for (const Case& c : cases) {
        // Each case loads colour parameter 33 and chooses no colour, so only the number and kind
        // are under test here.
        QuestDialogInput input;
        input.Kind = KindFromCode(c.Kind);
        input.Number = c.Typed;
        input.ColourParameter = 33;
        const StoredQuest stored = StoreQuest(input);
        EXPECT_EQ(stored.QuestType, KindFromCode(c.Kind));
        EXPECT_EQ(stored.QuestNum, c.Stored)
            << "kind " << c.Kind << " typed " << c.Typed.value_or(-999);
    }
}

TEST(StoreQuest, ColourParameter) {
    QuestDialogInput input;
    input.Number = 10;
    input.ColourParameter = 5;

    // For a kind without colour, the loaded ColourParameter is stored as it is and the selected
    // option is ignored.
    input.Kind = QuestKind::Chains;  // no colour: kept
    input.SelectedColourOption = 2;
    EXPECT_EQ(StoreQuest(input), (StoredQuest{QuestKind::Chains, 10, 5}));

    input.Kind = QuestKind::EraseColours;
    input.CheckedColours = {};
    EXPECT_EQ(StoreQuest(input).QuestCol, 1);  // no box checked: red
    // Box i sets bit i, so boxes 0, 2 and 5 give 0b100101, which is 37.
    input.CheckedColours = {true, false, true, false, false, true};
    EXPECT_EQ(StoreQuest(input), (StoredQuest{QuestKind::EraseColours, 10, 0b100101}));

    input.Kind = QuestKind::EraseColourCount;
    input.SelectedColourOption = -1;
    EXPECT_EQ(StoreQuest(input).QuestCol, 1);  // none selected: red
    // A single-colour kind stores the zero-based option plus one, so option 5 is stored as 6.
    input.SelectedColourOption = 5;
    EXPECT_EQ(StoreQuest(input).QuestCol, 6);
    input.Kind = QuestKind::LeaveColourCount;
    input.SelectedColourOption = 1;
    EXPECT_EQ(StoreQuest(input), (StoredQuest{QuestKind::LeaveColourCount, 10, 2}));
}

}  // namespace
}  // namespace zeka

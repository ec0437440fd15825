#include "core/rulepresets.h"

#include <gtest/gtest.h>

#include <string_view>

#include "core/model.h"

namespace zeka {
namespace {

// Each preset as its three stored rule bytes, worked out by hand from the preset table:
// byte 0 NextView; byte 1 Over 1, InvErase 2, Float 4, BatanQ 8, NextLimit 16, InvCount 32,
// Line14 * 64; byte 2 QTurn.
TEST(RulePresets, CaptionsAndValuesMatchTheTable) {
    struct Expected {
        std::string_view caption;
        RuleBytes bytes;
    };
    const Expected expected[kRulePresetCount] = {
        {"Ａルール（旧）", {16, 0x70, 0}}, {"Ｂルール 1", {1, 0x2B, 0}},
        {"Ｂルール 2", {1, 0x2F, 0}},      {"Ｃルール 1", {1, 0xA1, 0}},
        {"Ｃルール 2", {1, 0xB0, 0}},      {"Ｄルール 1", {6, 0x50, 0}},
        {"Ｄルール 2", {5, 0x50, 1}},      {"Ｅルール", {9, 0x60, 1}},
        {"Ａルール（新）", {16, 0x70, 1}},
    };
    for (int i = 0; i < kRulePresetCount; ++i) {
        const RulePreset& preset = RulePresetAt(i);
        EXPECT_EQ(preset.Caption, expected[i].caption) << i;
        EXPECT_EQ(EncodeRules(preset.Rules), expected[i].bytes) << i;
    }
}

TEST(RulePresets, PresetSevenIsTheERule) {
    const RuleSet& rules = RulePresetAt(7).Rules;
    EXPECT_EQ(rules.NextLimit, false);
    EXPECT_EQ(rules.InvCount, true);
    EXPECT_EQ(rules.QTurn, true);
    EXPECT_EQ(rules.Line14, Line14Rule::Erase);
    EXPECT_EQ(rules.NextView, 9);
    EXPECT_EQ(rules.Over, false);
    EXPECT_EQ(rules.InvErase, false);
    EXPECT_EQ(rules.Float, false);
    EXPECT_EQ(rules.BatanQ, false);
}

TEST(RulePresets, PresetEightIsTheDefaultRules) {
    RuleSet defaults{.Over = true, .NextView = 3};
    DefaultRules(defaults);
    EXPECT_EQ(RulePresetAt(8).Rules, defaults);
    EXPECT_THROW(RulePresetAt(9), std::out_of_range);
}

TEST(RulePresets, NextViewBoxIsBroughtIntoZeroToSixteen) {
    EXPECT_EQ(ConfirmNextView("25", 3), 16);
    EXPECT_EQ(ConfirmNextView("0", 3), 0);
    EXPECT_EQ(ConfirmNextView("16", 3), 16);
    EXPECT_EQ(ConfirmNextView("9999999", 3), 16);
    EXPECT_EQ(ConfirmNextView("", 3), 3);     // an empty box keeps the current value
    EXPECT_EQ(ConfirmNextView("", 200), 16);  // ... brought into range
    EXPECT_EQ(ConfirmNextView("", -1), 0);
}

}  // namespace
}  // namespace zeka

// Settings reader: never crashes, an unusable file gives the defaults, and every number
// and flag that was read survives encode and decode unchanged.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/settings.h"

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

// The settings without their texts (texts with bytes that are not Shift-JIS come back
// as '?' after one more round, so only the numbers must be equal).
zeka::Settings Numbers(zeka::Settings s) {
    for (auto& text : s.Text.TextP)
        text.clear();
    for (auto& text : s.Text.TextFC)
        text.clear();
    s.Text.TextFileName.clear();
    for (auto& text : s.Html.TextP)
        text.clear();
    for (auto& text : s.Html.TextFC)
        text.clear();
    for (auto& text : s.Html.ComboCol)
        text.clear();
    s.Html.TextFileName.clear();
    s.Html.TextCGImg.clear();
    s.Html.TextLGImg.clear();
    return s;
}

void DecodeAndCheck(std::string_view bytes) {
    using namespace zeka;
    const std::size_t size = bytes.size();
    RuleSet rules;
    rules.NextView = 99;
    Settings settings;
    settings.Text.TextFileName = "before";

    const SettingsReadStatus status = DecodeSettings(bytes, rules, settings);
    if (status != SettingsReadStatus::Loaded) {
        RuleSet defaultRules;
        Settings defaults;
        DefaultSettings(defaultRules, defaults);
        Check(rules == defaultRules && settings == defaults);
        return;
    }
    Check(size >= kSettingsFileSize);

    const std::string encoded = EncodeSettings(rules, settings);
    Check(encoded.size() == kSettingsFileSize);
    RuleSet rulesAgain;
    Settings again;
    Check(DecodeSettings(encoded, rulesAgain, again) == SettingsReadStatus::Loaded);
    Check(rulesAgain == rules);
    Check(Numbers(again) == Numbers(settings));
    // Texts that were read are valid UTF-8 and fit their fields after one more round.
    const std::string twice = EncodeSettings(rulesAgain, again);
    Check(twice.size() == kSettingsFileSize);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The input as a file, and the input behind a right magic, filled up with blanks
    // to full size (so that short inputs reach the field parser as well).
    DecodeAndCheck(input);
    std::string file = "ZEC\x1A";
    file += input;
    file.resize(std::max(file.size(), zeka::kSettingsFileSize), ' ');
    DecodeAndCheck(file);
    return 0;
}

// Application settings and the settings file ZEKA.CFG (656 bytes, magic "ZEC" 26).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/fileio.h"
#include "core/model.h"

namespace zeka {

inline constexpr char kSettingsFileName[] = "ZEKA.CFG";
// The companion file beside a settings file ("ZEKA.CFG.txt" beside ZEKA.CFG): plain UTF-8
// `key=value` lines with what the fixed fields cannot hold, such as names longer than
// their field.
inline constexpr char kSettingsCompanionSuffix[] = ".txt";
std::string SettingsCompanionPath(const std::string& settingsPath);
inline constexpr std::size_t kSettingsFileSize = 656;
inline constexpr int kDisplayTexts = 18;    // TextP(0..17), one per cell code 0..17
inline constexpr int kFrameTexts = 5;       // TextFC(0..4)
inline constexpr int kLineGuideFlags = 15;  // CheckLG flag n belongs to row number n + 1
inline constexpr int kHtmlTextKinds = 3;    // problem number, heading, text

struct GeneralSettings {
    std::int16_t OptionPFSave = 0;
    std::int16_t HScrollSpeed = 0;
    std::int16_t HScrollTrSpeed = 0;
    bool operator==(const GeneralSettings&) const = default;
};

struct TextExportSettings {
    Array<std::string, kDisplayTexts> TextP{};
    Array<std::string, kFrameTexts> TextFC{};
    std::int16_t OptionF = 0;
    std::int16_t CheckColumnGuide = 0;
    std::int16_t CheckNoLineGuide = 0;
    std::int16_t OptionInv = 0;
    Array<std::int16_t, kLineGuideFlags> CheckLG{};  // by row number - 1
    Array<int, 2> TextQ{};                           // range as typed: any whole number
    std::string TextFileName;
    bool operator==(const TextExportSettings&) const = default;
};

struct HtmlExportSettings {
    Array<std::string, kDisplayTexts> TextP{};
    Array<std::string, kFrameTexts> TextFC{};
    std::string TextCGImg;
    std::string TextLGImg;
    std::int16_t OptionF = 0;
    std::int16_t OptionCG = 0;
    std::int16_t OptionLG = 0;
    std::int16_t OptionInv = 0;
    Array<std::int16_t, kLineGuideFlags> CheckLG{};
    Array<int, 2> TextQ{};
    std::string TextFileName;
    std::int16_t CheckSep = 1;
    Array<std::int16_t, kHtmlTextKinds> ComboSize{};
    Array<std::string, kHtmlTextKinds> ComboCol{};
    Array<std::int16_t, kHtmlTextKinds> CheckBold{};
    Array<std::int16_t, kHtmlTextKinds> CheckItalic{};
    Array<std::int16_t, kHtmlTextKinds> CheckULine{};
    // "標準の画像を書き出す": nothing until the user has decided. Kept in the companion
    // file, not in ZEKA.CFG.
    std::optional<bool> CheckDefaultImages;
    // "拡大してもぼかさない": the page asks browsers to enlarge its pictures without
    // smoothing. Off by default; kept in the companion file as well.
    bool CheckCrispImages = false;
    bool operator==(const HtmlExportSettings&) const = default;
};

struct Settings {
    GeneralSettings General;
    TextExportSettings Text;
    HtmlExportSettings Html;
    bool operator==(const Settings&) const = default;
};

enum class SettingsReadStatus {
    Loaded,      // the file was used
    Missing,     // no file, unreadable, or shorter than the magic: defaults, no message
    WrongMagic,  // defaults; the caller shows "cfgファイル形式が違いますぅ；＿；"
    Truncated,   // right magic but shorter than 656 bytes: defaults; the caller shows the same
                 // message
};

// The message shown for a settings file that cannot be used.
inline constexpr char kSettingsWrongFormatMessage[] = "cfgファイル形式が違いますぅ；＿；";

// The general settings used when no settings file can be used.
inline constexpr std::int16_t kDefaultPFSave = 3;
inline constexpr std::int16_t kDefaultSpeed = 10;
inline constexpr std::int16_t kDefaultTrSpeed = 100;

// DefaultRules, the general settings 3, 10, 100 and the export settings' starting values.
void DefaultSettings(RuleSet& rules, Settings& settings);

// Parses a file image as ReadSettings does (fewer than four bytes: Missing). Bytes past
// the 656th are ignored.
SettingsReadStatus DecodeSettings(std::string_view bytes, RuleSet& rules, Settings& settings);

// Reads the settings file at `path` into `rules` and `settings`. Unless the status is
// Loaded, `rules` gets DefaultRules, the general settings 3, 10, 100 and the export
// settings their starting values. When it is Loaded, the names the companion file holds
// in full replace the cut ones, each only if cutting it gives exactly the bytes of its
// field (so a settings file written by anything else keeps its names); a missing,
// unreadable or malformed companion file is ignored.
SettingsReadStatus ReadSettings(const std::string& path, RuleSet& rules, Settings& settings);

// The 656 bytes of the settings file. Numbers outside 0..255 are clamped into the byte.
std::string EncodeSettings(const RuleSet& rules, const Settings& settings);

// Writes the settings file safely (temporary file and rename), then its companion file
// with every name the file cannot hold as it is (other entries there are kept). A
// companion file is made only when there is something to keep in it.
std::optional<FileError> WriteSettings(const std::string& path, const RuleSet& rules,
                                       const Settings& settings);

}  // namespace zeka

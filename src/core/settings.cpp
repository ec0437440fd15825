/*
 * Converts a RuleSet and Settings to and from a fixed 656-byte image, and keeps a key=value
 * companion file beside it for what the image cannot hold. Encoding fills a zero-filled Writer
 * field by field at fixed offsets. Decoding checks the magic and size, reads the same offsets
 * through a Reader into fresh values, and then replaces both outputs together. Names longer than
 * their Shift-JIS field, and two HTML image options, go through the companion file. WriteSettings
 * writes the image and then updates the companion, while ReadSettings restores full names only
 * where they still match the image's bytes.
 */
#include "core/settings.h"

#include <algorithm>
#include <span>

#include "core/keyvalues.h"
#include "core/sjis.h"

namespace zeka {
namespace {

// Occupies bytes 0..3, which DecodeSettings checks and EncodeSettings writes; the rule bytes
// follow at 4, 5 and 6.
constexpr char kMagic[] = {'Z', 'E', 'C', 0x1A};
constexpr std::size_t kMagicSize = sizeof kMagic;
constexpr std::size_t kRulesOffset = 4;

// General settings.
constexpr std::size_t kPFSaveOffset = 8;
constexpr std::size_t kSpeedOffset = 9;
constexpr std::size_t kTrSpeedOffset = 10;

// Text export.
constexpr std::size_t kTextPOffset = 16;
// Eighteen two-byte fields starting at 16 end at 52, where the five frame fields begin; those run
// to 61, so bytes 62 and 63 are always written as zero.
constexpr std::size_t kTextPWidth = 2;
constexpr std::size_t kTextFCOffset = 52;
constexpr std::size_t kTextFCWidth = 2;
constexpr std::size_t kTextOptionFOffset = 64;
constexpr std::size_t kTextColumnGuideOffset = 65;
constexpr std::size_t kTextNoLineGuideOffset = 66;
constexpr std::size_t kTextOptionInvOffset = 67;
constexpr std::size_t kTextCheckLGOffset = 68;
// Two single bytes, 70 and 71, so each TextQ value is stored only as its value clamped into
// 0..255.
constexpr std::size_t kTextQOffset = 70;
// Its 48 bytes, 80..127, end just before the HTML block at 128.
constexpr std::size_t kTextFileNameOffset = 80;
constexpr std::size_t kTextFileNameWidth = 48;

// HTML export.
constexpr std::size_t kHtmlOptionFOffset = 128;
constexpr std::size_t kHtmlOptionCGOffset = 129;
constexpr std::size_t kHtmlOptionLGOffset = 130;
constexpr std::size_t kHtmlOptionInvOffset = 131;
constexpr std::size_t kHtmlCheckLGOffset = 132;
constexpr std::size_t kHtmlQOffset = 134;
constexpr std::size_t kHtmlFileNameOffset = 136;
// Runs 136..175, so 136 + 40 = 176 is where CheckSep sits.
constexpr std::size_t kHtmlFileNameWidth = 40;
constexpr std::size_t kCheckSepOffset = 176;
// With three kinds, the size bytes are 177, 179 and 181 and the style bytes are 178, 180 and 182;
// bytes 183..191 stay zero.
constexpr std::size_t kComboSizeOffset = 177;  // then the style byte; two bytes per kind
// Holds three 16-byte fields, 192..239.
constexpr std::size_t kComboColOffset = 192;
// The 16-byte fields lie back to back: 18 TextP fields from 256 end at 544, 5 TextFC fields from
// 544 end at 624, then CGImg takes 624..639 and LGImg takes 640..655, which fills all 656 bytes
// exactly.
constexpr std::size_t kHtmlTextPOffset = 256;
constexpr std::size_t kHtmlTextFCOffset = 544;
constexpr std::size_t kHtmlTextWidth = 16;
constexpr std::size_t kCGImgOffset = 624;
constexpr std::size_t kLGImgOffset = 640;

// These are bits 0, 1 and 2 of each style byte, and DecodeHtmlExport reads them back at those same
// positions.
constexpr int kBoldBit = 1;
constexpr int kItalicBit = 2;
constexpr int kULineBit = 4;
constexpr int kLowLineFlags = 8;  // flags 0..7 in the second CheckLG byte

class Writer {
  public:
    // Starts as 656 zero bytes, so any byte that no field covers is written as zero.
    Writer() : bytes_(kSettingsFileSize, '\0') {}
    void Number(std::size_t at, int value) {
        // Clamps before narrowing, so 300 becomes 255 and -5 becomes 0.
        bytes_[at] = static_cast<char>(std::clamp(value, 0, 255));
    }
    void Text(std::size_t at, std::size_t width, const std::string& text) {
        // The converted field always has exactly `width` bytes, so the replacement never changes
        // the image's size.
        bytes_.replace(at, width, ToShiftJisField(text, width));
    }
    void Raw(std::size_t at, std::span<const char> raw) {
        std::copy(raw.begin(), raw.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // Moves the image out and leaves the Writer without it, so this must be the last call.
    std::string Take() { return std::move(bytes_); }

  private:
    std::string bytes_;
};

class Reader {
  public:
    // Only views `bytes`, which must outlive the Reader. No offset is range-checked, so
    // DecodeSettings requires at least 656 bytes before reading.
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    std::uint8_t Byte(std::size_t at) const { return static_cast<std::uint8_t>(bytes_[at]); }
    // Every number read lies in 0..255, because it comes from a single unsigned byte.
    std::int16_t Number(std::size_t at) const { return Byte(at); }
    // Yields 0 or 1; for example, bit 2 of 0b0110 is 1.
    std::int16_t Bit(std::size_t at, int bit) const { return (Byte(at) >> bit) & 1; }
    std::string Text(std::size_t at, std::size_t width) const {
        return BytesToText(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes_.data()) + at, width));
    }

  private:
    std::string_view bytes_;
};

// CheckLG: flags 8..14 in bits 0..6 of the first byte, flags 0..7 in the second.
void WriteLineGuides(Writer& out, std::size_t at,
                     const Array<std::int16_t, kLineGuideFlags>& flags) {
    // Any nonzero flag counts as set. For example, flags 3 and 9 set give low = 1 << 3 = 8 and
    // high = 1 << (9 - 8) = 2.
    int high = 0;
    int low = 0;
    for (int n = 0; n < kLineGuideFlags; ++n) {
        if (flags[n] == 0)
            continue;
        if (n < kLowLineFlags) {
            low |= 1 << n;
        } else {
            high |= 1 << (n - kLowLineFlags);
        }
    }
    out.Number(at, high);
    out.Number(at + 1, low);
}

void ReadLineGuides(const Reader& in, std::size_t at, Array<std::int16_t, kLineGuideFlags>& flags) {
    for (int n = 0; n < kLineGuideFlags; ++n) {
        // Mirrors WriteLineGuides: flags below 8 come from the second byte and the rest from bits
        // 0..6 of the first, and each flag becomes 0 or 1.
        flags[n] = n < kLowLineFlags ? in.Bit(at + 1, n) : in.Bit(at, n - kLowLineFlags);
    }
}

template <std::size_t Count>
void WriteTexts(Writer& out, std::size_t at, std::size_t width,
                const Array<std::string, Count>& texts) {
    // Field i starts at at + i * width, with no gap between fields.
    for (std::size_t i = 0; i < Count; ++i)
        out.Text(at + i * width, width, texts[i]);
}

template <std::size_t Count>
void ReadTexts(const Reader& in, std::size_t at, std::size_t width,
               Array<std::string, Count>& texts) {
    for (std::size_t i = 0; i < Count; ++i)
        texts[i] = in.Text(at + i * width, width);
}

void EncodeTextExport(Writer& out, const TextExportSettings& text) {
    WriteTexts(out, kTextPOffset, kTextPWidth, text.TextP);
    WriteTexts(out, kTextFCOffset, kTextFCWidth, text.TextFC);
    out.Number(kTextOptionFOffset, text.OptionF);
    out.Number(kTextColumnGuideOffset, text.CheckColumnGuide);
    out.Number(kTextNoLineGuideOffset, text.CheckNoLineGuide);
    out.Number(kTextOptionInvOffset, text.OptionInv);
    WriteLineGuides(out, kTextCheckLGOffset, text.CheckLG);
    out.Number(kTextQOffset, text.TextQ[0]);
    out.Number(kTextQOffset + 1, text.TextQ[1]);
    out.Text(kTextFileNameOffset, kTextFileNameWidth, text.TextFileName);
}

// Reads exactly the offsets that EncodeTextExport writes, so the two must change together.
void DecodeTextExport(const Reader& in, TextExportSettings& text) {
    ReadTexts(in, kTextPOffset, kTextPWidth, text.TextP);
    ReadTexts(in, kTextFCOffset, kTextFCWidth, text.TextFC);
    text.OptionF = in.Number(kTextOptionFOffset);
    text.CheckColumnGuide = in.Number(kTextColumnGuideOffset);
    text.CheckNoLineGuide = in.Number(kTextNoLineGuideOffset);
    text.OptionInv = in.Number(kTextOptionInvOffset);
    ReadLineGuides(in, kTextCheckLGOffset, text.CheckLG);
    text.TextQ[0] = in.Number(kTextQOffset);
    text.TextQ[1] = in.Number(kTextQOffset + 1);
    text.TextFileName = in.Text(kTextFileNameOffset, kTextFileNameWidth);
}

void EncodeHtmlExport(Writer& out, const HtmlExportSettings& html) {
    out.Number(kHtmlOptionFOffset, html.OptionF);
    out.Number(kHtmlOptionCGOffset, html.OptionCG);
    out.Number(kHtmlOptionLGOffset, html.OptionLG);
    out.Number(kHtmlOptionInvOffset, html.OptionInv);
    WriteLineGuides(out, kHtmlCheckLGOffset, html.CheckLG);
    out.Number(kHtmlQOffset, html.TextQ[0]);
    out.Number(kHtmlQOffset + 1, html.TextQ[1]);
    out.Text(kHtmlFileNameOffset, kHtmlFileNameWidth, html.TextFileName);
    out.Number(kCheckSepOffset, html.CheckSep);
    // For example, kind 1 with bold and underline set gives the size at byte 179 and the style 1 |
    // 4 = 5 at byte 180.
    for (int k = 0; k < kHtmlTextKinds; ++k) {
        const std::size_t size = kComboSizeOffset + 2 * static_cast<std::size_t>(k);
        out.Number(size, html.ComboSize[k]);
        const int style = (html.CheckBold[k] != 0 ? kBoldBit : 0) |
                          (html.CheckItalic[k] != 0 ? kItalicBit : 0) |
                          (html.CheckULine[k] != 0 ? kULineBit : 0);
        out.Number(size + 1, style);
    }
    WriteTexts(out, kComboColOffset, kHtmlTextWidth, html.ComboCol);
    WriteTexts(out, kHtmlTextPOffset, kHtmlTextWidth, html.TextP);
    WriteTexts(out, kHtmlTextFCOffset, kHtmlTextWidth, html.TextFC);
    out.Text(kCGImgOffset, kHtmlTextWidth, html.TextCGImg);
    out.Text(kLGImgOffset, kHtmlTextWidth, html.TextLGImg);
}

void DecodeHtmlExport(const Reader& in, HtmlExportSettings& html) {
    html.OptionF = in.Number(kHtmlOptionFOffset);
    html.OptionCG = in.Number(kHtmlOptionCGOffset);
    html.OptionLG = in.Number(kHtmlOptionLGOffset);
    html.OptionInv = in.Number(kHtmlOptionInvOffset);
    ReadLineGuides(in, kHtmlCheckLGOffset, html.CheckLG);
    html.TextQ[0] = in.Number(kHtmlQOffset);
    html.TextQ[1] = in.Number(kHtmlQOffset + 1);
    html.TextFileName = in.Text(kHtmlFileNameOffset, kHtmlFileNameWidth);
    html.CheckSep = in.Number(kCheckSepOffset);
    // Only bits 0..2 of each style byte are read; any other bits are ignored.
    for (int k = 0; k < kHtmlTextKinds; ++k) {
        const std::size_t size = kComboSizeOffset + 2 * static_cast<std::size_t>(k);
        html.ComboSize[k] = in.Number(size);
        const std::size_t style = size + 1;
        html.CheckBold[k] = in.Bit(style, 0);
        html.CheckItalic[k] = in.Bit(style, 1);
        html.CheckULine[k] = in.Bit(style, 2);
    }
    ReadTexts(in, kComboColOffset, kHtmlTextWidth, html.ComboCol);
    ReadTexts(in, kHtmlTextPOffset, kHtmlTextWidth, html.TextP);
    ReadTexts(in, kHtmlTextFCOffset, kHtmlTextWidth, html.TextFC);
    html.TextCGImg = in.Text(kCGImgOffset, kHtmlTextWidth);
    html.TextLGImg = in.Text(kLGImgOffset, kHtmlTextWidth);
}

// Calls `visit(key, offset, width, name)` for every name the settings file holds in a
// field of its own: the output files and the HTML page's image names. `key` names the
// name in the companion file.
template <typename SettingsType, typename Visit>
void ForEachName(SettingsType& settings, Visit&& visit) {
    // Makes 27 calls: two file names, 18 TextP, 5 TextFC and two image names. The two-byte text
    // fields and ComboCol are not visited. The keys tie entries in the companion file to fields,
    // so a renamed key no longer finds entries written under the old one.
    visit(std::string("Text.TextFileName"), kTextFileNameOffset, kTextFileNameWidth,
          settings.Text.TextFileName);
    visit(std::string("Html.TextFileName"), kHtmlFileNameOffset, kHtmlFileNameWidth,
          settings.Html.TextFileName);
    for (std::size_t i = 0; i < settings.Html.TextP.size(); ++i) {
        visit("Html.TextP." + std::to_string(i), kHtmlTextPOffset + i * kHtmlTextWidth,
              kHtmlTextWidth, settings.Html.TextP[i]);
    }
    for (std::size_t i = 0; i < settings.Html.TextFC.size(); ++i) {
        visit("Html.TextFC." + std::to_string(i), kHtmlTextFCOffset + i * kHtmlTextWidth,
              kHtmlTextWidth, settings.Html.TextFC[i]);
    }
    visit(std::string("Html.TextCGImg"), kCGImgOffset, kHtmlTextWidth, settings.Html.TextCGImg);
    visit(std::string("Html.TextLGImg"), kLGImgOffset, kHtmlTextWidth, settings.Html.TextLGImg);
}

// Puts back the full names of `companion` into settings read from `bytes`. A full name is
// taken only where its field, written from it, gives exactly the bytes the file holds: a
// settings file changed since (by hand or by another program) keeps its own names.
void RestoreFullNames(std::string_view bytes, const KeyValues& companion, Settings& settings) {
    ForEachName(settings, [&](const std::string& key, std::size_t offset, std::size_t width,
                              std::string& name) {
        // For example, a 60-byte name goes in the 48-byte file-name field, so the image holds only
        // its first 48 bytes. The full name comes back only if cutting it to 48 bytes gives those
        // same bytes.
        const auto full = companion.find(key);
        if (full != companion.end() &&
            ToShiftJisField(full->second, width) == bytes.substr(offset, width)) {
            name = full->second;
        }
    });
}

// Records in `companion` every name that its field cannot give back as it is, and drops
// the entries of names that it can. Other entries stay.
void StoreFullNames(const Settings& settings, KeyValues& companion) {
    ForEachName(settings, [&](const std::string& key, std::size_t, std::size_t width,
                              const std::string& name) {
        // Encodes and then decodes the field just as a trip through the image would. Any name that
        // does not come back unchanged, whether because it is too long or because it holds
        // characters code page 932 lacks, is kept in full.
        const std::string field = ToShiftJisField(name, width);
        const std::string readBack = BytesToText(
            std::span(reinterpret_cast<const std::uint8_t*>(field.data()), field.size()));
        if (readBack == name) {
            // Erasing the key keeps a stale full name from overriding a field that now holds its
            // name as it is.
            companion.erase(key);
        } else {
            companion[key] = name;
        }
    });
}

// Where the companion file keeps the "標準の画像を書き出す" choice: "1" or "0", absent while
// the user has not decided.
constexpr char kDefaultImagesKey[] = "Html.CheckDefaultImages";
// "拡大してもぼかさない": "1" while on; absent (or "0") while off.
constexpr char kCrispImagesKey[] = "Html.CheckCrispImages";

void RestoreCompanionOptions(const KeyValues& companion, Settings& settings) {
    const auto choice = companion.find(kDefaultImagesKey);
    // Any other value leaves CheckDefaultImages as decoding left it, which is empty for the
    // freshly decoded settings.
    if (choice != companion.end() && (choice->second == "1" || choice->second == "0"))
        settings.Html.CheckDefaultImages = choice->second == "1";
    const auto crisp = companion.find(kCrispImagesKey);
    // Unlike the choice above, anything but "1", including an absent key, turns this off.
    settings.Html.CheckCrispImages = crisp != companion.end() && crisp->second == "1";
}

void StoreCompanionOptions(const Settings& settings, KeyValues& companion) {
    // An empty optional erases the key, so an undecided choice stays undecided on the next read.
    if (settings.Html.CheckDefaultImages)
        companion[kDefaultImagesKey] = std::string(*settings.Html.CheckDefaultImages ? "1" : "0");
    else
        companion.erase(kDefaultImagesKey);
    // Only the on state is written; off is stored as the key's absence.
    if (settings.Html.CheckCrispImages)
        companion[kCrispImagesKey] = std::string(1, '1');
    else
        companion.erase(kCrispImagesKey);
}

}  // namespace

std::string SettingsCompanionPath(const std::string& settingsPath) {
    // For example, "ZEKA.CFG" gives "ZEKA.CFG.txt".
    return settingsPath + kSettingsCompanionSuffix;
}

void DefaultSettings(RuleSet& rules, Settings& settings) {
    DefaultRules(rules);
    // Resets every field first, so the companion options also return to empty and off.
    settings = Settings{};
    settings.General = GeneralSettings{kDefaultPFSave, kDefaultSpeed, kDefaultTrSpeed};
}

SettingsReadStatus DecodeSettings(std::string_view bytes, RuleSet& rules, Settings& settings) {
    SettingsReadStatus status = SettingsReadStatus::Loaded;
    // The checks run in order: fewer than 4 bytes gives Missing, a magic mismatch gives
    // WrongMagic, and then fewer than 656 bytes gives Truncated. For example, a 100-byte file with
    // the right magic is Truncated.
    if (bytes.size() < kMagicSize) {
        status = SettingsReadStatus::Missing;
    } else if (!std::equal(kMagic, kMagic + kMagicSize, bytes.begin())) {
        status = SettingsReadStatus::WrongMagic;
    } else if (bytes.size() < kSettingsFileSize) {
        status = SettingsReadStatus::Truncated;
    }
    if (status != SettingsReadStatus::Loaded) {
        DefaultSettings(rules, settings);
        return status;
    }

    // Decodes into fresh values and assigns both outputs only at the end. Anything not read from
    // the image, such as the companion options, starts at its default.
    const Reader in(bytes);
    RuleSet freshRules;
    // The rules are decoded from bytes 4, 5 and 6.
    DecodeRules(freshRules, RuleBytes{in.Byte(kRulesOffset), in.Byte(kRulesOffset + 1),
                                      in.Byte(kRulesOffset + 2)});
    Settings fresh;
    fresh.General.OptionPFSave = in.Number(kPFSaveOffset);
    fresh.General.HScrollSpeed = in.Number(kSpeedOffset);
    fresh.General.HScrollTrSpeed = in.Number(kTrSpeedOffset);
    DecodeTextExport(in, fresh.Text);
    DecodeHtmlExport(in, fresh.Html);
    rules = freshRules;
    settings = std::move(fresh);
    return SettingsReadStatus::Loaded;
}

SettingsReadStatus ReadSettings(const std::string& path, RuleSet& rules, Settings& settings) {
    std::string bytes;
    // A true result from ReadFileBytes is treated as a failure and gives defaults with Missing.
    if (ReadFileBytes(path, kSettingsFileSize, bytes)) {
        DefaultSettings(rules, settings);
        return SettingsReadStatus::Missing;
    }
    const SettingsReadStatus status = DecodeSettings(bytes, rules, settings);
    if (status == SettingsReadStatus::Loaded) {
        // The companion file is consulted only for a Loaded image, and only after decoding, since
        // RestoreFullNames compares against the raw bytes. A companion file that ReadKeyValueFile
        // cannot give back is skipped.
        if (const auto companion = ReadKeyValueFile(SettingsCompanionPath(path))) {
            RestoreFullNames(bytes, *companion, settings);
            RestoreCompanionOptions(*companion, settings);
        }
    }
    return status;
}

std::string EncodeSettings(const RuleSet& rules, const Settings& settings) {
    Writer out;
    // Each field has bytes of its own, so the order of these writes does not change the image;
    // every field must stay within the 656 bytes.
    out.Raw(0, kMagic);
    const RuleBytes ruleBytes = EncodeRules(rules);
    // Each rule byte is clamped into 0..255 like any other number.
    for (std::size_t i = 0; i < ruleBytes.size(); ++i)
        out.Number(kRulesOffset + i, ruleBytes[i]);
    out.Number(kPFSaveOffset, settings.General.OptionPFSave);
    out.Number(kSpeedOffset, settings.General.HScrollSpeed);
    out.Number(kTrSpeedOffset, settings.General.HScrollTrSpeed);
    EncodeTextExport(out, settings.Text);
    EncodeHtmlExport(out, settings.Html);
    return out.Take();
}

std::optional<FileError> WriteSettings(const std::string& path, const RuleSet& rules,
                                       const Settings& settings) {
    // The settings file is written first; if that write fails, the companion file is left
    // untouched.
    if (auto error = WriteFileAtomically(path, EncodeSettings(rules, settings)))
        return error;
    const std::string companionPath = SettingsCompanionPath(path);
    const std::optional<KeyValues> previous = ReadKeyValueFile(companionPath);
    // Starting from the previous entries keeps keys that this code does not manage.
    KeyValues companion = previous.value_or(KeyValues{});
    StoreFullNames(settings, companion);
    StoreCompanionOptions(settings, companion);
    // No file is made while there is nothing to keep in it.
    if (!previous && companion.empty())
        return std::nullopt;
    // A companion file that existed before is rewritten even when it has become empty.
    return WriteKeyValueFile(companionPath, companion);
}

}  // namespace zeka

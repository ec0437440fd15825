/*
 * Checks the 656-byte settings file and its key-value companion. EncodeSettings and DecodeSettings
 * map a RuleSet and Settings to fixed offsets, WriteSettings and ReadSettings do the same through
 * a path, and DefaultSettings supplies what an unusable file is replaced with. Text fields are
 * Shift-JIS, padded with spaces or cut to their width. Names that do not fit, and the
 * CheckDefaultImages and CheckCrispImages choices, go to a key-value file at
 * SettingsCompanionPath, which ReadSettings consults after the main file and ignores when it
 * cannot be used. The last test covers ParseKeyValues and FormatKeyValues on their own.
 */
#include "core/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "core/keyvalues.h"
#include "goldenfiles.h"
#include "testsupport.h"

namespace zeka {
namespace {

using test::Bytes;

// Location of one fixed-width text field inside the settings file, in bytes.
struct Field {
    std::size_t Offset;
    std::size_t Width;
};

// Every text field of the file: offset and width.
std::vector<Field> TextFields() {
    std::vector<Field> fields;
    // Eighteen two-byte fields take 16..51 and five more take 52..61; with the fields below, the
    // list ends at 656, the file size.
    for (std::size_t i = 0; i < 18; ++i)
        fields.push_back({16 + 2 * i, 2});  // Text TextP
    for (std::size_t i = 0; i < 5; ++i)
        fields.push_back({52 + 2 * i, 2});  // Text TextFC
    fields.push_back({80, 48});             // Text file name
    fields.push_back({136, 40});            // HTML file name
    // Three 16-byte colour names at 192, 208 and 224.
    for (std::size_t k = 0; k < 3; ++k)
        fields.push_back({192 + 16 * k, 16});  // ComboCol
    // The HTML fields run without gaps from 256, and the two image names take 624..655.
    for (std::size_t i = 0; i < 18; ++i)
        fields.push_back({256 + 16 * i, 16});  // HTML TextP
    for (std::size_t i = 0; i < 5; ++i)
        fields.push_back({544 + 16 * i, 16});  // HTML TextFC
    fields.push_back({624, 16});               // TextCGImg
    fields.push_back({640, 16});               // TextLGImg
    return fields;
}

// The file written when no settings file was usable and nothing was changed, from the
// byte table: magic, rules 16 0x70 1, zero, 3 10 100, CheckSep 1, blank text fields.
std::string GoldenDefaultSettingsFile() {
    // Every byte not set below stays zero.
    std::string file(656, '\0');
    file.replace(0, 11, Bytes({'Z', 'E', 'C', 0x1A, 16, 0x70, 1, 0, 3, 10, 100}));
    file[176] = 1;
    // Blank text fields are all spaces, and reading them back yields empty strings.
    for (const Field& f : TextFields())
        file.replace(f.Offset, f.Width, std::string(f.Width, ' '));
    return file;
}

// The bytes the defaults encode to, used as a valid base for damaged variants.
std::string DefaultFileBytes() {
    RuleSet rules;
    Settings settings;
    DefaultSettings(rules, settings);
    return EncodeSettings(rules, settings);
}

TEST(SettingsFile, DefaultsWriteTheGoldenFile) {
    RuleSet rules;
    // NextView 0 and the old text name must both be replaced, showing that ReadSettings overwrites
    // its outputs even when the file is missing.
    rules.NextView = 0;  // replaced by the defaults
    Settings settings;
    settings.Text.TextFileName = "old";
    // A path in a folder that does not exist reports Missing, not an error.
    ASSERT_EQ(ReadSettings("/nonexistent/ZEKA.CFG", rules, settings), SettingsReadStatus::Missing);
    const std::string bytes = EncodeSettings(rules, settings);
    ASSERT_EQ(bytes.size(), 656u);
    EXPECT_EQ(bytes, GoldenDefaultSettingsFile());
}

TEST(SettingsFile, UnusableFilesGiveTheDefaults) {
    test::TempDir dir;
    std::string wrongFourth = DefaultFileBytes();
    // Only byte 3 breaks the magic; changing byte 8 as well shows that nothing from such a file is
    // taken.
    wrongFourth[3] = 0;
    wrongFourth[8] = 1;
    struct Case {
        const char* Name;
        std::string Bytes;
        SettingsReadStatus Status;
    };
    // Fewer than four bytes count as Missing, a wrong magic as WrongMagic, and a right magic with
    // fewer than 656 bytes as Truncated; every case must give the defaults.
    const Case cases[] = {
        {"empty", "", SettingsReadStatus::Missing},
        {"three bytes", "ZEC", SettingsReadStatus::Missing},
        {"fourth byte not 26", wrongFourth, SettingsReadStatus::WrongMagic},
        {"problem file magic", Bytes({'Z', 'E', 'K', 26, 1, 2, 3}), SettingsReadStatus::WrongMagic},
        {"right magic, 655 bytes", DefaultFileBytes().substr(0, 655),
         SettingsReadStatus::Truncated},
        {"right magic only", "ZEC\x1A", SettingsReadStatus::Truncated},
    };
    RuleSet defaultRules;
    Settings defaults;
    DefaultSettings(defaultRules, defaults);
    EXPECT_EQ(defaults.General, (GeneralSettings{3, 10, 100}));
    EXPECT_EQ(defaults.Html.CheckSep, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        test::WriteAll(dir.File("ZEKA.CFG"), c.Bytes);
        RuleSet rules;
        // Non-default values on entry must be overwritten, so every status resets both outputs.
        rules.Over = true;
        Settings settings;
        settings.Html.TextQ = {4, 5};
        EXPECT_EQ(ReadSettings(dir.File("ZEKA.CFG"), rules, settings), c.Status);
        EXPECT_EQ(rules, defaultRules);
        EXPECT_EQ(settings, defaults);
    }
}

TEST(SettingsFile, MembersLandInTheirBytes) {
    RuleSet rules;
    Settings s;
    DefaultSettings(rules, s);
    s.General = {2, 55, 77};
    s.Text.OptionF = 1;
    s.Text.CheckColumnGuide = 1;
    s.Text.OptionInv = 3;
    s.Text.CheckLG[0] = 1;   // "1段目"
    s.Text.CheckLG[14] = 1;  // "15段目"
    s.Text.TextQ = {3, 40};
    s.Html.OptionF = 1;
    s.Html.OptionCG = 2;
    s.Html.OptionLG = 1;
    s.Html.OptionInv = 2;
    s.Html.CheckLG[7] = 1;  // "8段目"
    s.Html.CheckLG[8] = 1;  // "9段目"
    s.Html.TextQ = {10, 20};
    s.Html.CheckSep = 0;
    s.Html.ComboSize = {4, 0, 2};
    s.Html.CheckBold = {1, 0, 1};
    s.Html.CheckItalic = {0, 1, 1};
    s.Html.CheckULine = {0, 0, 1};
    s.Html.ComboCol[1] = "#FF0000";
    s.Html.TextCGImg = "cg.gif";

    const std::string bytes = EncodeSettings(rules, s);
    // The general numbers sit at bytes 8..10.
    EXPECT_EQ(bytes.substr(8, 3), Bytes({2, 55, 77}));
    // Text block 64..71 holds OptionF, CheckColumnGuide, a zero byte, OptionInv, two CheckLG bytes
    // and TextQ; byte 68 has CheckLG[8..14] in bits 0..6 and byte 69 CheckLG[0..7], so CheckLG[14]
    // gives 0x40 and CheckLG[0] gives 0x01.
    EXPECT_EQ(bytes.substr(64, 8), Bytes({1, 1, 0, 3, 0x40, 0x01, 3, 40}));
    // HTML block 128..135 holds OptionF, OptionCG, OptionLG and OptionInv, then the same LG bytes
    // and TextQ: CheckLG[8] is bit 0 of byte 132 and CheckLG[7] bit 7 of byte 133.
    EXPECT_EQ(bytes.substr(128, 8), Bytes({1, 2, 1, 2, 0x01, 0x80, 10, 20}));
    // Byte 176 is CheckSep, then three size and style pairs; a style byte has bold in bit 0,
    // italic in bit 1 and underline in bit 2, so the three styles are 1, 2 and 7.
    EXPECT_EQ(bytes.substr(176, 7), Bytes({0, 4, 1, 0, 2, 2, 7}));
    // ComboCol[1] goes at 208, padded with spaces.
    EXPECT_EQ(bytes.substr(208, 16), "#FF0000         ");
    EXPECT_EQ(bytes.substr(624, 16), "cg.gif          ");

    RuleSet readRules;
    Settings read;
    // Decoding gives back every member set above, so the layout holds both ways.
    ASSERT_EQ(DecodeSettings(bytes, readRules, read), SettingsReadStatus::Loaded);
    EXPECT_EQ(readRules, rules);
    EXPECT_EQ(read, s);
}

TEST(SettingsFile, ReadingTakesBytesAsStored) {
    std::string bytes = DefaultFileBytes();
    bytes[4] = 5;                          // NextView
    bytes[5] = static_cast<char>(0xFF);    // all flags, Line14 3
    bytes[8] = 2;                          // OptionPFSave
    bytes[67] = static_cast<char>(200);    // OptionInv beyond its range: as stored
    bytes[68] = static_cast<char>(0xFF);   // bit 7 means nothing
    bytes[176] = static_cast<char>(255);   // CheckSep 0..255
    bytes[178] = static_cast<char>(0xFE);  // style: italic and underline only
    RuleSet rules;
    Settings s;
    ASSERT_EQ(DecodeSettings(bytes, rules, s), SettingsReadStatus::Loaded);
    EXPECT_EQ(rules.NextView, 5);
    EXPECT_EQ(rules.Line14, static_cast<Line14Rule>(3));
    EXPECT_EQ(rules.Over, true);
    EXPECT_EQ(s.General.OptionPFSave, 2);
    EXPECT_EQ(s.Text.OptionInv, 200);
    // 0xFF in byte 68 sets CheckLG[8..14] only; bit 7 has no entry, and CheckLG[0..7] come from
    // byte 69, which stays zero.
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(s.Text.CheckLG[n], 0) << n;
    for (int n = 8; n < 15; ++n)
        EXPECT_EQ(s.Text.CheckLG[n], 1) << n;
    EXPECT_EQ(s.Html.CheckSep, 255);
    // 0xFE has bit 0 clear, so bold is off while italic and underline are on.
    EXPECT_EQ(s.Html.CheckBold[0], 0);
    EXPECT_EQ(s.Html.CheckItalic[0], 1);
    EXPECT_EQ(s.Html.CheckULine[0], 1);
}

TEST(SettingsFile, TextFieldsArePaddedCutAndReadBackAlone) {
    RuleSet rules;
    Settings s;
    DefaultSettings(rules, s);
    s.Text.TextP[0] = "■";   // one full-width character fills two bytes
    s.Text.TextP[1] = "●○";  // the second does not fit
    s.Text.TextP[2] = "a";
    s.Text.TextFC[4] = "abc";
    s.Text.TextFileName = std::string(45, 'T');
    s.Html.TextFileName = "page.html";
    s.Html.TextP[17] = "０１２３４５６７８";  // 18 bytes into 16: eight characters stay

    const std::string bytes = EncodeSettings(rules, s);
    // A full-width character takes two Shift-JIS bytes, so TextP[1] keeps only its first character
    // and TextP[2] still starts at byte 20.
    EXPECT_EQ(bytes.substr(16, 6), Bytes({0x81, 0xA1, 0x81, 0x9C, 'a', ' '}));
    EXPECT_EQ(bytes.substr(60, 2), "ab");
    // A 45-byte name leaves three spaces of padding in its 48-byte field.
    EXPECT_EQ(bytes.substr(80, 48), std::string(45, 'T') + "   ");
    EXPECT_EQ(bytes.substr(136, 40), "page.html" + std::string(31, ' '));

    RuleSet readRules;
    Settings read;
    // Decoding drops the trailing spaces, so padding never shows in the strings read back.
    ASSERT_EQ(DecodeSettings(bytes, readRules, read), SettingsReadStatus::Loaded);
    EXPECT_EQ(read.Text.TextP[0], "■");
    EXPECT_EQ(read.Text.TextP[1], "●");
    EXPECT_EQ(read.Text.TextP[2], "a");
    EXPECT_EQ(read.Text.TextFC[4], "ab");
    EXPECT_EQ(read.Text.TextFileName, std::string(45, 'T'));
    EXPECT_EQ(read.Html.TextFileName, "page.html");
    EXPECT_EQ(read.Html.TextP[17], "０１２３４５６７");
    EXPECT_EQ(read.Html.TextLGImg, "");
}

TEST(SettingsFile, NumbersOutsideAByteAreClamped) {
    RuleSet rules;
    Settings s;
    DefaultSettings(rules, s);
    s.Text.TextQ = {-7, 1000};
    s.Html.TextQ = {256, 255};
    s.General.HScrollSpeed = -1;
    const std::string bytes = EncodeSettings(rules, s);
    // Text TextQ at 70..71 goes -7 to 0 and 1000 to 255; HTML TextQ at 134..135 goes 256 to 255.
    EXPECT_EQ(bytes.substr(70, 2), Bytes({0, 255}));
    EXPECT_EQ(bytes.substr(134, 2), Bytes({255, 255}));
    // HScrollSpeed is byte 9; -1 becomes 0.
    EXPECT_EQ(bytes[9], 0);
}

TEST(SettingsFile, WriteAndReadThroughAFile) {
    test::TempDir dir;
    RuleSet rules;
    Settings s;
    DefaultSettings(rules, s);
    rules.QTurn = false;
    // Two full-width characters plus ".txt" take eight Shift-JIS bytes and fit the 48-byte field.
    s.Text.TextFileName = "出力.txt";
    // A result that tests false means the write worked; the write into a missing folder at the end
    // tests true.
    ASSERT_FALSE(WriteSettings(dir.File("ZEKA.CFG"), rules, s));
    EXPECT_EQ(test::ReadAll(dir.File("ZEKA.CFG")).size(), 656u);
    // Every name fits its field: no companion file.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"ZEKA.CFG"});
    RuleSet readRules;
    Settings read;
    EXPECT_EQ(ReadSettings(dir.File("ZEKA.CFG"), readRules, read), SettingsReadStatus::Loaded);
    EXPECT_EQ(readRules, rules);
    EXPECT_EQ(read, s);
    EXPECT_TRUE(WriteSettings(dir.File("missing/ZEKA.CFG"), rules, s));
}

// Settings whose names do not fit ZEKA.CFG: a 70-byte page path, a 60-byte text path,
// a 20-byte image name and one with a character Shift-JIS does not have.
Settings LongNames() {
    RuleSet rules;
    Settings s;
    DefaultSettings(rules, s);
    s.Html.TextFileName = "/home/user/puzzles/published/pages/2026/a_rather_long_file_name_1.html";
    s.Text.TextFileName = "/home/user/puzzles/published/texts/a_rather_long_name.txt";
    s.Html.TextFC[2] = "floor-image-name.gif";
    s.Html.TextP[1] = "赤\u00e9.gif";
    return s;
}

TEST(SettingsCompanion, FullNamesSurviveWriteAndRead) {
    test::TempDir dir;
    const std::string cfg = dir.File("ZEKA.CFG");
    RuleSet rules;
    const Settings s = LongNames();
    ASSERT_EQ(s.Html.TextFileName.size(), 70u);
    ASSERT_FALSE(WriteSettings(cfg, rules, s));
    // ZEKA.CFG itself is written as always, the names cut to their fields.
    EXPECT_EQ(test::ReadAll(cfg), EncodeSettings(rules, s));
    EXPECT_EQ(test::ReadAll(cfg).substr(136, 40), s.Html.TextFileName.substr(0, 40));

    Settings read;
    ASSERT_EQ(ReadSettings(cfg, rules, read), SettingsReadStatus::Loaded);
    // The companion supplies the full names, so the decoded settings equal the originals.
    EXPECT_EQ(read, s);
    // Keys name the field, with array members numbered from 0.
    const auto companion = ReadKeyValueFile(SettingsCompanionPath(cfg));
    ASSERT_TRUE(companion);
    EXPECT_EQ(companion->at("Html.TextFileName"), s.Html.TextFileName);
    EXPECT_EQ(companion->count("Html.TextFC.0"), 0u);  // fits: not kept

    // Shorter names later: their entries go, entries of others stay.
    test::WriteAll(SettingsCompanionPath(cfg), FormatKeyValues({{"Other.Option", "7"}}));
    Settings shorter = s;
    shorter.Html.TextFileName = "page.html";
    ASSERT_FALSE(WriteSettings(cfg, rules, shorter));
    EXPECT_EQ(ReadKeyValueFile(SettingsCompanionPath(cfg))->count("Html.TextFileName"), 0u);
    EXPECT_EQ(ReadKeyValueFile(SettingsCompanionPath(cfg))->at("Other.Option"), "7");
    ASSERT_EQ(ReadSettings(cfg, rules, read), SettingsReadStatus::Loaded);
    // Without an entry, the short name from ZEKA.CFG is read as it is.
    EXPECT_EQ(read, shorter);
}

TEST(SettingsCompanion, DefaultPicturesChoiceIsKeptOnceDecided) {
    test::TempDir dir;
    const std::string cfg = dir.File("ZEKA.CFG");
    const std::string companion = SettingsCompanionPath(cfg);
    RuleSet rules;
    Settings s;
    DefaultSettings(rules, s);
    ASSERT_FALSE(WriteSettings(cfg, rules, s));
    EXPECT_FALSE(std::filesystem::exists(companion));  // nothing decided, nothing to keep

    // CheckDefaultImages is optional: unset writes no entry, false writes "0" and true writes "1".
    s.Html.CheckDefaultImages = false;
    ASSERT_FALSE(WriteSettings(cfg, rules, s));
    EXPECT_EQ(ReadKeyValueFile(companion)->at("Html.CheckDefaultImages"), "0");
    Settings read;
    ASSERT_EQ(ReadSettings(cfg, rules, read), SettingsReadStatus::Loaded);
    EXPECT_EQ(read, s);

    // Only "0" and "1" are understood; any other value reads as undecided.
    for (const char* value : {"yes", "", "2"}) {
        test::WriteAll(companion, FormatKeyValues({{"Html.CheckDefaultImages", value}}));
        ASSERT_EQ(ReadSettings(cfg, rules, read), SettingsReadStatus::Loaded);
        EXPECT_EQ(read.Html.CheckDefaultImages, std::nullopt) << value;
    }

    test::WriteAll(companion,
                   FormatKeyValues({{"Html.CheckDefaultImages", "1"}, {"Other.Option", "7"}}));
    ASSERT_EQ(ReadSettings(cfg, rules, read), SettingsReadStatus::Loaded);
    EXPECT_EQ(read.Html.CheckDefaultImages, std::optional<bool>(true));
    // Going back to undecided removes the entry and leaves the other keys.
    s.Html.CheckDefaultImages.reset();
    ASSERT_FALSE(WriteSettings(cfg, rules, s));
    EXPECT_EQ(*ReadKeyValueFile(companion), (KeyValues{{"Other.Option", "7"}}));
}

TEST(SettingsCompanion, CrispPicturesChoiceIsKeptWhileOn) {
    test::TempDir dir;
    const std::string cfg = dir.File("ZEKA.CFG");
    const std::string companion = SettingsCompanionPath(cfg);
    RuleSet rules;
    Settings s;
    DefaultSettings(rules, s);
    EXPECT_FALSE(s.Html.CheckCrispImages);  // off until chosen
    s.Html.CheckCrispImages = true;
    ASSERT_FALSE(WriteSettings(cfg, rules, s));
    EXPECT_EQ(*ReadKeyValueFile(companion), (KeyValues{{"Html.CheckCrispImages", "1"}}));
    Settings read;
    ASSERT_EQ(ReadSettings(cfg, rules, read), SettingsReadStatus::Loaded);
    EXPECT_EQ(read, s);

    // Only "1" turns it on; "0", other text and an empty value all read as off.
    for (const char* value : {"0", "yes", ""}) {
        test::WriteAll(companion, FormatKeyValues({{"Html.CheckCrispImages", value}}));
        ASSERT_EQ(ReadSettings(cfg, rules, read), SettingsReadStatus::Loaded);
        EXPECT_FALSE(read.Html.CheckCrispImages) << value;
    }
    // Off again: the entry goes, others stay.
    test::WriteAll(companion,
                   FormatKeyValues({{"Html.CheckCrispImages", "1"}, {"Other.Option", "7"}}));
    s.Html.CheckCrispImages = false;
    ASSERT_FALSE(WriteSettings(cfg, rules, s));
    EXPECT_EQ(*ReadKeyValueFile(companion), (KeyValues{{"Other.Option", "7"}}));
}

TEST(SettingsCompanion, ASettingsFileChangedSinceWins) {
    test::TempDir dir;
    const std::string cfg = dir.File("ZEKA.CFG");
    RuleSet rules;
    const Settings s = LongNames();
    ASSERT_FALSE(WriteSettings(cfg, rules, s));
    // Another program writes ZEKA.CFG with another page name (and the same text name).
    Settings other = s;
    other.Html.TextFileName = "/home/user/puzzles/other/pages/2026/a_rather_long_file_name_1.html";
    // ZEKA.CFG now holds a page name whose first 40 bytes differ from the companion's entry.
    test::WriteAll(cfg, EncodeSettings(rules, other));

    Settings read;
    ASSERT_EQ(ReadSettings(cfg, rules, read), SettingsReadStatus::Loaded);
    // For that field the cut name from ZEKA.CFG is taken; the other long names, whose stored parts
    // still agree, still come from the companion.
    EXPECT_EQ(read.Html.TextFileName, other.Html.TextFileName.substr(0, 40));
    EXPECT_EQ(read.Text.TextFileName, s.Text.TextFileName);
    EXPECT_EQ(read.Html.TextFC[2], s.Html.TextFC[2]);
}

TEST(SettingsCompanion, UnusableCompanionFileIsIgnored) {
    RuleSet rules;
    const Settings s = LongNames();
    const std::string cut = s.Html.TextFileName.substr(0, 40);
    struct Case {
        const char* Name;
        std::function<void(const std::string& path)> Make;
    };
    // Each case damages the companion in another way: unparseable text, a bad UTF-8 value, a
    // repeated key, or a path that is a folder or a named pipe.
    const Case cases[] = {
        {"malformed", [](const std::string& p) { test::WriteAll(p, "no equals sign\n"); }},
        {"not UTF-8", [](const std::string& p) { test::WriteAll(p, "Html.TextFileName=\xff\n"); }},
        {"a key twice",
         [](const std::string& p) {
             test::WriteAll(p, "Html.TextFileName=a\nHtml.TextFileName=b\n");
         }},
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
        {"a named pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh folder per case, so the folder or pipe made by one case does not affect the
        // next.
        test::TempDir dir;
        const std::string cfg = dir.File("ZEKA.CFG");
        test::WriteAll(cfg, EncodeSettings(rules, s));
        c.Make(SettingsCompanionPath(cfg));
        Settings read;
        ASSERT_EQ(ReadSettings(cfg, rules, read), SettingsReadStatus::Loaded);
        // In every case reading still succeeds and falls back to the cut name from ZEKA.CFG.
        EXPECT_EQ(read.Html.TextFileName, cut);
    }
}

TEST(KeyValues, ParseAndFormat) {
    // CRLF endings and blank lines are accepted, a line splits at its first '=', values may be
    // empty, and the result is keyed, so order in the text does not matter.
    EXPECT_EQ(ParseKeyValues("b=2\r\n\na==x=\nc=\n"),
              (KeyValues{{"a", "=x="}, {"b", "2"}, {"c", ""}}));
    EXPECT_EQ(ParseKeyValues(""), KeyValues{});
    using namespace std::string_literals;
    // An empty key, a line without '=', a repeated key, a cut UTF-8 sequence and a NUL byte each
    // make parsing fail.
    for (const std::string& bad :
         {"=v\n"s, "novalue\n"s, "k=1\nk=2\n"s, "k=\xe3\x81\n"s, "k=a\0b"s})
        EXPECT_FALSE(ParseKeyValues(bad)) << bad;
    // What can be read back is written, in key order; what cannot is left out.
    const KeyValues values{{"b", "名前.html"}, {"a", "x=y"}, {"bad", "two\nlines"}, {"", "v"}};
    // The value with a newline and the entry with an empty key are dropped, and the rest come out
    // sorted by key.
    EXPECT_EQ(FormatKeyValues(values), "a=x=y\nb=名前.html\n");
    EXPECT_EQ(ParseKeyValues(FormatKeyValues(values)),
              (KeyValues{{"a", "x=y"}, {"b", "名前.html"}}));
}

}  // namespace
}  // namespace zeka

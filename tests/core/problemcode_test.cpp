/*
 * Checks the problem code, a text form of one problem and its rules written in the characters of
 * kAlphabet after a "Z1" prefix and guarded by Crc32. Round trips start from random problem files
 * read with DecodeProblemFile; each problem is encoded, decoded into a second state and compared,
 * and the file re-encoded from the second state must equal the canonical bytes. Other cases check
 * code length, skipped whitespace, refusal of every one-character change and every truncation, the
 * reported error kind, position, character and text, hand-built payloads with a valid checksum but
 * impossible content, and fixed documented codes. Refused is the shared check that a rejected code
 * leaves both target problem and rules untouched.
 */
#include "core/problemcode.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "core/management.h"
#include "core/problemfile.h"
#include "goldenfiles.h"

namespace zeka {
namespace {

using test::GoldenBlankProblemFile;
using test::Record;

// With 64 characters, each code character carries 6 bits, and CodeOf packs bytes in this same
// order.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::unique_ptr<AppState> StartedState() {
    auto state = std::make_unique<AppState>();
    StartUpState(*state);
    return state;
}

// A problem file of random bytes, with what a file may hold in every place: the five
// byte members sweep 0..255 over three sets, walls are painted over in every other
// problem, the other problems have columns of random height with blank gaps, pairs past
// a random count repeat one value and hints end at random places, followed by zeros or
// blanks. Returns the raw bytes
// (reserved bytes filled with junk) and, in `canonical`, what a writer gives back.
std::string RandomFile(int seed, std::string& canonical) {
    // Seeding mt19937 from the seed makes each file the same on every run.
    std::mt19937 random(static_cast<unsigned>(seed));
    auto byte = [&] { return static_cast<char>(random() & 0xFF); };
    // Starting from the blank golden file keeps the length and record layout valid; the offsets
    // below are relative to Record(n).
    std::string raw = GoldenBlankProblemFile();
    raw[4] = byte();
    raw[5] = byte();
    raw[6] = byte();
    // Bytes 7..15 get junk, and the canonical copy zeroes them.
    for (std::size_t i = 7; i < 16; ++i)
        raw[i] = byte();
    for (int n = 1; n <= 100; ++n) {
        const std::size_t r = Record(n);
        for (int offset : {0, 1, 2, 4, 5}) {
            // (seed % 3) * 100 + n - 1 spans 0..299, so with the offset the byte takes every value
            // 0..255 across three seeds; for example seed 1, problem 1, offset 2 gives 174.
            raw[r + static_cast<std::size_t>(offset)] =
                static_cast<char>((seed % 3) * 100 + n - 1 + offset * 37);
        }
        // Byte 3 is random, and the canonical copy keeps only its low five bits.
        raw[r + 3] = byte();
        for (std::size_t i = 6; i < 12; ++i)
            raw[r + i] = byte();
        // 0..16 pairs get random bytes at offsets 12..27, and the rest take pairFill, which is
        // random on every third problem and fixed otherwise.
        const std::size_t pairs = random() % 17;
        const char pairFill = n % 3 == 0 ? byte() : '\x66';
        for (std::size_t pair = 0; pair < 16; ++pair)
            raw[r + 12 + pair] = pair < pairs ? byte() : pairFill;
        // Odd problems get random bytes over the whole field, 28..79; even problems get a column
        // of random height 0..13 from row 14 upward in each of the six columns.
        if (n % 2 == 1) {
            for (std::size_t i = 28; i < 80; ++i)
                raw[r + i] = byte();
        } else {
            for (int column = 1; column <= 6; ++column) {
                const int height = static_cast<int>(random() % 14);
                for (int row = 14; row > 14 - height; --row) {
                    const std::size_t at =
                        r + 28 + static_cast<std::size_t>((row - 2) * 4 + column / 2);
                    // One cell in three on average is set to 0, which leaves a gap inside the
                    // column.
                    const int code = static_cast<int>(random() % 3 == 0 ? 0 : random() % 16);
                    auto cell = static_cast<unsigned char>(raw[at]);
                    cell = column % 2 == 0 ? static_cast<unsigned char>((cell & 0x0F) | code << 4)
                                           : static_cast<unsigned char>((cell & 0xF0) | code);
                    raw[at] = static_cast<char>(cell);
                }
            }
        }
        // One hint in three on average is empty, and the others take 0..48 random bytes.
        const std::size_t hintLength = random() % 3 == 0 ? 0 : random() % 49;
        const char hintFill = n % 7 == 0 ? ' ' : '\0';  // the editor's blanks, or zeros
        for (std::size_t i = 0; i < 48; ++i)
            raw[r + 80 + i] = i < hintLength ? byte() : hintFill;
        if (n % 5 == 0)
            raw[r + 80 + 47] = byte();  // a last byte after zero bytes
    }
    canonical = raw;
    // Only the low bit of byte 6 is kept in the canonical copy.
    canonical[6] = static_cast<char>(canonical[6] & 1);
    for (std::size_t i = 7; i < 16; ++i)
        canonical[i] = 0;
    for (int n = 1; n <= 100; ++n) {
        const std::size_t r = Record(n);
        canonical[r + 3] = static_cast<char>(canonical[r + 3] & 0x1F);
        for (std::size_t i = 6; i < 12; ++i)
            canonical[r + i] = 0;
    }
    return raw;
}

TEST(ProblemCode, EveryProblemOfRandomSetsComesBackExactly) {
    for (int seed = 0; seed < 6; ++seed) {
        SCOPED_TRACE(seed);
        std::string canonical;
        // Six seeds cover each of the three byte sweeps twice.
        const std::string raw = RandomFile(seed, canonical);
        auto loaded = StartedState();
        ASSERT_EQ(DecodeProblemFile(raw, loaded->Rules, loaded->Problems).Status,
                  ProblemFileStatus::Loaded);

        auto decoded = StartedState();
        for (int n = 1; n <= 100; ++n) {
            const std::string code = EncodeProblemCode(loaded->Problems[n], loaded->Rules);
            // Every character of the code must come from the alphabet.
            ASSERT_EQ(code.find_first_not_of(kAlphabet), std::string::npos) << code;
            const ProblemCodeResult result =
                DecodeProblemCode(code, decoded->Problems[n], decoded->Rules);
            ASSERT_TRUE(result.Ok()) << n << ": " << code << ": " << ProblemCodeErrorText(result);
            EXPECT_EQ(decoded->Problems[n], loaded->Problems[n]) << n;
        }
        // What a file writes of the decoded problems is the file, reserved bytes aside.
        EXPECT_EQ(EncodeProblemFile(decoded->Rules, decoded->Problems), canonical);
    }
}

TEST(ProblemCode, EveryRuleByteComesBack) {
    auto state = StartedState();
    for (int v = 0; v < 256; ++v) {
        // Over 256 values the first two bytes take every value 0..255 and the third alternates 0
        // and 1; each triple must come back unchanged through a code.
        const RuleBytes bytes{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(255 - v),
                              static_cast<std::uint8_t>(v & 1)};
        RuleSet rules;
        DecodeRules(rules, bytes);
        RuleSet back;
        Problem problem = state->Problems[1];
        ASSERT_TRUE(DecodeProblemCode(EncodeProblemCode(problem, rules), problem, back).Ok());
        EXPECT_EQ(EncodeRules(back), bytes) << v;
    }
}

// The Crc32 check value of the standard.
TEST(ProblemCode, ChecksumIsCrc32) {
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
    // Empty input yields 0.
    EXPECT_EQ(Crc32(""), 0u);
}

// A problem as authors post them: half the field filled, four pairs, a short hint.
Problem TypicalProblem() {
    auto state = StartedState();
    Problem p = state->Problems[1];
    p.QuestType = QuestKind::Chains;
    p.QuestNum = 5;
    p.Best = 4;
    p.Limit = 4;
    // Column heights of 6, 7, 5, 6, 8 and 7 fill about half the field, and colours cycle through
    // codes 1..5; column 1, k 0 gives code 4.
    const int heights[] = {6, 7, 5, 6, 8, 7};
    for (int column = 1; column <= 6; ++column) {
        for (int k = 0; k < heights[column - 1]; ++k)
            p.Field[static_cast<std::size_t>(FieldIndex(14 - k, column))] =
                static_cast<CellCode>(1 + (column * 3 + k * 7) % 5);
    }
    const CellCode pairs[] = {1, 2, 3, 4, 2, 2, 5, 1};
    for (int pair = 0; pair < 4; ++pair) {
        // The first cell of each pair goes to Next[pair] and the second to Next[pair + 16].
        p.Next[static_cast<std::size_t>(pair)] = pairs[2 * pair];
        p.Next[static_cast<std::size_t>(pair + 16)] = pairs[2 * pair + 1];
    }
    p.Hint[0] = 0x82;  // "ア" in Shift-JIS
    p.Hint[1] = 0x41;
    return p;
}

TEST(ProblemCode, TypicalProblemsAreShort) {
    auto state = StartedState();
    // A blank problem stays under 30 characters, and a typical one under 100.
    EXPECT_LT(EncodeProblemCode(state->Problems[1], state->Rules).size(), 30u);
    const std::string typical = EncodeProblemCode(TypicalProblem(), state->Rules);
    EXPECT_LT(typical.size(), 100u) << typical;
}

TEST(ProblemCode, BlanksAndLineBreaksAreSkipped) {
    auto state = StartedState();
    const Problem typical = TypicalProblem();
    const std::string plain = EncodeProblemCode(typical, state->Rules);
    // Blanks are inserted at the start and in the middle, and LF and CRLF breaks are added, yet
    // decoding must still give the typical problem.
    const std::string code = std::string("  ") + plain.substr(0, 5) + std::string("  ") +
                             plain.substr(5, 5) + std::string("\n") + plain.substr(10) +
                             std::string("\r\n");
    // Decoding into slot 2, whose contents differ, shows that the result does not depend on what
    // the target held before.
    Problem target = state->Problems[2];
    ASSERT_TRUE(DecodeProblemCode(code, target, state->Rules).Ok());
    EXPECT_EQ(target, typical);
}

// Checks that a refused code changed nothing.
ProblemCodeResult Refused(const std::string& code) {
    auto state = StartedState();
    // The target starts as the typical problem and the rules start with Over set, so any partial
    // write would show as a difference.
    Problem target = TypicalProblem();
    RuleSet rules;
    rules.Over = true;
    const Problem before = target;
    const RuleSet rulesBefore = rules;
    const ProblemCodeResult result = DecodeProblemCode(code, target, rules);
    EXPECT_FALSE(result.Ok()) << code;
    EXPECT_EQ(target, before) << code;
    EXPECT_EQ(rules, rulesBefore) << code;
    EXPECT_FALSE(ProblemCodeErrorText(result).empty());
    return result;
}

TEST(ProblemCode, EveryChangedCharacterIsRefused) {
    auto state = StartedState();
    const std::string code = EncodeProblemCode(TypicalProblem(), state->Rules);
    // Each position is replaced by each of the other 63 alphabet characters, and every resulting
    // code must be refused.
    for (std::size_t i = 0; i < code.size(); ++i) {
        for (const char* c = kAlphabet; *c != '\0'; ++c) {
            if (*c == code[i])
                continue;
            std::string changed = code;
            changed[i] = *c;
            Refused(changed);
        }
    }
}

TEST(ProblemCode, EveryCutEndIsRefused) {
    auto state = StartedState();
    const std::string code = EncodeProblemCode(TypicalProblem(), state->Rules);
    // Every proper prefix, including the empty one, is refused.
    for (std::size_t length = 0; length < code.size(); ++length)
        Refused(code.substr(0, length));
    // A character more is refused as well.
    Refused(code + "A");
}

TEST(ProblemCode, SaysWhatIsWrong) {
    auto state = StartedState();
    const std::string code = EncodeProblemCode(TypicalProblem(), state->Rules);
    struct Case {
        std::string Code;
        ProblemCodeError Error;
        std::size_t Position;
        std::string Character;
    };
    // Position is 1-based and counts characters, not bytes, including leading blanks: " Zx"
    // reports "x" at 3, and "あ" counts as one character at 3; errors about the whole code report 0
    // and no character.
    const Case cases[] = {
        {"", ProblemCodeError::Empty, 0, ""},
        {" \n ", ProblemCodeError::Empty, 0, ""},
        {"hello", ProblemCodeError::NotACode, 0, ""},
        {"Z", ProblemCodeError::Cut, 0, ""},
        {"Z2" + code.substr(2), ProblemCodeError::WrongVersion, 2, "2"},
        {" Zx" + code.substr(2), ProblemCodeError::WrongVersion, 3, "x"},
        {code.substr(0, 6) + "*" + code.substr(6), ProblemCodeError::BadCharacter, 7, "*"},
        {"Z1あ" + code.substr(2), ProblemCodeError::BadCharacter, 3, "あ"},
        {code.substr(0, 6) + "=" + code.substr(6), ProblemCodeError::BadCharacter, 7, "="},
        {"Z1AAAAA", ProblemCodeError::Cut, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        const ProblemCodeResult result = Refused(c.Code);
        EXPECT_EQ(result.Error, c.Error);
        EXPECT_EQ(result.Position, c.Position);
        EXPECT_EQ(result.Character, c.Character);
    }
    const ProblemCodeResult version = Refused("Z2" + code.substr(2));
    // The text for a wrong version names the version found, and the text for a bad character gives
    // its position and the character.
    EXPECT_NE(ProblemCodeErrorText(version).find("形式 2"), std::string::npos);
    const ProblemCodeResult bad = Refused("Z1あ" + code.substr(2));
    EXPECT_NE(ProblemCodeErrorText(bad).find("3文字目の「あ」"), std::string::npos);
}

// Codes whose checksum is right but whose bytes describe no problem, built by hand.
std::string CodeOf(const std::string& payload) {
    // The 0x01 byte enters the checksum but is not written into the code.
    std::string counted = std::string(1, '\x01') + payload;
    const std::uint32_t crc = Crc32(counted);
    std::string bytes = payload;
    // The CRC is appended most significant byte first.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<char>((crc >> shift) & 0xFF));
    std::string out = "Z1";
    std::uint32_t bits = 0;
    int held = 0;
    for (char c : bytes) {
        bits = (bits << 8) | static_cast<unsigned char>(c);
        held += 8;
        // Bits are emitted most significant first, six at a time, and leftover bits stay in held.
        while (held >= 6) {
            held -= 6;
            out.push_back(kAlphabet[(bits >> held) & 0x3F]);
        }
    }
    if (held > 0)
        out.push_back(kAlphabet[(bits << (6 - held)) & 0x3F]);
    return out;
}

TEST(ProblemCode, ContentThatDescribesNoProblemIsRefused) {
    const std::string head = std::string("\x06\x00\x00\xFF\xFF\x10\x70", 7);
    const std::string noPairs("\x00\x66", 2);  // K = 0, all pairs 0x66
    // Three zero bytes stand for an empty field.
    const std::string emptyField(3, '\0');
    // The blank problem written by hand decodes.
    {
        auto state = StartedState();
        Problem target = TypicalProblem();
        // Written by hand, this payload must decode to exactly the blank start-up problem, which
        // shows that CodeOf builds valid codes.
        ASSERT_TRUE(
            DecodeProblemCode(CodeOf(head + "\x3F" + noPairs + emptyField), target, state->Rules)
                .Ok());
        EXPECT_EQ(target, state->Problems[1]);
    }
    const std::string bad[] = {
        head + "\x3F" + "\x11" + emptyField,                           // 17 pairs
        head + "\x3F" + "\x02\x11",                                    // the pairs cut short
        head + "\x3F" + '\0',                                          // no fill byte
        head + "\x7F" + noPairs + "\x31" + emptyField,                 // hint of 49 bytes
        head + "\x3F" + noPairs + "\xE0" + std::string(2, '\0'),       // a column of 14 cells
        head + "\x3F" + noPairs + emptyField + '\0',                   // a byte too many
        head + "\x3F" + noPairs + std::string(2, '\0'),                // the field cut short
        head + "\x3F" + noPairs + std::string("\x10\x00\x00\x01", 4),  // a nibble after the end
        head,                                                          // no flag byte
    };
    // Each payload carries a valid checksum, so the refusal must come from the content checks and
    // report BadContent.
    for (const std::string& payload : bad) {
        SCOPED_TRACE(CodeOf(payload));
        EXPECT_EQ(Refused(CodeOf(payload)).Error, ProblemCodeError::BadContent);
    }
}

// The examples of docs/problem-code.md, whose codes were worked out from the layout by an
// encoder of another language.
TEST(ProblemCode, DocumentedExamples) {
    auto state = StartedState();
    Problem small = state->Problems[1];
    small.QuestType = QuestKind::Chains;
    small.QuestNum = 5;
    small.Best = 2;
    small.Limit = 2;
    small.RandomCol = {true, true, false, false, false};
    small.Next[0] = Cell::Red;
    small.Next[16] = Cell::Blue;
    small.Next[1] = Cell::Yellow;
    small.Next[17] = Cell::Green;
    small.Field[static_cast<std::size_t>(FieldIndex(14, 1))] = Cell::Red;
    small.Field[static_cast<std::size_t>(FieldIndex(13, 1))] = Cell::Blue;
    small.Field[static_cast<std::size_t>(FieldIndex(14, 2))] = Cell::Garbage;
    small.Hint.fill(0x20);
    small.Hint[0] = 0x82;
    small.Hint[1] = 0xA0;
    RuleSet rules;
    rules.QTurn = false;
    const struct {
        Problem Value;
        RuleSet Rules;
        std::string Code;
    } examples[] = {{state->Problems[1], RuleSet{}, "Z1BgAA__8QcD8AZgAAAD_rYJQ"},
                    {small, rules, "Z1AwAFAgIQcEMCEjRmAoKgICEhgAAASB40sg"}};
    for (const auto& example : examples) {
        EXPECT_EQ(EncodeProblemCode(example.Value, example.Rules), example.Code);
        // The targets start as the typical problem with Over set, so the decode must restore both
        // the problem and the rules in full.
        Problem target = TypicalProblem();
        RuleSet back;
        back.Over = true;
        ASSERT_TRUE(DecodeProblemCode(example.Code, target, back).Ok());
        EXPECT_EQ(target, example.Value);
        EXPECT_EQ(back, example.Rules);
    }
}

}  // namespace
}  // namespace zeka

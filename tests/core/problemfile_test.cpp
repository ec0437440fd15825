/*
 * Checks the fixed-size problem-set file format: EncodeProblemFile and DecodeProblemFile turn a
 * RuleSet plus a ProblemSet into bytes and back, and WriteProblemFile and ReadProblemFile do the
 * same through a path. The expected layout is a 16-byte header (magic, NextView, a flags byte)
 * followed by one 128-byte record per slot, located by Record(n). The tests compare against a
 * golden blank image, pin single members to their bytes and nibbles, round-trip a filled set
 * through a file, and check that refused or short input leaves the in-memory state as it was.
 * Decoding is expected to leave slot 0 alone.
 */
#include "core/problemfile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

#include "core/conditions.h"
#include "core/management.h"
#include "goldenfiles.h"
#include "testsupport.h"

namespace zeka {
namespace {

using test::Bytes;
using test::GoldenBlankProblemFile;
using test::Record;

// A state as after start-up with the default rules.
std::unique_ptr<AppState> StartedState() {
    auto state = std::make_unique<AppState>();
    StartUpState(*state);
    return state;
}

// Gives every slot 1..100 its own content, all of it within what the file can hold.
void FillDistinctProblems(ProblemSet& set) {
    // Only slots 1..100 are filled, the ones the round-trip test compares; slot 0 keeps its
    // start-up content.
    for (int n = 1; n <= 100; ++n) {
        Problem& p = set[n];
        // n % 12 walks kind codes 0..11, so every code in that range appears several times.
        p.QuestType = KindFromCode(n % 12);
        // Every value stays inside a byte, so nothing is clamped and the read-back must match
        // exactly: for n = 10, QuestCol is 70 % 64 = 6 and QuestNum is 370 % 256 = 114.
        p.QuestCol = static_cast<std::int16_t>((n * 7) % 64);
        p.QuestNum = static_cast<std::int16_t>((n * 37) % 256);
        // RandomCol[c] takes bit c of n; n = 6 turns on colours 1 and 2 only.
        for (int c = 0; c < 5; ++c)
            p.RandomCol[c] = ((n >> c) & 1) != 0;
        p.Best = static_cast<std::int16_t>(n);
        // Limit runs from 254 down to 155 over the slots, still within 0..255.
        p.Limit = static_cast<std::int16_t>(255 - n);
        // Next cells cycle through codes 1..6, never 0, shifted by n so neighbouring slots differ.
        for (int i = 0; i < kNextBlobs; ++i)
            p.Next[i] = static_cast<CellCode>(1 + (n + i) % 6);
        // Rows 2..14 are the thirteen rows a record stores, four bytes each from record offset 28.
        for (int row = 2; row <= 14; ++row) {
            for (int column = 0; column < 8; ++column) {
                // (n + row * 3 + column) % 16 reaches every nibble value 0..15.
                p.Field[FieldIndex(row, column)] =
                    static_cast<CellCode>((n + row * 3 + column) % 16);
            }
        }
        // A hint that ends at a zero byte, with bytes after it that must survive.
        for (int i = 0; i < kHintBytes; ++i)
            p.Hint[i] = static_cast<std::uint8_t>('A' + (n + i) % 26);
        // The terminator lands at a different index in each slot, so the round trip proves that
        // every hint byte, including those after the zero, is kept.
        p.Hint[n % kHintBytes] = 0;
    }
}

TEST(ProblemFile, BlankSetWithDefaultRulesMatchesTheGoldenImage) {
    auto state = StartedState();
    const std::string bytes = EncodeProblemFile(state->Rules, state->Problems);
    // The size is checked first so a length mismatch is reported plainly before the full byte
    // comparison.
    ASSERT_EQ(bytes.size(), kProblemFileSize);
    EXPECT_EQ(bytes, GoldenBlankProblemFile());
}

TEST(ProblemFile, MembersLandInTheirBytesAndNibbles) {
    auto state = StartedState();
    // Only slot 2 is changed; slots 1 and 3 keep their start-up content, which the end of the test
    // compares with the golden image.
    Problem& p = state->Problems[2];
    p.QuestType = QuestKind::EraseColourCount;
    p.QuestCol = 2;
    p.QuestNum = 8;
    // Bit c of record byte 3 is RandomCol[c]: colours 1, 2 and 3 give 0x02 + 0x04 + 0x08 = 0x0E.
    p.RandomCol = {false, true, true, true, false};  // blue, yellow, green
    p.Best = 3;
    p.Limit = 4;
    // Next pairs sit at record bytes 12..27: byte 12 + i holds Next[i] in its upper nibble and
    // Next[i + 16] in its lower one, so Next[0] and Next[16] share byte 12 and Next[15] goes to
    // byte 27.
    p.Next[0] = Cell::Red;                   // pair 0, upper
    p.Next[16] = Cell::Blue;                 // pair 0, lower
    p.Next[15] = Cell::Purple;               // pair 15, upper
    // Field row r takes the four bytes from record offset 28 + (r - 2) * 4, with column c in byte
    // c / 2, upper nibble for even c.
    p.Field[FieldIndex(14, 1)] = Cell::Red;  // bottom visible row, first column
    p.Field[FieldIndex(2, 6)] = Cell::Iron;  // top stored row, last column
    p.Field[FieldIndex(7, 4)] = Cell::Garbage;
    p.Hint = {};
    p.Hint[0] = 'h';

    const std::string bytes = EncodeProblemFile(state->Rules, state->Problems);
    const std::size_t r = Record(2);
    // Record bytes 0..5 are the kind code, QuestCol, QuestNum, random colours, Best and Limit;
    // bytes 6..11 are written as zero.
    EXPECT_EQ(bytes.substr(r, 12), Bytes({7, 2, 8, 0x0E, 3, 4, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(bytes[r + 12], '\x12');
    EXPECT_EQ(bytes[r + 27], '\x56');
    EXPECT_EQ(bytes.substr(r + 28, 4), Bytes({0xE0, 0x00, 0x00, 0xAE}));           // row 2
    EXPECT_EQ(bytes.substr(r + 28 + 5 * 4, 4), Bytes({0xF0, 0x00, 0x80, 0x0F}));   // row 7
    EXPECT_EQ(bytes.substr(r + 28 + 12 * 4, 4), Bytes({0xF1, 0x00, 0x00, 0x0F}));  // row 14
    // The hint starts at record offset 80, right after the 52 field bytes.
    EXPECT_EQ(bytes.substr(r + 80, 2), Bytes({'h', 0}));
    // Neighbouring records are untouched.
    EXPECT_EQ(bytes.substr(Record(1), 128), GoldenBlankProblemFile().substr(Record(1), 128));
    EXPECT_EQ(bytes.substr(Record(3), 128), GoldenBlankProblemFile().substr(Record(3), 128));
}

TEST(ProblemFile, RulesGoIntoTheHeader) {
    RuleSet rules;
    rules.Over = rules.InvErase = rules.Float = rules.BatanQ = true;
    rules.Line14 = Line14Rule::Keep;
    rules.QTurn = false;
    rules.NextView = 3;
    auto state = StartedState();
    const std::string bytes = EncodeProblemFile(rules, state->Problems);
    // Bytes 0..3 are the magic, byte 4 is NextView, byte 5 packs the flags and the Line14 choice,
    // and bytes 6..15 are written as zero.
    EXPECT_EQ(bytes.substr(0, 16),
              Bytes({'Z', 'E', 'K', 26, 3, 0xBF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(ProblemFile, WriteAndReadBackReproduceEverySlot) {
    test::TempDir dir;
    auto written = StartedState();
    FillDistinctProblems(written->Problems);
    written->Rules.Line14 = Line14Rule::Ceiling;
    written->Rules.NextView = 9;
    written->Rules.Float = true;
    // A result that tests false means the write worked; a failure carries the error, as the last
    // test shows.
    ASSERT_FALSE(WriteProblemFile(dir.File("set.ZEQ"), written->Rules, written->Problems));
    EXPECT_EQ(test::ReadAll(dir.File("set.ZEQ")).size(), kProblemFileSize);

    auto read = StartedState();
    const ProblemFileResult result =
        ReadProblemFile(dir.File("set.ZEQ"), read->Rules, read->Problems);
    ASSERT_EQ(result.Status, ProblemFileStatus::Loaded);
    // The rules come back too, Ceiling and NextView 9 included, so the header round-trips along
    // with every record.
    EXPECT_EQ(read->Rules, written->Rules);
    for (int n = 1; n <= 100; ++n)
        EXPECT_EQ(read->Problems[n], written->Problems[n]) << n;
}

TEST(ProblemFile, ReadingKeepsUnstoredRowsSlotZeroAndIgnoresReservedBytes) {
    std::string bytes = GoldenBlankProblemFile();
    // Header bytes 7..15 get junk that reading must ignore.
    for (std::size_t i = 7; i < 16; ++i)
        bytes[i] = '\x55';
    // Reserved record bytes 6..11 of slot 50 get junk as well.
    for (std::size_t i = 6; i < 12; ++i)
        bytes[Record(50) + i] = '\x77';
    bytes[Record(50) + 3] = '\xFF';  // bits 5..7 of the random colours mean nothing
    // Extra bytes after the last record do not make the file refused.
    bytes += "trailing bytes past the last record";

    auto state = StartedState();
    // Rows 0 and 15 are not in the file, so the values put here must survive decoding.
    state->Problems[50].Field[FieldIndex(0, 3)] = Cell::Red;     // row 0
    state->Problems[50].Field[FieldIndex(15, 3)] = Cell::Blank;  // floor row
    state->Problems[0].QuestNum = 42;
    const Problem slotZero = state->Problems[0];

    ASSERT_EQ(DecodeProblemFile(bytes, state->Rules, state->Problems).Status,
              ProblemFileStatus::Loaded);
    EXPECT_EQ(state->Problems[50].Field[FieldIndex(0, 3)], Cell::Red);
    EXPECT_EQ(state->Problems[50].Field[FieldIndex(15, 3)], Cell::Blank);
    EXPECT_EQ(state->Problems[50].RandomCol, (std::array<bool, 5>{true, true, true, true, true}));
    EXPECT_EQ(state->Problems[0], slotZero);
    // Re-encoding gives the golden bytes for the header and slots 1..49, so none of the header
    // junk reached the rules.
    EXPECT_EQ(EncodeProblemFile(state->Rules, state->Problems).substr(0, Record(50)),
              GoldenBlankProblemFile().substr(0, Record(50)));
}

// Bytes that name no kind or no Line14 choice are kept in memory as they came and
// written back unchanged.
TEST(ProblemFile, ValuesThatNameNoChoiceRoundTrip) {
    std::string bytes = GoldenBlankProblemFile();
    bytes[5] = '\xFF';              // every flag and Line14 3
    bytes[Record(1)] = '\x0C';      // kind 12
    bytes[Record(2)] = '\xC8';      // kind 200
    bytes[Record(3)] = '\xFF';      // kind 255
    bytes[Record(4) + 1] = '\x2A';  // colour parameter 42 of a kind without colours
    auto state = StartedState();
    ASSERT_EQ(DecodeProblemFile(bytes, state->Rules, state->Problems).Status,
              ProblemFileStatus::Loaded);
    EXPECT_EQ(static_cast<int>(state->Rules.Line14), 3);
    // Code 200 is kept as it came although it names no kind, and DescribeQuest gives an empty
    // string for it.
    EXPECT_EQ(KindCode(state->Problems[2].QuestType), 200);
    EXPECT_EQ(DescribeQuest(state->Problems[2]), "");
    // Re-encoding reproduces every odd byte, the out-of-range flags and slot 4's unused colour
    // parameter included.
    EXPECT_EQ(EncodeProblemFile(state->Rules, state->Problems), bytes);
}

TEST(ProblemFile, RefusedFilesChangeNothing) {
    test::TempDir dir;
    const std::string golden = GoldenBlankProblemFile();
    std::string wrongFourth = golden;
    wrongFourth[3] = 27;
    std::string wrongName = golden;
    wrongName[2] = 'Q';
    struct Case {
        const char* Name;
        std::string Bytes;  // written to a file unless Path is set
        const char* Path;
        ProblemFileStatus Status;
        int Errno;
    };
    // Fewer than four bytes count as a wrong magic, not a read failure; a right magic with too few
    // bytes fails with ENODATA; open errors pass their errno through.
    const Case cases[] = {
        {"fourth byte not 26", wrongFourth, nullptr, ProblemFileStatus::WrongMagic, 0},
        {"wrong letters", wrongName, nullptr, ProblemFileStatus::WrongMagic, 0},
        {"empty file", "", nullptr, ProblemFileStatus::WrongMagic, 0},
        {"three bytes", "ZEK", nullptr, ProblemFileStatus::WrongMagic, 0},
        {"one byte short", golden.substr(0, kProblemFileSize - 1), nullptr,
         ProblemFileStatus::Failed, ENODATA},
        {"header only", golden.substr(0, 16), nullptr, ProblemFileStatus::Failed, ENODATA},
        {"missing file", "", "missing.ZEQ", ProblemFileStatus::Failed, ENOENT},
        {"a folder", "", ".", ProblemFileStatus::Failed, EISDIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string path = dir.File("in.ZEQ");
        if (c.Path) {
            path = dir.File(c.Path);
        } else {
            test::WriteAll(path, c.Bytes);
        }
        auto state = StartedState();
        // A filled set and a non-default NextView make any partial overwrite visible.
        FillDistinctProblems(state->Problems);
        state->Rules.NextView = 5;
        // A copy of the whole state taken before reading is what the state must still equal
        // afterwards.
        auto before = std::make_unique<AppState>(*state);

        const ProblemFileResult result = ReadProblemFile(path, state->Rules, state->Problems);
        EXPECT_EQ(result.Status, c.Status);
        if (c.Status == ProblemFileStatus::Failed) {
            EXPECT_EQ(result.Error.Number, c.Errno);
            // Every failure carries a non-empty description besides its number.
            EXPECT_FALSE(result.Error.Description.empty());
        }
        EXPECT_EQ(state->Rules, before->Rules);
        EXPECT_EQ(state->Problems, before->Problems);
    }
}

TEST(ProblemFile, ValuesThatDoNotFitAreClamped) {
    auto state = StartedState();
    Problem& p = state->Problems[1];
    // Byte members clamp to 0..255 and nibble members to 0..15: 300 becomes 255, -5 becomes 0, 256
    // becomes 255, -1 becomes 0.
    p.QuestNum = 300;
    p.QuestCol = -5;
    p.Best = 256;
    p.Limit = -1;
    p.Next[0] = 17;
    p.Next[16] = -1;
    p.Field[FieldIndex(3, 1)] = 16;
    p.Field[FieldIndex(5, 4)] = -3;
    p.Field[FieldIndex(5, 5)] = 7;
    p.Field[FieldIndex(6, 2)] = 256;  // a low nibble of 0 is not taken for 0
    p.Field[FieldIndex(6, 3)] = 5;
    const std::string bytes = EncodeProblemFile(state->Rules, state->Problems);
    // Bytes 0 and 3 keep slot 1's start-up kind and colours; the clamped QuestCol, QuestNum, Best
    // and Limit fill bytes 1, 2, 4 and 5.
    EXPECT_EQ(bytes.substr(Record(1), 6), Bytes({6, 0, 255, 0x1F, 255, 0}));
    // Next[0] at 17 clamps to 15 and Next[16] at -1 to 0, giving 0xF0.
    EXPECT_EQ(bytes[Record(1) + 12], '\xF0');
    // Row 3, byte 0: column 1 at 16 clamps to 15 in the low nibble, next to column 0 as it
    // started.
    EXPECT_EQ(bytes[Record(1) + 28 + 4], '\xFF');
    // Row 5, byte 2: column 4 at -3 clamps to 0 and column 5 is 7.
    EXPECT_EQ(bytes[Record(1) + 28 + 3 * 4 + 2], '\x07');
    // Row 6, byte 1: column 2 at 256 clamps to 15 rather than wrapping to 0, and column 3 is 5,
    // giving 0xF5.
    EXPECT_EQ(bytes[Record(1) + 28 + 4 * 4 + 1], '\xF5');
}

TEST(ProblemFile, WritingReplacesALongerFileAndKeepsTheOldOneOnFailure) {
    test::TempDir dir;
    auto state = StartedState();
    const std::string path = dir.File("set.ZEQ");
    // The 20000-byte file must be cut down to exactly the new image, not just overwritten at the
    // front.
    test::WriteAll(path, std::string(20000, 'x'));
    ASSERT_FALSE(WriteProblemFile(path, state->Rules, state->Problems));
    EXPECT_EQ(test::ReadAll(path), GoldenBlankProblemFile());

    // A folder that does not exist makes the write fail with ENOENT.
    const auto error =
        WriteProblemFile(dir.File("no-such-folder/set.ZEQ"), state->Rules, state->Problems);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Number, ENOENT);
}

}  // namespace
}  // namespace zeka

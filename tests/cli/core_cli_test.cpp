// End-to-end tests of zeka-cli new, resave and info.
#include <gtest/gtest.h>

#include <filesystem>

#include "clirunner.h"
#include "goldenfiles.h"

namespace zeka::test {
namespace {

// Problem 7: kind 7, blue, 8; best 12, limit 20; random red and blue; pair 1 red over
// blue; a red and a garbage blob on row number 1; the hint "ヒントです". Rules: Over,
// Float, Line14 2, no quick turn, NextView 3.
std::string SampleSet() {
    // The blank set is the base; every edit below replaces bytes with a string of the same length,
    // so the file keeps its exact size.
    std::string file = GoldenBlankProblemFile();
    // Three header bytes at offset 4, the only header edit, so any rule that info reports
    // differently from the blank set comes from them.
    file.replace(4, 3, Bytes({3, 0x85, 0}));
    // Byte offset of problem 7's record within the file, used by every record edit below.
    const std::size_t r = Record(7);
    // Record bytes 0..5: kind 7, colour 2 and number 8 (info shows them as QuestType, QuestCol and
    // QuestNum), the random-colour byte 0x03, best 12 and limit 20.
    file.replace(r, 6, Bytes({7, 2, 8, 0x03, 12, 20}));
    file[r + 12] = '\x12';
    // Four bytes starting at 28 + 12 * 4 = 76 within the record.
    file.replace(r + 28 + 12 * 4, 4, Bytes({0xF1, 0x80, 0x00, 0x0F}));
    // Ten raw Shift-JIS bytes at record offset 80 make up the hint; they are written as escapes,
    // so the encoding of this source file does not matter.
    file.replace(r + 80, 10, "\x83\x71\x83\x93\x83\x67\x82\xC5\x82\xB7");
    return file;
}

// new must produce the golden blank set byte for byte.
TEST(CliNew, WritesTheBlankSet) {
    TempDir dir;
    const CliResult result = RunCli({"new", dir.File("blank.ZEQ")});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(ReadAll(dir.File("blank.ZEQ")), GoldenBlankProblemFile());

    // An existing longer file is replaced by exactly the set.
    WriteAll(dir.File("long.ZEQ"), std::string(20000, 'x'));
    // The target is a 20000-byte file of 'x', so the check below proves new truncates instead of
    // overwriting only a prefix.
    EXPECT_EQ(RunCli({"new", dir.File("long.ZEQ")}).ExitCode, 0);
    EXPECT_EQ(ReadAll(dir.File("long.ZEQ")), GoldenBlankProblemFile());
}

// Resave reads the set and writes it again; the output must equal SampleSet, so every reserved or
// stray byte set here has to come back as SampleSet has it.
TEST(CliResave, CanonicalisesReservedBytes) {
    TempDir dir;
    std::string junk = SampleSet();
    // Header bytes 7..15 get distinct values, from 0xA7 for i = 7 up to 0xAF for i = 15.
    for (std::size_t i = 7; i < 16; ++i)
        junk[i] = static_cast<char>(0xA0 + i);
    // Record bytes 6..11 of the first, a middle and the last problem are filled with 0x5A.
    for (int problem : {1, 7, 100}) {
        for (std::size_t i = 6; i < 12; ++i)
            junk[Record(problem) + i] = '\x5A';
    }
    // 0xE3 keeps the low bits 0x03 that SampleSet wrote and adds 0xE0, which resave must clear.
    junk[Record(7) + 3] = static_cast<char>(0xE3);  // bits 5..7 of the random colours
    // Bytes past the end of the set must be dropped.
    junk += "trailing";
    WriteAll(dir.File("in.ZEQ"), junk);

    const CliResult result = RunCli({"resave", dir.File("in.ZEQ"), dir.File("out.ZEQ")});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(ReadAll(dir.File("out.ZEQ")), SampleSet());

    // In place.
    EXPECT_EQ(RunCli({"resave", dir.File("in.ZEQ"), dir.File("in.ZEQ")}).ExitCode, 0);
    // Reading and writing the same path must still give the canonical set.
    EXPECT_EQ(ReadAll(dir.File("in.ZEQ")), SampleSet());
}

// Each refused input must exit 2, name the file in the error, create no output, and leave info
// nothing to print.
TEST(CliResave, RefusedFilesWriteNothing) {
    TempDir dir;
    std::string wrongMagic = GoldenBlankProblemFile();
    // Byte 3 of the magic is changed.
    wrongMagic[3] = 0x1B;
    WriteAll(dir.File("magic.ZEQ"), wrongMagic);
    // Only the first 12815 bytes, so the set ends early.
    WriteAll(dir.File("short.ZEQ"), GoldenBlankProblemFile().substr(0, 12815));
    WriteAll(dir.File("empty.ZEQ"), "");
    // missing.ZEQ is never written, so it covers an input that does not exist.
    for (const char* name : {"magic.ZEQ", "short.ZEQ", "empty.ZEQ", "missing.ZEQ"}) {
        SCOPED_TRACE(name);
        const CliResult result = RunCli({"resave", dir.File(name), dir.File("out.ZEQ")});
        EXPECT_EQ(result.ExitCode, 2);
        EXPECT_NE(result.Err.find(name), std::string::npos) << result.Err;
        // out.ZEQ must not appear after any of the refused runs in the loop.
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.ZEQ")));
        const CliResult info = RunCli({"info", dir.File(name)});
        EXPECT_EQ(info.ExitCode, 2);
        EXPECT_EQ(info.Out, "");
    }
    // The wrong-magic case has its own message.
    EXPECT_NE(RunCli({"resave", dir.File("magic.ZEQ"), dir.File("out.ZEQ")})
                  .Err.find("not a problem file"),
              std::string::npos);

    // An output that cannot be written: exit 2, the existing file stays.
    WriteAll(dir.File("good.ZEQ"), SampleSet());
    // The folder no/such does not exist, for both resave and new.
    EXPECT_EQ(RunCli({"resave", dir.File("good.ZEQ"), dir.File("no/such/out.ZEQ")}).ExitCode, 2);
    EXPECT_EQ(RunCli({"new", dir.File("no/such/out.ZEQ")}).ExitCode, 2);
}

// Without a number, info prints the file, the rules line, a header and one tab-separated line for
// each problem 1..100.
TEST(CliInfo, ListsEveryProblem) {
    TempDir dir;
    WriteAll(dir.File("s.ZEQ"), SampleSet());
    const CliResult result = RunCli({"info", dir.File("s.ZEQ")});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    std::string expected = "file: " + dir.File("s.ZEQ") + "\n" +
                           "rules: Over=on InvErase=off Float=on BatanQ=off NextLimit=off "
                           "InvCount=off Line14=2 QTurn=off NextView=3\n"
                           "no\tcondition\tbest\tlimit\thint\n";
    // Every problem but 7 is blank: the blank condition, 255 for best and limit, and an empty
    // hint.
    for (int n = 1; n <= 100; ++n) {
        expected += n == 7 ? "7\t青ぬぺ 8ぬぺ消すべし\t12\t20\tヒントです\n"
                           : std::to_string(n) + "\tぬぺすべて消すべし\t255\t255\t\n";
    }
    EXPECT_EQ(result.Out, expected);
}

// With a number, info prints that problem in full: the condition with its raw codes, the next
// pairs, the blob counts and the field drawn from row 15 down to row 0.
TEST(CliInfo, ShowsOneProblemInFull) {
    TempDir dir;
    WriteAll(dir.File("s.ZEQ"), SampleSet());
    const CliResult result = RunCli({"info", dir.File("s.ZEQ"), "7"});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    const std::string expected =
        "file: " + dir.File("s.ZEQ") + "\n" +
        "rules: Over=on InvErase=off Float=on BatanQ=off NextLimit=off InvCount=off Line14=2 "
        "QTurn=off NextView=3\n"
        "problem: 7\n"
        "condition: 青ぬぺ 8ぬぺ消すべし (QuestType 7, QuestCol 2, QuestNum 8)\n"
        "best: 12\n"
        "limit: 20\n"
        "hint: ヒントです\n"
        "random colours: 赤 青\n"
        "next upper: R ? ? ? ? ? ? ? ? ? ? ? ? ? ? ?\n"
        "next lower: B ? ? ? ? ? ? ? ? ? ? ? ? ? ? ?\n"
        "counts: R B Y G P O total\n"
        "  field: 1 0 0 0 0 1 2\n"
        "  next: 1 1 0 0 0 - 2\n"
        "  sum: 2 1 0 0 0 1 4\n"
        "field:\n"
        "15 #......#\n"
        "14 #......#\n"
        "13 #......#\n"
        "12 =......=\n"
        "11 =......=\n"
        "10 =......=\n"
        " 9 =......=\n"
        " 8 =......=\n"
        " 7 =......=\n"
        " 6 =......=\n"
        " 5 =......=\n"
        " 4 =......=\n"
        " 3 =......=\n"
        " 2 =......=\n"
        " 1 =RO....=\n"
        " 0 ========\n"
        "legend: . blank  R red  B blue  Y yellow  G green  P purple  ? random  O garbage  "
        "H hard  I iron  * erasing  h hard hit  # outer wall  = inner wall  x unused code\n";
    // The counts add up by column: red is 1 in the field plus 1 in next, giving 2, and the totals
    // are 2 + 2 = 4; garbage has no next count, shown as '-'.
    EXPECT_EQ(result.Out, expected);
}

// Each bad argument list must exit 1 with that command's usage on standard error and nothing on
// standard output; --help must exit 0 with the usage on standard output.
TEST(CliCore, UsageErrorsAndHelp) {
    TempDir dir;
    WriteAll(dir.File("s.ZEQ"), SampleSet());
    const std::vector<std::vector<std::string>> bad = {
        {"new"},
        {"new", dir.File("a.ZEQ"), dir.File("b.ZEQ")},
        {"new", "--force", dir.File("a.ZEQ")},
        {"resave", dir.File("s.ZEQ")},
        {"resave"},
        {"info"},
        {"info", dir.File("s.ZEQ"), "0"},
        {"info", dir.File("s.ZEQ"), "101"},
        {"info", dir.File("s.ZEQ"), "x"},
        {"info", dir.File("s.ZEQ"), "7", "8"},
    };
    // args[0] is the command, so the usage looked for is that command's own.
    for (const auto& args : bad) {
        const CliResult result = RunCli(args);
        EXPECT_EQ(result.ExitCode, 1) << args[0] << " with " << args.size() - 1 << " args";
        EXPECT_NE(result.Err.find("usage: zeka-cli " + args[0]), std::string::npos);
        EXPECT_EQ(result.Out, "");
    }
    // None of the new misuses may create a.ZEQ.
    EXPECT_FALSE(std::filesystem::exists(dir.File("a.ZEQ")));
    for (const char* command : {"new", "resave", "info"}) {
        const CliResult result = RunCli({command, "--help"});
        EXPECT_EQ(result.ExitCode, 0);
        // rfind at position 0 returning 0 means Out begins with the usage line.
        EXPECT_EQ(result.Out.rfind(std::string("usage: zeka-cli ") + command, 0), 0u);
        EXPECT_EQ(result.Err, "");
    }
}

// Both spellings print the name and ZEKA_VERSION, a value the build defines, on one line.
TEST(CliVersion, PrintsTheProjectVersionAndSucceeds) {
    for (const char* option : {"--version", "-v"}) {
        const CliResult result = RunCli({option});
        EXPECT_EQ(result.ExitCode, 0) << option;
        EXPECT_EQ(result.Out, std::string("zeka-cli ") + ZEKA_VERSION + "\n") << option;
        EXPECT_EQ(result.Err, "") << option;
    }
}

}  // namespace
}  // namespace zeka::test

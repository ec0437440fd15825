// zeka-cli generate end to end: what it writes is solved again with `zeka-cli solve` and
// its solution played with `zeka-cli play`.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clirunner.h"
#include "core/management.h"
#include "core/model.h"
#include "core/problemfile.h"

namespace zeka::test {
namespace {

// The value of the "keys" member in a solve line, taken up to the next double quote; it is empty
// when the member is missing, and play then gets an empty key list.
std::string Keys(const std::string& solveLine) {
    const std::string marker = "\"keys\":\"";
    const std::size_t at = solveLine.find(marker);
    if (at == std::string::npos)
        return {};
    const std::size_t begin = at + marker.size();
    return solveLine.substr(begin, solveLine.find('"', begin) - begin);
}

TEST(GenerateCliTest, WritesProvedProblemsIntoConsecutiveSlots) {
    TempDir dir;
    const std::string path = dir.File("NEW.ZEQ");
    // Two problems of kind 3 with number 2, solvable in 2 moves, from slot 7 with seed 11.
    const std::vector<std::string> args = {"generate", path, "--kind",  "3", "--num",        "2",
                                           "--moves",  "2",  "--count", "2", "--first-slot", "7",
                                           "--seed",   "11"};
    const CliResult result = RunCli(args);
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    const std::vector<std::string> lines = Lines(result.Out);
    // One JSON line per problem; each later problem takes the next slot and the next seed, so 7
    // with 11, then 8 with 12.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(
        lines[0].rfind("{\"problem\":7,\"seed\":11,\"moves\":2,\"solutions\":1,\"searched\":", 0),
        0u)
        << lines[0];
    EXPECT_EQ(
        lines[1].rfind("{\"problem\":8,\"seed\":12,\"moves\":2,\"solutions\":1,\"searched\":", 0),
        0u)
        << lines[1];
    // Only the line openings are fixed; the second line must still carry elapsedMs.
    EXPECT_NE(lines[1].find(",\"elapsedMs\":"), std::string::npos);

    RuleSet rules;
    ProblemSet set;
    InitProblemSet(set);
    // The file read back must hold problems in slots 7 and 8 only; every other slot stays blank.
    ASSERT_EQ(ReadProblemFile(path, rules, set).Status, ProblemFileStatus::Loaded);
    for (int slot = 1; slot <= kLastProblem; ++slot)
        EXPECT_EQ(IsBlankProblem(set[slot]), slot != 7 && slot != 8) << slot;

    // Each problem made must have a single shortest solution of two moves, and the keys solve
    // prints must succeed in play.
    for (const std::string slot : {"7", "8"}) {
        const CliResult solve = RunCli({"solve", path, slot});
        EXPECT_NE(
            solve.Out.find("\"status\":\"solved\",\"shortest\":2,\"bestFound\":2,\"count\":1,"),
            std::string::npos)
            << solve.Out;
        const CliResult play = RunCli({"play", path, slot, "--keys", Keys(solve.Out)});
        EXPECT_NE(play.Out.find("\"outcome\":\"success\""), std::string::npos) << play.Out;
    }

    // The same command gives the same file.
    const std::string again = dir.File("AGAIN.ZEQ");
    // Same arguments with another output file; with the same seed the bytes must be identical.
    std::vector<std::string> second = args;
    second[1] = again;
    ASSERT_EQ(RunCli(second).ExitCode, 0);
    EXPECT_TRUE(ReadAll(again) == ReadAll(path));
}

// generate refuses to overwrite a slot that is not blank unless --force is given, and with it
// keeps the file's rules and the slots it does not make.
TEST(GenerateCliTest, KeepsOtherSlotsAndAsksForForceOverAProblem) {
    TempDir dir;
    const std::string path = dir.File("SET.ZEQ");
    RuleSet rules;
    DefaultRules(rules);
    rules.Over = true;
    ProblemSet set;
    InitProblemSet(set);
    // Giving the slot a kind makes it no longer blank.
    set[2].QuestType = QuestKind::Chains;  // no longer blank
    set[3].QuestType = QuestKind::Chains;
    WriteAll(path, EncodeProblemFile(rules, set));
    const std::string before = ReadAll(path);

    const std::vector<std::string> args = {"generate", path, "--kind",       "6",
                                           "--moves",  "2",  "--first-slot", "2"};
    const CliResult refused = RunCli(args);
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_NE(refused.Err.find("problem 2"), std::string::npos) << refused.Err;
    // A refused run leaves the file unchanged byte for byte.
    EXPECT_TRUE(ReadAll(path) == before);

    std::vector<std::string> forced = args;
    forced.push_back("--force");
    const CliResult made = RunCli(forced);
    ASSERT_EQ(made.ExitCode, 0) << made.Err;
    RuleSet readRules;
    ProblemSet read;
    InitProblemSet(read);
    ASSERT_EQ(ReadProblemFile(path, readRules, read).Status, ProblemFileStatus::Loaded);
    // The rules written by EncodeProblemFile, with Over on, survive the rewrite.
    EXPECT_EQ(readRules, rules);
    // Limit 2 matches --moves 2 for the problem made.
    EXPECT_EQ(read[2].Limit, 2);
    // Slot 3 was not asked for and keeps its content.
    EXPECT_TRUE(read[3] == set[3]);
}

// Each bad option set exits 1 with an error naming the option to look at; a run out of time still
// exits 0 but fills no slot.
TEST(GenerateCliTest, RefusesWhatCannotBeMadeAndSkipsIncompleteProblems) {
    TempDir dir;
    const std::string path = dir.File("X.ZEQ");
    struct Bad {
        std::vector<std::string> Args;
        std::string Message;
    };
    const std::vector<Bad> bad = {
        {{"--kind", "0", "--num", "4", "--moves", "2"}, "--any"},
        {{"--kind", "3", "--moves", "2"}, "--num"},
        {{"--kind", "3", "--num", "2", "--moves", "9"}, "--moves"},
        {{"--kind", "7", "--num", "4", "--moves", "2"}, "--colour"},
        {{"--kind", "7", "--num", "4", "--moves", "2", "--colour", "6"}, "--garbage"},
        {{"--kind", "3", "--num", "2", "--moves", "2", "--count", "2", "--first-slot", "100"},
         "--count"},
    };
    // Message is the option the error must mention, for example --count when two problems from
    // slot 100 would pass the last slot.
    for (const Bad& b : bad) {
        std::vector<std::string> args = {"generate", path};
        args.insert(args.end(), b.Args.begin(), b.Args.end());
        const CliResult result = RunCli(args);
        EXPECT_EQ(result.ExitCode, 1) << b.Message;
        EXPECT_NE(result.Err.find(b.Message), std::string::npos) << result.Err;
    }

    // A 0.001-second time limit stops a five-move search early.
    const CliResult late = RunCli(
        {"generate", path, "--kind", "3", "--num", "5", "--moves", "5", "--time-limit", "0.001"});
    ASSERT_EQ(late.ExitCode, 0) << late.Err;
    // The line for problem 1 is marked incomplete; the file is still written and loads, with slot
    // 1 left blank.
    EXPECT_EQ(late.Out.rfind("{\"problem\":1,\"seed\":1,\"moves\":5,\"incomplete\":true,", 0), 0u)
        << late.Out;
    RuleSet rules;
    ProblemSet set;
    InitProblemSet(set);
    ASSERT_EQ(ReadProblemFile(path, rules, set).Status, ProblemFileStatus::Loaded);
    EXPECT_TRUE(IsBlankProblem(set[1]));
}

}  // namespace
}  // namespace zeka::test

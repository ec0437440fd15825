// zeka-cli solve end to end: problem files built here; every script it prints is played
// again through `zeka-cli play`, and what it says about placements, colours and fields is
// checked against those replays and against the geometry of the fixtures.
#include <sys/stat.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "clirunner.h"
#include "core/model.h"
#include "core/problemfile.h"
#include "fieldpicture.h"

namespace zeka::test {
namespace {

class SolveCliTest : public testing::Test {
  protected:
    SolveCliTest() {
        InitProblemSet(set_);
        DefaultRules(rules_);
    }
    std::string Write() {
        const std::string path = dir_.File("SOLVE.ZEQ");
        WriteAll(path, EncodeProblemFile(rules_, set_));
        return path;
    }
    // A pair in a shaft between iron columns over three reds: only a quick turn erases
    // four. It also lifts the pair far enough to leave its blue blob on an iron column.
    void Shaft(Problem& problem) {
        PaintField(problem, {".I.I..", ".I.I..", ".I.I..", ".I.I..", ".I.I..", ".I.I..", ".I.I..",
                             ".I.I..", ".I.I..", ".IRI..", ".IRI..", ".IRI.."});
        SetNextPairs(problem, {"RB"});
        problem.QuestType = QuestKind::EraseCount;
        problem.QuestNum = 4;
        problem.Limit = 1;
    }
    // One pair on an empty field, met as soon as it lands: every placement is a solution.
    void AnyLanding(Problem& problem, const std::string& pair) {
        SetNextPairs(problem, {pair});
        problem.QuestType = QuestKind::DropCount;
        problem.QuestNum = 2;
        problem.Limit = 1;
    }
    // Eight moves where every landing goes on: far more than a moment's work, with a
    // solution (four reds) at the first move and thousands more further down.
    void LongSearch(Problem& problem) {
        PaintField(problem, {"R.....", "R....."});
        SetNextPairs(problem, {"RR", "BY", "GB", "YG", "BY", "GB", "YG", "BY"});
        problem.QuestType = QuestKind::EraseCount;
        problem.QuestNum = 4;
        problem.Limit = 8;
    }

    TempDir dir_;
    ProblemSet set_;
    RuleSet rules_;
};

// The values of every `"member":` in a line, in order, as text.
std::vector<std::string> Members(const std::string& line, const std::string& member) {
    std::vector<std::string> values;
    const std::string marker = "\"" + member + "\":";
    for (std::size_t at = line.find(marker); at != std::string::npos;
         at = line.find(marker, at + 1)) {
        std::size_t begin = at + marker.size();
        std::size_t end;
        if (line[begin] == '"') {
            ++begin;
            end = line.find('"', begin);
        } else {
            end = line.find_first_of(",}]", begin);
        }
        values.push_back(line.substr(begin, end - begin));
    }
    return values;
}

std::vector<std::string> Scripts(const std::string& line) {
    return Members(line, "keys");
}

std::string Member(const std::string& line, const std::string& member) {
    const std::vector<std::string> values = Members(line, member);
    return values.empty() ? "(none)" : values.front();
}

// The line without the members that depend on the machine, and without the solutions'
// placements.
std::string WithoutCounts(const std::string& line) {
    std::string text = line;
    for (const std::string member : {"\"searched\":", "\"elapsedMs\":"}) {
        const std::size_t at = text.find(member);
        if (at == std::string::npos)
            return text;
        const std::size_t end = text.find(',', at);
        text.erase(at, end + 1 - at);
    }
    for (std::size_t at = text.find(",\"placements\":["); at != std::string::npos;
         at = text.find(",\"placements\":[")) {
        text.erase(at, text.find("]}", at) + 1 - at);
    }
    return text;
}

// The last landing line of `zeka-cli play`.
std::string LastLanding(const std::string& out) {
    const std::vector<std::string> lines = Lines(out);
    return lines.empty() ? std::string() : lines.back();
}

void ExpectEveryScriptSucceeds(const std::string& path, const std::string& problem,
                               const std::string& line, const std::string& seed = "1") {
    for (const std::string& keys : Scripts(line)) {
        const CliResult play = RunCli({"play", path, problem, "--keys", keys, "--seed", seed});
        ASSERT_EQ(play.ExitCode, 0) << play.Err;
        EXPECT_NE(LastLanding(play.Out).find("\"outcome\":\"success\""), std::string::npos) << keys;
        EXPECT_EQ(play.Out.find("\"outcome\":\"failure\""), std::string::npos) << keys;
    }
}

// A cell of the field in a `play` landing line, as a picture character.
char PlayedCell(const std::string& landing, int row, int column) {
    const std::size_t at = landing.find("\"field\":[");
    if (at == std::string::npos)
        return '$';
    const char hex = landing.at(at + 10 + static_cast<std::size_t>(11 * row + column));
    return PictureSymbol(static_cast<CellCode>(std::stoi(std::string(1, hex), nullptr, 16)));
}

bool IsAscii(const std::string& text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

TEST_F(SolveCliTest, PrintsEverySolutionInPlacementOrder) {
    Shaft(set_[3]);
    const std::string path = Write();
    const CliResult result = RunCli({"solve", path, "3"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(WithoutCounts(result.Out),
              "{\"problem\":3,\"seed\":1,\"status\":\"solved\",\"shortest\":1,\"bestFound\":1,"
              "\"count\":3,\"depth\":1,\"maxMoves\":1,\"complete\":true,\"randomBlobs\":[],"
              "\"solutions\":[{\"moves\":1,\"keys\":\"XXZL!\"},{\"moves\":1,\"keys\":\"XX!\"},"
              "{\"moves\":1,\"keys\":\"XXXR!\"}]}\n");
    EXPECT_NE(result.Out.find("\"searched\":"), std::string::npos);
    EXPECT_NE(result.Out.find("\"elapsedMs\":"), std::string::npos);
    ExpectEveryScriptSucceeds(path, "3", result.Out);
    EXPECT_TRUE(result.Err.empty()) << "progress only goes to a terminal";
}

// On an empty field every placement of a two-colour pair is a solution: the pivot's
// column and the orientation, with the landing row that gravity gives, in the listing's
// order. Both formats say the same, and the text's field is the one `play` ends with.
TEST_F(SolveCliTest, PlacementsNameEveryLandingOnAnEmptyField) {
    AnyLanding(set_[1], "YR");  // upper Y, lower (pivot) R
    const std::string path = Write();
    std::vector<std::tuple<std::string, std::string, std::string>> expected;
    for (int column = 1; column <= 6; ++column) {
        expected.emplace_back(std::to_string(column), "above", "1");
        if (column < 6)
            expected.emplace_back(std::to_string(column), "right", "1");
        expected.emplace_back(std::to_string(column), "below", "2");  // on its second blob
        if (column > 1)
            expected.emplace_back(std::to_string(column), "left", "1");
    }
    const CliResult json = RunCli({"solve", path, "1"});
    ASSERT_EQ(json.ExitCode, 0) << json.Err;
    const std::vector<std::string> columns = Members(json.Out, "column");
    const std::vector<std::string> orientations = Members(json.Out, "orientation");
    const std::vector<std::string> rows = Members(json.Out, "row");
    ASSERT_EQ(columns.size(), expected.size()) << json.Out;
    ASSERT_EQ(orientations.size(), expected.size());
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(std::tie(columns[i], orientations[i], rows[i]), expected[i]) << i;
    }
    EXPECT_EQ(Member(json.Out, "count"), "22");
    for (const std::string& chain : Members(json.Out, "chain"))
        EXPECT_EQ(chain, "0");

    const CliResult text = RunCli({"solve", path, "1", "--format", "text"});
    ASSERT_EQ(text.ExitCode, 0) << text.Err;
    const std::vector<std::string> lines = Lines(text.Out);
    const std::vector<std::string> scripts = Scripts(json.Out);
    std::size_t solution = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("solution ", 0) != 0)
            continue;
        ASSERT_LT(solution, expected.size());
        const auto& [column, orientation, row] = expected[solution];
        EXPECT_NE(lines[i].find("keys " + scripts[solution]), std::string::npos) << lines[i];
        EXPECT_EQ(lines[i + 1], "  move 1: RY column " + column + " " + orientation + " row " +
                                    row + ", chain 0");
        EXPECT_EQ(lines[i + 2], "  field after move 1:");
        // The picture against the field that `play` reports, hex code by code.
        const CliResult play = RunCli({"play", path, "1", "--keys", scripts[solution]});
        const std::string landing = LastLanding(play.Out);
        for (int r = 0; r < kFieldRows; ++r) {
            const std::string& picture = lines.at(i + 3 + static_cast<std::size_t>(r));
            ASSERT_EQ(picture.size(), 13u) << picture;
            // Walls are drawn with other characters here than in the test pictures.
            for (int c = kFirstPlayColumn; c <= kLastPlayColumn && r != kFloorRow; ++c) {
                EXPECT_EQ(picture.at(static_cast<std::size_t>(5 + c)), PlayedCell(landing, r, c))
                    << "row " << r << ": " << picture;
            }
        }
        ++solution;
    }
    EXPECT_EQ(solution, expected.size());
    EXPECT_NE(text.Out.find("shortest: 1 move (proven)"), std::string::npos) << text.Out;
}

// The colours a seed gives: the same as `zeka-cli play` with that seed puts on the field,
// over the whole range of seeds, past the largest signed number too.
TEST_F(SolveCliTest, RandomBlobsShowTheColoursOfTheSeed) {
    AnyLanding(set_[1], "??");
    const std::string path = Write();
    for (const std::string seed :
         {"1", "9223372036854775807", "9223372036854775808", "18446744073709551615"}) {
        SCOPED_TRACE(seed);
        const CliResult result =
            RunCli({"solve", path, "1", "--seed", seed, "--max-solutions", "1"});
        ASSERT_EQ(result.ExitCode, 0) << result.Err;
        EXPECT_EQ(Member(result.Out, "seed"), seed);
        const std::string upper = Member(result.Out, "upper");
        const std::string lower = Member(result.Out, "lower");
        ASSERT_EQ(upper.size(), 1u) << result.Out;
        ASSERT_EQ(lower.size(), 1u);
        // The first solution stands in column 1, second blob above: bottom row, then row 2.
        ASSERT_EQ(Member(result.Out, "orientation"), "above");
        const CliResult play =
            RunCli({"play", path, "1", "--keys", Scripts(result.Out).at(0), "--seed", seed});
        ASSERT_EQ(play.ExitCode, 0) << play.Err;
        const std::string landing = LastLanding(play.Out);
        EXPECT_EQ(std::string(1, PlayedCell(landing, kFloorRow - 1, 1)), lower);
        EXPECT_EQ(std::string(1, PlayedCell(landing, kFloorRow - 2, 1)), upper);
        ExpectEveryScriptSucceeds(path, "1", result.Out, seed);
    }
}

TEST_F(SolveCliTest, ScriptsOfLongerSolutionsPlayThrough) {
    // Five reds must go at once: two pairs on one red, the second after a landing whose
    // first key the test run captures.
    PaintField(set_[1], {"R....."});
    SetNextPairs(set_[1], {"RR", "RR"});
    set_[1].QuestType = QuestKind::EraseAtOnce;
    set_[1].QuestNum = 5;
    set_[1].Limit = 2;
    const std::string path = Write();
    const CliResult result = RunCli({"solve", path, "1", "--max-solutions", "1000"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_NE(result.Out.find("\"status\":\"solved\",\"shortest\":2,"), std::string::npos)
        << result.Out;
    EXPECT_FALSE(Scripts(result.Out).empty());
    ExpectEveryScriptSucceeds(path, "1", result.Out);

    const CliResult first = RunCli({"solve", path, "1", "--first"});
    EXPECT_EQ(WithoutCounts(first.Out),
              "{\"problem\":1,\"seed\":1,\"status\":\"solved\",\"shortest\":2,\"bestFound\":2,"
              "\"count\":1,\"depth\":1,\"maxMoves\":2,\"complete\":false,\"randomBlobs\":[],"
              "\"solutions\":[{\"moves\":2,\"keys\":\"" +
                  Scripts(result.Out).front() + "\"}]}\n");
}

TEST_F(SolveCliTest, UnsolvableAndAllSkipBlankProblems) {
    Shaft(set_[2]);
    Shaft(set_[5]);
    set_[5].QuestNum = 5;  // five never go at once here
    const CliResult result = RunCli({"solve", Write(), "all", "--threads", "1"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    const std::vector<std::string> lines = Lines(result.Out);
    ASSERT_EQ(lines.size(), 2u) << result.Out;
    EXPECT_EQ(WithoutCounts(lines[0]),
              "{\"problem\":2,\"seed\":1,\"status\":\"solved\",\"shortest\":1,\"bestFound\":1,"
              "\"count\":3,\"depth\":1,\"maxMoves\":1,\"complete\":true,\"randomBlobs\":[],"
              "\"solutions\":[{\"moves\":1,\"keys\":\"XXZL!\"},{\"moves\":1,\"keys\":\"XX!\"},"
              "{\"moves\":1,\"keys\":\"XXXR!\"}]}");
    EXPECT_EQ(WithoutCounts(lines[1]),
              "{\"problem\":5,\"seed\":1,\"status\":\"unsolvable\",\"shortest\":null,"
              "\"bestFound\":null,\"count\":0,\"depth\":1,\"maxMoves\":1,\"complete\":true,"
              "\"randomBlobs\":[],\"solutions\":[]}");
}

// Stopped early, the answer says how far it got: the shortest only when every shorter
// way was searched, the count as found so far.
TEST_F(SolveCliTest, StoppedSearchesSayHowFarTheyGot) {
    LongSearch(set_[1]);
    // The same, but three groups at once: none within the moves searched in a moment (all
    // eight moves take the search most of a minute to prove that none does).
    LongSearch(set_[2]);
    set_[2].QuestType = QuestKind::PlacesAtOnce;
    set_[2].QuestNum = 3;
    const std::string path = Write();
    for (const std::string limit : {"0.3", "0.0001"}) {
        SCOPED_TRACE(limit);
        const CliResult found = RunCli({"solve", path, "1", "--time-limit", limit});
        ASSERT_EQ(found.ExitCode, 0) << found.Err;
        EXPECT_EQ(Member(found.Out, "status"), "incomplete");
        EXPECT_EQ(Member(found.Out, "complete"), "false");
        EXPECT_EQ(Member(found.Out, "maxMoves"), "8");
        const int depth = std::stoi(Member(found.Out, "depth"));
        EXPECT_LT(depth, 8);
        if (depth >= 1) {
            // The first move was searched to the end: the one-move solution is proven.
            EXPECT_EQ(Member(found.Out, "shortest"), "1");
            EXPECT_EQ(Member(found.Out, "bestFound"), "1");
            EXPECT_GE(std::stoull(Member(found.Out, "count")), Scripts(found.Out).size());
            ExpectEveryScriptSucceeds(path, "1", found.Out);
        } else {
            // Nothing searched to the end yet: a solution found is one move long, and no
            // solution is shorter than that.
            EXPECT_EQ(Member(found.Out, "shortest"), Member(found.Out, "bestFound"));
        }

        const CliResult none = RunCli({"solve", path, "2", "--time-limit", limit});
        ASSERT_EQ(none.ExitCode, 0) << none.Err;
        EXPECT_EQ(Member(none.Out, "status"), "incomplete");
        EXPECT_EQ(Member(none.Out, "shortest"), "null");
        EXPECT_EQ(Member(none.Out, "bestFound"), "null");
        EXPECT_EQ(Member(none.Out, "count"), "0");
    }
}

// The time limit covers the listing: thousands of solutions are found at once, and
// replaying them for the list stops at the limit, saying so.
TEST_F(SolveCliTest, TimeLimitCoversTheListing) {
    SetNextPairs(set_[1], {"RB", "YG", "RB"});
    set_[1].QuestType = QuestKind::DropCount;
    set_[1].QuestNum = 6;
    set_[1].Limit = 3;
    const std::string path = Write();
    const CliResult all = RunCli({"solve", path, "1", "--max-solutions", "10000"});
    ASSERT_EQ(all.ExitCode, 0) << all.Err;
    ASSERT_EQ(Scripts(all.Out).size(), 10000u);
    const CliResult cut =
        RunCli({"solve", path, "1", "--max-solutions", "10000", "--time-limit", "0.2"});
    ASSERT_EQ(cut.ExitCode, 0) << cut.Err;
    EXPECT_LT(Scripts(cut.Out).size(), 10000u);
    EXPECT_EQ(Member(cut.Out, "status"), "incomplete");
    // When the search itself was whole (a slow sanitizer build may not get that far),
    // the count stands.
    if (Member(cut.Out, "complete") == "true") {
        EXPECT_EQ(Member(cut.Out, "count"), Member(all.Out, "count"));
    }
}

// SIGINT, SIGTERM and SIGHUP: the answer so far, then 128 + the signal. A second signal
// while the answer is being put together ends the program at once, with nothing printed.
TEST_F(SolveCliTest, SignalsStopWithTheAnswerSoFar) {
    LongSearch(set_[1]);
    const std::string path = Write();
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(number);
        CliSetting setting;
        setting.Signals = {{500, number}};
        const CliResult result = RunCli({"solve", path, "1", "--time-limit", "0"}, setting);
        EXPECT_EQ(result.ExitCode, 128 + number) << result.Err;
        const std::vector<std::string> lines = Lines(result.Out);
        ASSERT_EQ(lines.size(), 1u) << result.Out;
        EXPECT_EQ(Member(lines[0], "status"), "incomplete");
        EXPECT_EQ(Member(lines[0], "complete"), "false");
        ExpectEveryScriptSucceeds(path, "1", result.Out);
        EXPECT_TRUE(result.Err.empty()) << result.Err;
    }
    // Thousands of solutions of three moves and a long search for the rest: listing the
    // 3,000 found by the first Ctrl+C takes a while, and the second does not wait for it.
    SetNextPairs(set_[2], {"RR", "RR", "RR", "BY", "GB", "YG", "BY", "GB", "YG", "BY", "GB", "YG"});
    set_[2].QuestType = QuestKind::EraseCount;
    set_[2].QuestNum = 4;
    set_[2].Limit = 12;
    const std::string many = Write();
    CliSetting twice;
    twice.Signals = {{1500, SIGINT}, {100, SIGINT}};
    const CliResult result =
        RunCli({"solve", many, "2", "--time-limit", "0", "--max-solutions", "3000"}, twice);
    EXPECT_EQ(result.ExitCode, 128 + SIGINT);
    EXPECT_TRUE(result.Out.empty()) << result.Out.substr(0, 300);
    // What the first one alone would have printed: thousands of solutions.
    CliSetting once;
    once.Signals = {{1500, SIGINT}};
    const CliResult listed =
        RunCli({"solve", many, "2", "--time-limit", "0", "--max-solutions", "3000"}, once);
    EXPECT_EQ(listed.ExitCode, 128 + SIGINT);
    EXPECT_GT(Scripts(listed.Out).size(), 200u) << listed.Out.substr(0, 300);
}

// Under a limit on memory the search runs with fewer threads and a smaller table, or ends
// with one line and exit 2: never an abort.
TEST_F(SolveCliTest, MemoryLimitsNeverAbort) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer cannot start under a limit on address space";
#endif
    PaintField(set_[1], {"R....."});
    SetNextPairs(set_[1], {"RR", "BY", "GB", "RY"});
    set_[1].QuestType = QuestKind::EraseCount;
    set_[1].QuestNum = 8;
    set_[1].Limit = 4;
    const std::string path = Write();
    const CliResult free = RunCli({"solve", path, "1", "--threads", "1"});
    ASSERT_EQ(free.ExitCode, 0) << free.Err;
    struct Limit {
        std::size_t Kilobytes;
        std::string Threads;
        bool MustAnswer;
    };
    const Limit limits[] = {{80000, "2", true},
                            {100000, "8", true},
                            {40000, "64", false},
                            {12000, "2", false},
                            {9000, "8", false}};
    for (const Limit& limit : limits) {
        SCOPED_TRACE(std::to_string(limit.Kilobytes) + " KB, threads " + limit.Threads);
        CliSetting setting;
        setting.AddressSpaceLimit = limit.Kilobytes * 1024;
        const CliResult result =
            RunCli({"solve", path, "1", "--threads", limit.Threads, "--table-mb", "4096"}, setting);
        EXPECT_EQ(result.EndingSignal, 0);
        if (result.ExitCode == 0) {
            EXPECT_EQ(WithoutCounts(result.Out), WithoutCounts(free.Out));
        } else {
            EXPECT_FALSE(limit.MustAnswer) << result.Err;
            EXPECT_EQ(result.ExitCode, 2) << result.Err;
            EXPECT_TRUE(result.Out.empty());
            EXPECT_EQ(Lines(result.Err).size(), 1u) << result.Err;
        }
    }
}

// One line per seed, then the total; each seed's answer is the one a run with that seed
// alone gives.
TEST_F(SolveCliTest, SeedSweepAnswersEachSeed) {
    // Two random pairs over three reds: solvable only for the seeds that bring red.
    PaintField(set_[4], {"R.....", "R.....", "R....."});
    SetNextPairs(set_[4], {"??", "??"});
    set_[4].QuestType = QuestKind::EraseCount;
    set_[4].QuestNum = 4;
    set_[4].Limit = 2;
    const std::string path = Write();
    const CliResult sweep = RunCli({"solve", path, "4", "--seeds", "1-12"});
    ASSERT_EQ(sweep.ExitCode, 0) << sweep.Err;
    const std::vector<std::string> lines = Lines(sweep.Out);
    ASSERT_EQ(lines.size(), 13u) << sweep.Out;
    int solved = 0;
    int unsolvable = 0;
    for (int seed = 1; seed <= 12; ++seed) {
        const std::string& line = lines[static_cast<std::size_t>(seed - 1)];
        EXPECT_EQ(Member(line, "seed"), std::to_string(seed));
        const CliResult alone = RunCli({"solve", path, "4", "--seed", std::to_string(seed)});
        for (const std::string member : {"status", "shortest", "count", "depth", "complete"})
            EXPECT_EQ(Member(line, member), Member(alone.Out, member)) << seed << member;
        EXPECT_EQ(line.find("\"solutions\""), std::string::npos);
        solved += Member(line, "status") == "solved";
        unsolvable += Member(line, "status") == "unsolvable";
    }
    EXPECT_GT(solved, 0);
    EXPECT_GT(unsolvable, 0);
    EXPECT_EQ(
        WithoutCounts(lines[12]).substr(0, lines[12].find(",\"elapsedMs\"")),
        "{\"problem\":4,\"first\":1,\"last\":12,\"seeds\":12,\"solved\":" + std::to_string(solved) +
            ",\"unsolvable\":" + std::to_string(unsolvable) + ",\"incomplete\":0");
}

TEST_F(SolveCliTest, StandardInputStandsForTheFile) {
    Shaft(set_[3]);
    const std::string path = Write();
    CliSetting setting;
    setting.StandardInput = ReadAll(path);
    const CliResult piped = RunCli({"solve", "-", "3"}, setting);
    ASSERT_EQ(piped.ExitCode, 0) << piped.Err;
    EXPECT_EQ(WithoutCounts(piped.Out), WithoutCounts(RunCli({"solve", path, "3"}).Out));

    setting.StandardInput = "ZEQ\x1a";
    const CliResult wrong = RunCli({"solve", "-", "3"}, setting);
    EXPECT_EQ(wrong.ExitCode, 2);
    EXPECT_EQ(wrong.Err,
              "zeka-cli solve: standard input: not a problem file (its first bytes "
              "are wrong)\n");
}

TEST_F(SolveCliTest, UsageErrorsAreOneLine) {
    Shaft(set_[3]);  // limit 1 with NextLimit on
    set_[6].Limit = 0;
    set_[6].QuestNum = 9;
    const std::string path = Write();
    struct Bad {
        std::vector<std::string> Args;
        std::string Says;  // a part of the one line
        int Exit = 1;
    };
    const std::vector<Bad> cases = {
        {{"solve", path}, "too few arguments"},
        {{"solve", path, "0"}, "1..100 or all"},
        {{"solve", path, "101"}, "1..100 or all"},
        {{"solve", path, "x"}, "not 'x'"},
        {{"solve", path, "1", "--max-moves", "0"}, "--max-moves must be 1..16"},
        {{"solve", path, "1", "--max-moves", "17"}, "--max-moves must be 1..16"},
        {{"solve", path, "3", "--max-moves", "2"}, "more than problem 3 allows: 1..1"},
        {{"solve", path, "6", "--max-moves", "1"}, "problem 6 allows no moves"},
        {{"solve", path, "1", "--time-limit", "soon"}, "--time-limit"},
        {{"solve", path, "1", "--time-limit", "-1"}, "--time-limit"},
        {{"solve", path, "1", "--threads", "0"}, "--threads must be 1..64"},
        {{"solve", path, "1", "--table-mb", "0"}, "--table-mb must be 1..65536"},
        {{"solve", path, "1", "--seed"}, "--seed needs a value"},
        {{"solve", path, "1", "--seed", "-1"}, "0..18446744073709551615"},
        {{"solve", path, "1", "--seed", "18446744073709551616"}, "0..18446744073709551615"},
        {{"solve", path, "1", "--seeds", "5-4"}, "A <= B"},
        {{"solve", path, "1", "--seeds", "5"}, "A <= B"},
        {{"solve", path, "1", "--seed", "1", "--seeds", "1-2"}, "do not go together"},
        {{"solve", path, "1", "--format", "xml"}, "json or text"},
        {{"solve", path, "1", "--fast"}, "unknown option '--fast'"},
        {{"solve", dir_.File("MISSING.ZEQ"), "1"}, "cannot read", 2},
    };
    for (const Bad& bad : cases) {
        const CliResult result = RunCli(bad.Args);
        SCOPED_TRACE(bad.Args.back());
        EXPECT_EQ(result.ExitCode, bad.Exit);
        EXPECT_TRUE(result.Out.empty());
        ASSERT_EQ(Lines(result.Err).size(), 1u) << result.Err;
        EXPECT_EQ(result.Err.rfind("zeka-cli solve: ", 0), 0u) << result.Err;
        EXPECT_NE(result.Err.find(bad.Says), std::string::npos) << result.Err;
        if (bad.Exit == 1) {
            EXPECT_NE(result.Err.find("see 'zeka-cli solve --help'"), std::string::npos);
        }
    }
    const CliResult help = RunCli({"solve", "--help"});
    EXPECT_EQ(help.ExitCode, 0);
    for (const std::string option :
         {"--max-moves", "--seed ", "--seeds", "--first", "--max-solutions", "--time-limit",
          "--threads", "--table-mb", "--format", "SIGINT", "bestFound", "depth"})
        EXPECT_NE(help.Out.find(option), std::string::npos) << option;
}

// Every command's messages are in English, whatever the file's trouble.
TEST_F(SolveCliTest, MessagesAreInEnglish) {
    const std::string wrong = dir_.File("WRONG.ZEQ");
    WriteAll(wrong, std::string(12816, 'x'));
    const std::string shortFile = dir_.File("SHORT.ZEQ");
    WriteAll(shortFile, "ZEK\x1a" + std::string(100, '\0'));
    const std::string pipe = dir_.File("PIPE");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& file : {wrong, shortFile, pipe, std::string()}) {
        for (const std::vector<std::string>& args :
             std::vector<std::vector<std::string>>{{"solve", file, "1"},
                                                   {"play", file, "1", "--keys", "!"},
                                                   {"info", file},
                                                   {"resave", file, dir_.File("OUT.ZEQ")},
                                                   {"export-text", file, dir_.File("o.txt")}}) {
            const CliResult result = RunCli(args);
            SCOPED_TRACE(args[0] + " '" + file + "'");
            EXPECT_EQ(result.ExitCode, 2);
            EXPECT_FALSE(result.Err.empty());
            EXPECT_TRUE(IsAscii(result.Err)) << result.Err;
        }
    }
}

// On a terminal the progress line is cut to its width, so it never wraps, and is erased
// at the end.
TEST_F(SolveCliTest, ProgressFitsTheTerminal) {
    LongSearch(set_[1]);
    const std::string path = Write();
    CliSetting setting;
    setting.TerminalColumns = 30;
    const CliResult result = RunCli({"solve", path, "1", "--time-limit", "1"}, setting);
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(Member(result.Out, "status"), "incomplete");
    ASSERT_NE(result.Err.find("problem 1"), std::string::npos) << result.Err;
    std::string erased = result.Err;
    for (std::size_t at = erased.find("\033[K"); at != std::string::npos;
         at = erased.find("\033[K"))
        erased.erase(at, 3);
    std::size_t begin = 0;
    for (std::size_t end = erased.find('\r'); end != std::string::npos;
         begin = end + 1, end = erased.find('\r', begin)) {
        EXPECT_LT(end - begin, 30u) << erased.substr(begin, end - begin);
    }
    EXPECT_EQ(erased.find('\n'), std::string::npos);
    EXPECT_EQ(result.Err.substr(result.Err.size() - 4), "\r\033[K");
}

}  // namespace
}  // namespace zeka::test

// End-to-end tests of zeka-cli export-text and export-html.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <tuple>

#include "clirunner.h"
#include "core/sjis.h"

namespace zeka::test {
namespace {

// Paths of the fixtures kept under tests/data/export-cli.
std::string Fixture(const std::string& name) {
    return DataFile("export-cli/" + name);
}

// Both exports with options.cfg must match the stored expected files byte for byte.
TEST(ExportCli, TextAndHtmlMatchTheHandWrittenExports) {
    TempDir dir;
    const std::string cfg = Fixture("options.cfg");
    CliResult result =
        RunCli({"export-text", Fixture("small.zeq"), dir.File("out.txt"), "--settings", cfg});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(ReadAll(dir.File("out.txt")), ReadAll(Fixture("expected-options.txt")));
    result = RunCli({"export-html", Fixture("small.zeq"), dir.File("out.html"), "--settings", cfg});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(ReadAll(dir.File("out.html")), ReadAll(Fixture("expected-options.html")));
    EXPECT_EQ(result.Err, "");  // no progress when stderr is not a terminal
}

// --crisp must add a HEAD with a pixelated image style right after the opening HTML line, and only
// export-html accepts it.
TEST(ExportCli, CrispAddsTheStyleHeadToThePage) {
    TempDir dir;
    const std::string cfg = Fixture("options.cfg");
    const CliResult result = RunCli(
        {"export-html", Fixture("small.zeq"), dir.File("out.html"), "--settings", cfg, "--crisp"});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    std::string expected = ReadAll(Fixture("expected-options.html"));
    // Guards the offset used below: the page must begin with exactly these two lines.
    ASSERT_EQ(expected.rfind("<HTML>\r\n<BODY>\r\n", 0), 0u);
    // Offset 8 is the length of "<HTML>\r\n" (six characters plus CR LF), so the HEAD goes between
    // the HTML and BODY lines.
    expected.insert(8, "<HEAD>\r\n<STYLE>img{image-rendering:pixelated}</STYLE>\r\n</HEAD>\r\n");
    EXPECT_EQ(ReadAll(dir.File("out.html")), expected);
    // export-text does not take --crisp, so it is a usage error, exit 1.
    EXPECT_EQ(RunCli({"export-text", Fixture("small.zeq"), dir.File("t.txt"), "--crisp"}).ExitCode,
              1);
    EXPECT_NE(RunCli({"export-html", "--help"}).Out.find("--crisp"), std::string::npos);
}

// Without --settings, the ZEKA.CFG of the working directory is read.
TEST(ExportCli, SettingsFileOfTheWorkingDirectoryIsTheDefault) {
    TempDir dir;
    WriteAll(dir.File("ZEKA.CFG"), ReadAll(Fixture("options.cfg")));
    // The working directory is dir, so the relative out.txt is written there.
    const CliResult result = RunCli({"export-text", Fixture("small.zeq"), "out.txt"}, dir.Path());
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(ReadAll(dir.File("out.txt")), ReadAll(Fixture("expected-options.txt")));
}

// No settings file, or one the export refuses, gives the starting options and still exits 0.
TEST(ExportCli, MissingOrUnusableSettingsMeanTheStartingOptions) {
    TempDir dir;
    // dir has no ZEKA.CFG yet, so the defaults apply.
    CliResult result = RunCli({"export-text", Fixture("small.zeq"), "out.txt"}, dir.Path());
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(ReadAll(dir.File("out.txt")), ReadAll(Fixture("expected-defaults.txt")));

    // A settings file the export refuses: it must warn on standard error and still produce the
    // default output.
    WriteAll(dir.File("bad.cfg"), "ZEC\x1b and more");
    result = RunCli({"export-text", Fixture("small.zeq"), "bad.txt", "--settings", "bad.cfg"},
                    dir.Path());
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_NE(result.Err.find("cfgファイル形式が違いますぅ；＿；"), std::string::npos);
    EXPECT_EQ(ReadAll(dir.File("bad.txt")), ReadAll(Fixture("expected-defaults.txt")));

    // The HTML page with the starting options: every kind at size "特大" with an empty
    // colour text, every image name empty, guides on, the "<HR>" separator.
    result = RunCli({"export-html", Fixture("small.zeq"), "out.html"}, dir.Path());
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(ReadAll(dir.File("out.html")), ReadAll(Fixture("expected-defaults.html")));
    // A refused settings file gives the same default page as no file at all.
    result = RunCli({"export-html", Fixture("small.zeq"), "bad.html", "--settings", "bad.cfg"},
                    dir.Path());
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(ReadAll(dir.File("bad.html")), ReadAll(Fixture("expected-defaults.html")));
}

// The problem headings of an export, in order.
std::vector<std::string> Headings(const std::string& sjisBytes) {
    // The exports are Shift-JIS, so they are converted before the UTF-8 literals are searched for.
    const std::string text = FromShiftJis(sjisBytes);
    std::vector<std::string> found;
    // Searching again from at + 1 moves past the heading just found.
    for (std::size_t at = text.find("もんだい "); at != std::string::npos;
         at = text.find("もんだい ", at + 1)) {
        // Each heading runs to the next '<' or carriage return; when neither follows,
        // find_first_of gives npos and substr takes the rest of the text.
        const std::size_t end = text.find_first_of("<\r", at);
        found.push_back(text.substr(at, end - at));
    }
    return found;
}

// --from and --to replace the range stored in options.cfg; a number past 100 is lowered to 100,
// one below 1 raised to 1, and a last number under the first is raised to it, so 50 and 10 give
// problem 50 alone.
TEST(ExportCli, FromAndToOverrideTheStoredRangeAndAreCorrected) {
    TempDir dir;
    const std::string cfg = Fixture("options.cfg");
    struct Case {
        std::vector<std::string> Range;
        std::vector<std::string> Expected;
    };
    const Case cases[] = {
        {{"--from", "2", "--to", "3"}, {"もんだい 2", "もんだい 3"}},
        {{"--from", "99", "--to", "300"}, {"もんだい 99", "もんだい 100"}},
        {{"--from", "50", "--to", "10"}, {"もんだい 50"}},
        {{"--from", "-5"}, {"もんだい 1"}},  // the stored last number 0 is raised to the first
        {{"--to", "2"}, {"もんだい 1", "もんだい 2"}},
        {{"--from=99", "--to=300"}, {"もんだい 99", "もんだい 100"}},
        {{"--to=3", "--from", "3"}, {"もんだい 3"}},
    };
    // Both commands take the same range options and write one heading per problem.
    for (const std::string command : {"export-text", "export-html"}) {
        for (const Case& c : cases) {
            std::vector<std::string> args = {command, Fixture("small.zeq"), dir.File("out"),
                                             "--settings", cfg};
            // The range options come after --settings, so they override the file's range.
            args.insert(args.end(), c.Range.begin(), c.Range.end());
            const CliResult result = RunCli(args);
            ASSERT_EQ(result.ExitCode, 0) << command << result.Err;
            // Only the headings are compared, so the rest of the page does not affect this test.
            EXPECT_EQ(Headings(ReadAll(dir.File("out"))), c.Expected) << command << c.Range[0];
        }
    }
}

// Each bad input or unwritable output must exit 2 and leave neither a.out nor the missing folder
// behind.
TEST(ExportCli, FileFailuresExitWithTwoAndLeaveNoOutput) {
    TempDir dir;
    // Full length, 4 + 12812 = 12816 bytes, but with these first four bytes, which the export
    // refuses with its file-format message.
    WriteAll(dir.File("wrong.zeq"), "ZEQ\x1a" + std::string(12812, '\0'));
    // Only 104 bytes, too short for a set.
    WriteAll(dir.File("short.zeq"), "ZEK\x1a" + std::string(100, '\0'));
    for (const std::string command : {"export-text", "export-html"}) {
        // none.zeq does not exist.
        CliResult result = RunCli({command, dir.File("none.zeq"), dir.File("a.out")});
        EXPECT_EQ(result.ExitCode, 2) << command;
        result = RunCli({command, dir.File("wrong.zeq"), dir.File("a.out")});
        EXPECT_EQ(result.ExitCode, 2) << command;
        EXPECT_NE(result.Err.find("ファイル形式が違いますぅ；＿；"), std::string::npos);
        result = RunCli({command, dir.File("short.zeq"), dir.File("a.out")});
        EXPECT_EQ(result.ExitCode, 2) << command;
        // A good input whose output folder is missing must fail with "cannot write" instead of
        // creating the folder.
        result = RunCli({command, Fixture("small.zeq"), dir.File("missing/a.out")});
        EXPECT_EQ(result.ExitCode, 2) << command;
        EXPECT_NE(result.Err.find("cannot write"), std::string::npos) << result.Err;
        EXPECT_FALSE(std::filesystem::exists(dir.File("a.out")));
        EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));
    }
}

// The pictures named by the "<img src=NAME>" elements of a Shift-JIS page.
std::vector<std::string> PictureNames(const std::string& sjisPage) {
    // Names are gathered in a set, so each picture counts once and the result comes out sorted.
    const std::string page = FromShiftJis(sjisPage);
    std::set<std::string> names;
    const std::string open = "<img src=";
    // After a match, at moves past "<img src=", so the next search starts inside the current
    // element.
    for (std::size_t at = page.find(open); at != std::string::npos; at = page.find(open, at)) {
        at += open.size();
        // The name runs up to the next '>', with no quotes around it.
        names.insert(page.substr(at, page.find('>', at) - at));
    }
    return {names.begin(), names.end()};
}

// Sorted file names in a folder, for comparison with a sorted expected list.
std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// --default-texts and --with-images fill only what the settings leave empty: with no settings
// every text and picture is filled, with options.cfg the output is unchanged.
TEST(ExportCli, DefaultTextsAndPicturesFillWhatTheSettingsLeaveEmpty) {
    TempDir dir;
    // dir has no settings file, so every text starts empty and gets its default.
    CliResult result =
        RunCli({"export-text", Fixture("small.zeq"), "out.txt", "--default-texts"}, dir.Path());
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(ReadAll(dir.File("out.txt")), ReadAll(Fixture("expected-default-texts.txt")));

    // The page goes into its own folder so its pictures can be counted apart from other output.
    std::filesystem::create_directory(dir.File("page"));
    result =
        RunCli({"export-html", Fixture("small.zeq"), "page/out.html", "--with-images"}, dir.Path());
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    const std::string page = ReadAll(dir.File("page/out.html"));
    EXPECT_EQ(page, ReadAll(Fixture("expected-with-images.html")));
    std::vector<std::string> files = PictureNames(page);
    files.push_back("out.html");
    std::sort(files.begin(), files.end());
    // The folder holds the page and exactly the pictures it names, nothing more.
    EXPECT_EQ(FolderNames(dir.File("page")), files);
    // Each picture starts with the eight-byte PNG signature.
    for (const std::string& name : PictureNames(page))
        EXPECT_EQ(ReadAll(dir.File("page/" + name)).substr(0, 8), "\x89PNG\r\n\x1a\n") << name;

    // Names and texts from the settings file stay as they are, and no picture is written
    // under them.
    const std::string cfg = Fixture("options.cfg");
    result = RunCli({"export-text", Fixture("small.zeq"), dir.File("typed/out.txt"), "--settings",
                     cfg, "--default-texts"});
    EXPECT_EQ(result.ExitCode, 2);  // no folder "typed" yet
    // Once the folder exists, the same run succeeds.
    std::filesystem::create_directory(dir.File("typed"));
    result = RunCli({"export-text", Fixture("small.zeq"), dir.File("typed/out.txt"), "--settings",
                     cfg, "--default-texts"});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    // The texts set in options.cfg win, so the output equals the plain options export.
    EXPECT_EQ(ReadAll(dir.File("typed/out.txt")), ReadAll(Fixture("expected-options.txt")));
    result = RunCli({"export-html", Fixture("small.zeq"), dir.File("typed/out.html"), "--settings",
                     cfg, "--with-images"});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(ReadAll(dir.File("typed/out.html")), ReadAll(Fixture("expected-options.html")));
    // Only the two outputs are there: no picture was written for names the file sets.
    EXPECT_EQ(FolderNames(dir.File("typed")), (std::vector<std::string>{"out.html", "out.txt"}));
}

// Every misuse exits 1 with a usage message for either command, and --help exits 0 with the
// command's usage first on standard output.
TEST(ExportCli, UsageErrorsAndHelp) {
    // In order: no arguments, one, an extra positional, --from without a value, values that are
    // not whole numbers, and --colour, which neither export takes.
    const std::vector<std::vector<std::string>> misuses = {
        {},
        {"only-one.zeq"},
        {"a.zeq", "b.txt", "c"},
        {"a.zeq", "b.txt", "--from"},
        {"a.zeq", "b.txt", "--from", "x1"},
        {"a.zeq", "b.txt", "--to", "1.5"},
        {"a.zeq", "b.txt", "--colour"},
    };
    for (const std::string command : {"export-text", "export-html"}) {
        // args is a copy, so putting the command in front leaves misuses as it was.
        for (std::vector<std::string> args : misuses) {
            args.insert(args.begin(), command);
            const CliResult result = RunCli(args);
            EXPECT_EQ(result.ExitCode, 1) << command << " " << args.size();
            EXPECT_NE(result.Err.find("usage:"), std::string::npos);
        }
        const CliResult help = RunCli({command, "--help"});
        EXPECT_EQ(help.ExitCode, 0);
        EXPECT_EQ(help.Out.rfind("usage: zeka-cli " + command, 0), 0u) << help.Out;
    }
    // Each switch belongs to its own command.
    for (const auto& [command, own, other] :
         {std::tuple{"export-text", "--default-texts", "--with-images"},
          std::tuple{"export-html", "--with-images", "--default-texts"}}) {
        // The other command's switch is a usage error, exit 1, even with plausible paths.
        EXPECT_EQ(RunCli({command, "a.zeq", "b.out", other}).ExitCode, 1) << command << other;
        EXPECT_NE(RunCli({command, "--help"}).Out.find(own), std::string::npos) << command;
    }
}

}  // namespace
}  // namespace zeka::test

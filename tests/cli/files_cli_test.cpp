// zeka-cli and the file system: links, pipes, devices, long names, a full standard
// output and a file-size limit.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>

#include "clirunner.h"
#include "goldenfiles.h"

namespace zeka::test {
namespace {

namespace fs = std::filesystem;

// new and both exports write through a symbolic link into its target, keep the link, and leave no
// other file beside the target.
TEST(CliFiles, OutputsThroughALinkReachItsTarget) {
    TempDir dir;
    TempDir elsewhere;
    const std::string problems = elsewhere.File("set.ZEQ");
    WriteAll(problems, "old");
    // dir holds only the link; the target lives in another folder.
    fs::create_symlink(problems, dir.File("set.ZEQ"));
    ASSERT_EQ(RunCli({"new", dir.File("set.ZEQ")}).ExitCode, 0);
    EXPECT_EQ(ReadAll(problems), GoldenBlankProblemFile());

    for (const char* command : {"export-text", "export-html"}) {
        SCOPED_TRACE(command);
        const std::string page = elsewhere.File(std::string(command) + ".out");
        WriteAll(page, "old");
        const std::string link = dir.File(command);
        fs::create_symlink(page, link);
        const CliResult result = RunCli({command, problems, link});
        EXPECT_EQ(result.ExitCode, 0) << result.Err;
        // The link itself is not replaced by a regular file.
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_GT(ReadAll(page).size(), 200u);  // a page of problem 1 instead of "old"
    }
    // elsewhere holds only the three targets, so nothing temporary is left next to them.
    EXPECT_EQ(elsewhere.Names(),
              (std::vector<std::string>{"export-html.out", "export-text.out", "set.ZEQ"}));
}

// Opening a FIFO for reading blocks until a writer comes, so the one-second bound shows the pipe
// is turned away without waiting; a folder is refused the same way.
TEST(CliFiles, APipeOrAFolderIsRefusedAtOnce) {
    TempDir dir;
    // The assert stops the test if the FIFO cannot be made.
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0644), 0);
    fs::create_directory(dir.File("folder"));
    for (const std::string& input : {dir.File("pipe"), dir.File("folder")}) {
        SCOPED_TRACE(input);
        const auto started = std::chrono::steady_clock::now();
        const CliResult info = RunCli({"info", input});
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
        EXPECT_EQ(info.ExitCode, 2);
        EXPECT_NE(info.Err.find(input), std::string::npos) << info.Err;
        EXPECT_EQ(info.Out, "");
    }
    // A pipe nobody reads is not waited for, and stays a pipe.
    const auto started = std::chrono::steady_clock::now();
    // new on a pipe nobody reads must fail fast with 2.
    EXPECT_EQ(RunCli({"new", dir.File("pipe")}).ExitCode, 2);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    struct stat info {};
    ASSERT_EQ(::stat(dir.File("pipe").c_str(), &info), 0);
    // The pipe is not replaced by a regular file.
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A reader that goes away halfway: the write fails (EPIPE) and is reported, instead of
// the signal ending zeka-cli; the pipe stays a pipe.
TEST(CliFiles, APipeWhoseReaderLeavesEarlyIsAWriteError) {
    TempDir dir;
    WriteAll(dir.File("set.ZEQ"), GoldenBlankProblemFile());
    const std::vector<std::vector<std::string>> commands = {
        {"new", "PIPE"},
        {"resave", dir.File("set.ZEQ"), "PIPE"},
        {"export-html", dir.File("set.ZEQ"), "PIPE", "--from", "1", "--to", "100"},
    };
    int index = 0;
    for (std::vector<std::string> args : commands) {
        SCOPED_TRACE(args[0]);
        EarlyClosingPipe pipe(dir.File("pipe" + std::to_string(index++)));
        // The placeholder PIPE is swapped for this round's pipe path; each round gets a pipe of
        // its own.
        std::replace(args.begin(), args.end(), std::string("PIPE"), pipe.Path());
        const CliResult result = RunCli(args);
        // The reader must have taken something before leaving, so the failure happens partway
        // through the write.
        EXPECT_GT(pipe.Finish(), 0);
        EXPECT_EQ(result.ExitCode, 2) << "killed by a signal when -1";
        EXPECT_NE(result.Err.find(pipe.Path()), std::string::npos) << result.Err;
        // The message carries the system text for EPIPE as well as the path.
        EXPECT_NE(result.Err.find(std::strerror(EPIPE)), std::string::npos) << result.Err;
        struct stat info {};
        ASSERT_EQ(::stat(pipe.Path().c_str(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode));
    }
    // Printed output into a pipe whose reader has gone (`zeka-cli info ... | head -0`).
    CliSetting closed;
    // info prints to standard output, which is the closed pipe here.
    closed.OutputToClosedPipe = true;
    const CliResult printed = RunCli({"info", dir.File("set.ZEQ")}, closed);
    EXPECT_EQ(printed.ExitCode, 2);
    EXPECT_NE(printed.Err.find("standard output"), std::string::npos) << printed.Err;
}

// /dev/stdout reaches the runner's captured standard output, /dev/null takes anything, and a write
// to /dev/full fails with ENOSPC, which must be reported with the path.
TEST(CliFiles, StandardOutputAsTheOutputFile) {
    // Standard output sent to a file: the bytes arrive there, through /dev/stdout.
    const CliResult result = RunCli({"new", "/dev/stdout"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Out, GoldenBlankProblemFile());
    EXPECT_EQ(RunCli({"new", "/dev/null"}).ExitCode, 0);
    const CliResult full = RunCli({"new", "/dev/full"});
    EXPECT_EQ(full.ExitCode, 2);
    EXPECT_NE(full.Err.find("/dev/full"), std::string::npos) << full.Err;
}

TEST(CliFiles, OutputThatCannotBeWrittenEndsWithTwo) {
    TempDir dir;
    WriteAll(dir.File("set.ZEQ"), GoldenBlankProblemFile());
    // StandardOutput is /dev/full, with no size limit and no closed pipe; every later field keeps
    // its default.
    const CliSetting toFull{"/dev/full", 0, false};
    // Every command that prints, play and the top-level --help included, must report a failed
    // write to standard output with exit 2.
    const std::vector<std::vector<std::string>> commands = {
        {"info", dir.File("set.ZEQ")},
        {"info", dir.File("set.ZEQ"), "1"},
        {"play", dir.File("set.ZEQ"), "1", "--keys", "!"},
        {"--help"},
    };
    for (const auto& args : commands) {
        SCOPED_TRACE(args[0]);
        const CliResult result = RunCli(args, toFull);
        EXPECT_EQ(result.ExitCode, 2);
        EXPECT_NE(result.Err.find("standard output"), std::string::npos) << result.Err;
    }
}

TEST(CliFiles, FileSizeLimitGivesAnErrorNotASignal) {
    TempDir dir;
    WriteAll(dir.File("set.ZEQ"), "previous");
    // 8 * 1024 = 8192 bytes, less than a whole set, so the write runs into the limit.
    const CliSetting limited{"", 8 * 1024, false};  // ulimit -f 8
    const CliResult result = RunCli({"new", dir.File("set.ZEQ")}, limited);
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_NE(result.Err.find("too large"), std::string::npos) << result.Err;
    // The old content stays, and dir holds no other file.
    EXPECT_EQ(ReadAll(dir.File("set.ZEQ")), "previous");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"set.ZEQ"});
}

TEST(CliFiles, LongestLegalNamesAreWritten) {
    TempDir dir;
    // 250 + 4 = 254 bytes, one under the usual 255-byte limit on a single name.
    const std::string name = std::string(250, 'n') + ".ZEQ";  // 254 bytes
    const CliResult result = RunCli({"new", dir.File(name)});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(ReadAll(dir.File(name)), GoldenBlankProblemFile());
}

}  // namespace
}  // namespace zeka::test

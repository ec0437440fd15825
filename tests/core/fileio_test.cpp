/*
 * Tests ReadFileBytes and the atomic writer on POSIX. Reads stop at a byte limit and leave the
 * output untouched on failure. Writes replace the target through a temporary file beside it,
 * keeping mode and owner and following symbolic links. When the folder refuses new files they
 * write in place, and they go straight to pipes and character devices. Every failure comes back as
 * a FileError carrying an errno Number and a Description, and OtherFiles checks that no temporary
 * file is left behind. Permission cases drop root in a child process, because root passes
 * permission checks.
 */
#include "core/fileio.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include "testsupport.h"

namespace zeka {
namespace {

// Names in `dir` other than the expected ones: left-over temporary files.
std::vector<std::string> OtherFiles(const std::string& dir, const std::string& expected) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().filename() != expected)
            names.push_back(entry.path().filename());
    }
    return names;
}

// The user the permission cases run as when the tests run as root.
constexpr uid_t kNobody = 65534;

// Runs `write` without root's privileges (in a child process as `kNobody` when the test
// runs as root, since permissions do not stop root) and returns its errno, 0 on success.
int ErrorNumberUnprivileged(const std::function<std::optional<FileError>()>& write) {
    // Without root the permission bits already apply, so the write runs in this process.
    if (::geteuid() != 0) {
        const auto error = write();
        return error ? error->Number : 0;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // The group must be dropped before the user, because once the process is no longer root it
        // may not change its group. Exit code 255 marks a failed drop and matches no expected
        // errno.
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(255);
        const auto error = write();
        ::_exit(error ? error->Number : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal gives -1, which no case expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool IsLink(const std::string& path) {
    return std::filesystem::is_symlink(std::filesystem::symlink_status(path));
}

TEST(FileIo, ReadsWholeFileOrUpToTheLimit) {
    test::TempDir dir;
    test::WriteAll(dir.File("f"), "0123456789");
    std::string bytes = "old";
    EXPECT_FALSE(ReadFileBytes(dir.File("f"), 100, bytes));
    EXPECT_EQ(bytes, "0123456789");
    // With a limit of 4 only the first four bytes are returned, replacing the earlier contents.
    EXPECT_FALSE(ReadFileBytes(dir.File("f"), 4, bytes));
    EXPECT_EQ(bytes, "0123");

    bytes = "kept";
    const auto error = ReadFileBytes(dir.File("missing"), 100, bytes);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Number, ENOENT);
    EXPECT_EQ(bytes, "kept");
}

TEST(FileIo, AtomicWriteReplacesTheTarget) {
    test::TempDir dir;
    // The new content is shorter than the old 5000 bytes, so leftover bytes would show if the file
    // were overwritten rather than replaced.
    test::WriteAll(dir.File("t"), std::string(5000, 'o'));
    ASSERT_FALSE(WriteFileAtomically(dir.File("t"), "new"));
    EXPECT_EQ(test::ReadAll(dir.File("t")), "new");
    EXPECT_TRUE(OtherFiles(dir.Path(), "t").empty());
}

TEST(FileIo, ReplacementKeepsTheModeOfTheFileItReplaces) {
    test::TempDir dir;
    const std::string target = dir.File("t");
    test::WriteAll(target, "previous");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    ASSERT_FALSE(WriteFileAtomically(target, "new"));
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    // Root can write a 0444 file, so the refusal can only be checked for other users.
    if (::geteuid() != 0) {
        // A write-protected file is refused rather than replaced behind its back.
        ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
        const auto error = WriteFileAtomically(target, "newer");
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Number, EACCES);
        EXPECT_EQ(test::ReadAll(target), "new");
    }
}

TEST(FileIo, FailedWriteLeavesThePreviousFile) {
    // Neither the folder nor the file may be written.
    test::TempDir dir;
    const std::string target = dir.File("t");
    test::WriteAll(target, "previous");
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    // A 0555 folder refuses new entries, so neither a temporary file nor an in-place write is
    // possible.
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0555), 0);
    const int number = ErrorNumberUnprivileged([&] { return WriteFileAtomically(target, "new"); });
    ::chmod(dir.Path().c_str(), 0755);
    EXPECT_EQ(number, EACCES);
    EXPECT_EQ(test::ReadAll(target), "previous");
    EXPECT_TRUE(OtherFiles(dir.Path(), "t").empty());
}

TEST(FileIo, WriteThatFailsHalfWayLeavesThePreviousFile) {
    test::TempDir dir;
    const std::string target = dir.File("t");
    test::WriteAll(target, "previous");
    // Let the file system refuse anything past 16 bytes (this works for root as well).
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 16;
    // SIGXFSZ is ignored so that going over the size limit makes the write fail with EFBIG instead
    // of killing the test process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto error = WriteFileAtomically(target, std::string(12816, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Number, EFBIG);
    EXPECT_EQ(test::ReadAll(target), "previous");
    EXPECT_TRUE(OtherFiles(dir.Path(), "t").empty());
}

TEST(FileIo, AbandonedWriterRemovesItsTemporaryFile) {
    test::TempDir dir;
    const std::string target = dir.File("t");
    test::WriteAll(target, "previous");
    {
        // The writer is destroyed without committing, so only its temporary file may disappear.
        AtomicFileWriter writer(target);
        ASSERT_FALSE(writer.Open());
        ASSERT_FALSE(writer.Write("half of it"));
    }
    EXPECT_EQ(test::ReadAll(target), "previous");
    EXPECT_TRUE(OtherFiles(dir.Path(), "t").empty());

    // A target that is a folder cannot be replaced; the folder stays.
    std::filesystem::create_directory(dir.File("d"));
    EXPECT_TRUE(WriteFileAtomically(dir.File("d"), "x"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("d")));
}

TEST(FileIo, EmptyNameIsReportedAsSuch) {
    std::string bytes;
    AtomicFileWriter writer("");
    for (const auto& error : {ReadFileBytes("", 10, bytes), writer.Open()}) {
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Number, ENOENT);
        EXPECT_EQ(error->Description, kEmptyFileNameDescription);
    }
}

TEST(FileIo, MissingFolderIsReported) {
    const auto error = WriteFileAtomically("/nonexistent-folder/zeka/t", "x");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Number, ENOENT);
    EXPECT_FALSE(error->Description.empty());
}

// Opening a pipe for reading would wait for a writer, so the 500 ms bound shows these are refused
// before any such wait.
TEST(FileIo, ReadRefusesWhatIsNotARegularFileAtOnce) {
    test::TempDir dir;
    const std::string fifo = dir.File("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    std::filesystem::create_directory(dir.File("folder"));
    struct Case {
        std::string Path;
        int Number;
    };
    const Case cases[] = {{fifo, EINVAL}, {"/dev/null", EINVAL}, {dir.File("folder"), EISDIR}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        std::string bytes = "kept";
        const auto started = std::chrono::steady_clock::now();
        const auto error = ReadFileBytes(c.Path, 100, bytes);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Number, c.Number);
        EXPECT_FALSE(error->Description.empty());
        EXPECT_EQ(bytes, "kept");
    }
}

TEST(FileIo, WriteThroughSymbolicLinksReachesTheTarget) {
    test::TempDir linkDir;
    test::TempDir targetDir;
    const std::string target = targetDir.File("real.ZEQ");
    test::WriteAll(target, "old");
    std::filesystem::create_directory(linkDir.File("sub"));
    std::filesystem::create_symlink(target, linkDir.File("absolute"));
    // A relative link resolves from its own folder, and a chain is followed to its end.
    std::filesystem::create_symlink("../absolute", linkDir.File("sub/relative"));
    struct Case {
        std::string Link;
        std::string Bytes;
    };
    const Case cases[] = {{linkDir.File("absolute"), "one"}, {linkDir.File("sub/relative"), "two"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Link);
        ASSERT_FALSE(WriteFileAtomically(c.Link, c.Bytes));
        EXPECT_TRUE(IsLink(c.Link));
        EXPECT_EQ(test::ReadAll(target), c.Bytes);
    }
    // No temporary file is left in either folder, and neither link has been replaced by a regular
    // file.
    EXPECT_EQ(targetDir.Names(), std::vector<std::string>{"real.ZEQ"});
    EXPECT_EQ(linkDir.Names(), (std::vector<std::string>{"absolute", "sub"}));

    // A dangling link creates the file it names.
    std::filesystem::create_symlink(targetDir.File("new.txt"), linkDir.File("dangling"));
    ASSERT_FALSE(WriteFileAtomically(linkDir.File("dangling"), "created"));
    EXPECT_TRUE(IsLink(linkDir.File("dangling")));
    EXPECT_EQ(test::ReadAll(targetDir.File("new.txt")), "created");

    // A loop of links is reported, not followed forever.
    std::filesystem::create_symlink("loop", linkDir.File("loop"));
    const auto error = WriteFileAtomically(linkDir.File("loop"), "x");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Number, ELOOP);
}

// Only root may chown a file to another user, so other users skip this case.
TEST(FileIo, ReplacementKeepsTheOwnerWherePossible) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file away";
    test::TempDir dir;
    const std::string target = dir.File("t");
    test::WriteAll(target, "previous");
    ASSERT_EQ(::chown(target.c_str(), kNobody, kNobody), 0);
    ASSERT_FALSE(WriteFileAtomically(target, "new"));
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, kNobody);
    EXPECT_EQ(info.st_gid, kNobody);
    EXPECT_EQ(test::ReadAll(target), "new");
}

TEST(FileIo, FileInAFolderThatRefusesNewFilesIsWrittenInPlace) {
    struct Case {
        const char* Name;
        mode_t FolderMode;
        bool RootOnly;  // the file must belong to someone else
    };
    // A folder nobody else may write to; a shared folder where only the owner of a file
    // may replace it.
    const Case cases[] = {{"read-only folder", 0555, false}, {"sticky folder", 01777, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.RootOnly && ::geteuid() != 0)
            continue;
        test::TempDir dir;
        const std::string target = dir.File("t");
        test::WriteAll(target, std::string(100, 'o'));
        ASSERT_EQ(::chmod(target.c_str(), 0666), 0);
        ASSERT_EQ(::chmod(dir.Path().c_str(), c.FolderMode), 0);
        const int number =
            ErrorNumberUnprivileged([&] { return WriteFileAtomically(target, "new"); });
        EXPECT_EQ(number, 0);
        EXPECT_EQ(test::ReadAll(target), "new");
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"t"});

        // An abandoned write leaves the file as it was.
        EXPECT_EQ(ErrorNumberUnprivileged([&]() -> std::optional<FileError> {
                      AtomicFileWriter writer(target);
                      if (auto error = writer.Open())
                          return error;
                      return writer.Write("half");
                  }),
                  0);
        EXPECT_EQ(test::ReadAll(target), "new");
    }
}

TEST(FileIo, SpecialFilesAreWrittenDirectlyOrRefused) {
    test::TempDir dir;
    const std::string fifo = dir.File("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);

    // No reader: refused at once instead of waiting for one.
    const auto started = std::chrono::steady_clock::now();
    const auto refused = WriteFileAtomically(fifo, "lost");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
    ASSERT_TRUE(refused);
    // ENXIO is what a non-blocking open for writing gives on a pipe with no reader.
    EXPECT_EQ(refused->Number, ENXIO);

    // With a reader the bytes go down the pipe.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_FALSE(WriteFileAtomically(fifo, "through the pipe"));
    char buffer[64] = {};
    // The message is 16 bytes long, so one read receives all of it.
    EXPECT_EQ(::read(reader, buffer, sizeof buffer), 16);
    EXPECT_EQ(std::string(buffer), "through the pipe");
    ::close(reader);
    struct stat info {};
    ASSERT_EQ(::stat(fifo.c_str(), &info), 0);
    // The pipe itself must survive, not be replaced by a regular file.
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"pipe"});

    // A character device is written to, through a link as well; the link stays.
    std::filesystem::create_symlink("/dev/null", dir.File("null"));
    EXPECT_FALSE(WriteFileAtomically(dir.File("null"), "discarded"));
    EXPECT_TRUE(IsLink(dir.File("null")));
    // /dev/full refuses every write with ENOSPC, which must be reported.
    const auto full = WriteFileAtomically("/dev/full", "x");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->Number, ENOSPC);
    ASSERT_EQ(::stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

TEST(FileIo, LongestLegalFileNameCanBeWritten) {
    test::TempDir dir;
    // 255 bytes is the usual limit for one name on Linux file systems, so these names leave little
    // or no room to lengthen them for a temporary file beside the target.
    for (const std::size_t length : {249u, 254u, 255u}) {
        const std::string name(length, 'n');
        ASSERT_FALSE(WriteFileAtomically(dir.File(name), "x")) << length;
        EXPECT_EQ(test::ReadAll(dir.File(name)), "x");
    }
}

}  // namespace
}  // namespace zeka

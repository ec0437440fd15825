#include "core/fileio.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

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

TEST(FileIo, ReadsWholeFileOrUpToTheLimit) {
    test::TempDir dir;
    test::WriteAll(dir.File("f"), "0123456789");
    std::string bytes = "old";
    EXPECT_FALSE(ReadFileBytes(dir.File("f"), 100, bytes));
    EXPECT_EQ(bytes, "0123456789");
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
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";
    test::TempDir dir;
    const std::string target = dir.File("t");
    test::WriteAll(target, "previous");
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0555), 0);
    const auto error = WriteFileAtomically(target, "new");
    ::chmod(dir.Path().c_str(), 0755);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Number, EACCES);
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

}  // namespace
}  // namespace zeka

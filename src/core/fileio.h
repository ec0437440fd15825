// Whole-file reading and the one safe way this program writes a file: into a
// temporary file beside the target, flushed, then renamed into place.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zeka {

// A failed file operation: the platform's error number (errno) and its description.
struct FileError {
    int Number = 0;
    std::string Description;
};

// The description of the failure for an empty file name, which the C library would only
// call "No such file or directory" (the number stays ENOENT).
inline constexpr char kEmptyFileNameDescription[] = "ファイル名が指定されていません";

// Reads at most `maxBytes` bytes of `path` into `bytes` (a longer file is read only up
// to that size). Returns the failure, or nothing on success.
std::optional<FileError> ReadFileBytes(const std::string& path, std::size_t maxBytes,
                                       std::string& bytes);

// A file written under a temporary name beside `path` and renamed into place by Commit.
// If Commit is not reached (or fails) the temporary file is removed and the previous
// file at `path`, if any, is left as it was.
class AtomicFileWriter {
  public:
    explicit AtomicFileWriter(std::string path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Creates the temporary file. Must succeed before Write.
    std::optional<FileError> Open();
    std::optional<FileError> Write(std::string_view bytes);
    // Flushes to disk and renames the temporary file to the target.
    std::optional<FileError> Commit();
    // Removes the temporary file without touching the target.
    void Abort();

  private:
    std::string path_;
    std::string tempPath_;
    int fd_ = -1;
};

// Open, Write and Commit in one call.
std::optional<FileError> WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace zeka

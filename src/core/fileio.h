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
// to that size). Returns the failure, or nothing on success. Only a regular file is
// read: a folder, named pipe, socket or device is refused at once, without waiting for
// anyone to write to it.
std::optional<FileError> ReadFileBytes(const std::string& path, std::size_t maxBytes,
                                       std::string& bytes);

// A file written under a short temporary name in the target's folder and renamed into
// place by Commit. If Commit is not reached (or fails) the temporary file is removed and
// the previous file, if any, is left as it was.
//
// - A symbolic link is followed (also a dangling one): the file it points to gets the
//   bytes and the link stays a link.
// - The replacement keeps the owner (where the process may set it) and the permission
//   bits of the file it replaces; a file the process may not write is refused.
// - An existing file in a folder where no new file can be made or renamed (a shared
//   folder) is written in place instead, as a last resort.
// - A named pipe or a character device (/dev/null, /dev/stdout on a terminal or pipe)
//   is written directly and never replaced by a regular file; a socket or a block
//   device is refused. A regular file reached through /dev/stdout or /dev/fd/N is
//   added to, as the program that opened it for this one would expect.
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
    enum class Mode {
        Replace,  // temporary file renamed over the target
        InPlace,  // the target itself, rewritten at Commit from `pending_`
        Direct,   // a pipe or device, written as the bytes come
    };
    std::optional<FileError> OpenDirect(int flags);
    std::optional<FileError> OpenInPlace();
    std::optional<FileError> CommitInPlace();

    std::string path_;
    std::string target_;  // path_ with symbolic links followed
    std::string tempPath_;
    std::string pending_;
    Mode mode_ = Mode::Replace;
    int fd_ = -1;
};

// Open, Write and Commit in one call.
std::optional<FileError> WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace zeka

#include "core/fileio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace zeka {
namespace {

// The most symbolic links followed from one path, as the kernel allows.
constexpr int kMaxLinkHops = 40;
// Short enough that a target name of the longest legal length can still be written.
constexpr char kTempName[] = ".zeka-XXXXXX";

FileError ErrorFromErrno(int number) {
    return FileError{number, std::strerror(number)};
}

// A file that is neither a regular file nor a folder.
FileError SpecialFileError(mode_t mode, bool writing) {
    const char* kind = S_ISFIFO(mode) ? "名前付きパイプ" : S_ISSOCK(mode) ? "ソケット" : "デバイス";
    return FileError{EINVAL,
                     std::string(kind) + (writing ? "には書き込めません" : "は読み込めません")};
}

std::optional<FileError> CheckReadable(mode_t mode) {
    if (S_ISDIR(mode))
        return ErrorFromErrno(EISDIR);
    if (!S_ISREG(mode))
        return SpecialFileError(mode, false);
    return std::nullopt;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// `path` with its symbolic links followed for as long as the last part is one. A link
// whose target does not exist gives that target. `kernelLink` tells whether a link on
// the way is one of the kernel's links to an open file (/dev/stdout, /dev/fd/N), whose
// text is not a path to write beside.
std::optional<FileError> FollowLinks(const std::string& path, std::string& target,
                                     bool& kernelLink) {
    target = path;
    kernelLink = false;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return std::nullopt;
        if (target.starts_with("/proc/")) {
            kernelLink = true;
            return std::nullopt;
        }
        std::vector<char> buffer(static_cast<std::size_t>(std::max<off_t>(info.st_size, 255)) + 1);
        const ssize_t length = ::readlink(target.c_str(), buffer.data(), buffer.size());
        if (length < 0)
            return ErrorFromErrno(errno);
        const std::string next(buffer.data(), static_cast<std::size_t>(length));
        target = next.starts_with('/') ? next : FolderOf(target) + "/" + next;
    }
    return ErrorFromErrno(ELOOP);
}

std::optional<FileError> WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t done = ::write(fd, bytes.data(), bytes.size());
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return ErrorFromErrno(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
    return std::nullopt;
}

// Errors of making or renaming a file in a folder that an existing file there may
// still get round by being written in place.
bool FolderRefused(int number) {
    return number == EACCES || number == EPERM || number == EROFS || number == EBUSY;
}

FileError EmptyFileName() {
    return FileError{ENOENT, kEmptyFileNameDescription};
}

}  // namespace

std::optional<FileError> ReadFileBytes(const std::string& path, std::size_t maxBytes,
                                       std::string& bytes) {
    if (path.empty())
        return EmptyFileName();
    // Look before opening: opening a device can have effects of its own.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        if (auto error = CheckReadable(info.st_mode))
            return error;
    }
    // Without O_NONBLOCK, opening a named pipe waits for a writer; the check after
    // opening also covers a file swapped in between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return ErrorFromErrno(errno);
    const std::optional<FileError> refused =
        ::fstat(fd, &info) != 0 ? ErrorFromErrno(errno) : CheckReadable(info.st_mode);
    if (refused) {
        ::close(fd);
        return refused;
    }
    std::string data;
    std::vector<char> buffer(64 * 1024);
    while (data.size() < maxBytes) {
        const std::size_t want = std::min(buffer.size(), maxBytes - data.size());
        const ssize_t got = ::read(fd, buffer.data(), want);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int number = errno;
            ::close(fd);
            return ErrorFromErrno(number);
        }
        if (got == 0)
            break;
        data.append(buffer.data(), static_cast<std::size_t>(got));
    }
    ::close(fd);
    bytes = std::move(data);
    return std::nullopt;
}

AtomicFileWriter::AtomicFileWriter(std::string path) : path_(std::move(path)) {}

AtomicFileWriter::~AtomicFileWriter() {
    Abort();
}

std::optional<FileError> AtomicFileWriter::Open() {
    Abort();
    if (path_.empty())
        return EmptyFileName();
    mode_ = Mode::Replace;
    struct stat existing {};
    if (::stat(path_.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode))
            return ErrorFromErrno(EISDIR);
        if (!S_ISREG(existing.st_mode)) {
            if (!S_ISFIFO(existing.st_mode) && !S_ISCHR(existing.st_mode))
                return SpecialFileError(existing.st_mode, true);
            return OpenDirect(0);
        }
    }
    bool kernelLink = false;
    if (auto error = FollowLinks(path_, target_, kernelLink))
        return error;
    // A file that another program opened for this one (standard output sent to a file)
    // is added to as that program would, not replaced behind its back.
    if (kernelLink)
        return OpenDirect(O_APPEND);
    // A file that may not be written keeps its protection: replacing it by a rename
    // would get round it.
    const bool exists = ::stat(target_.c_str(), &existing) == 0;
    if (exists && ::access(target_.c_str(), W_OK) != 0)
        return ErrorFromErrno(errno);

    tempPath_ = FolderOf(target_) + "/" + kTempName;
    std::vector<char> pattern(tempPath_.begin(), tempPath_.end());
    pattern.push_back('\0');
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) {
        const int number = errno;
        tempPath_.clear();
        if (exists && FolderRefused(number))
            return OpenInPlace();
        return ErrorFromErrno(number);
    }
    tempPath_.assign(pattern.data());
    // mkostemp creates the file readable by the owner only: give it the owner and mode of
    // the file it replaces, or the usual mode of a new file. The owner is kept only where
    // the process may give it away; the mode is set after it, as a change of owner can
    // clear the set-id bits.
    if (exists) {
        struct stat made {};
        if (::fstat(fd_, &made) == 0 &&
            (made.st_uid != existing.st_uid || made.st_gid != existing.st_gid)) {
            [[maybe_unused]] const int ignored = ::fchown(fd_, existing.st_uid, existing.st_gid);
        }
        ::fchmod(fd_, existing.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd_, 0666 & ~mask);
    }
    return std::nullopt;
}

std::optional<FileError> AtomicFileWriter::OpenDirect(int flags) {
    // A pipe without a reader is refused at once rather than waited for.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | flags);
    if (fd_ < 0)
        return ErrorFromErrno(errno);
    const int status = ::fcntl(fd_, F_GETFL);
    if (status >= 0)
        ::fcntl(fd_, F_SETFL, status & ~O_NONBLOCK);
    mode_ = Mode::Direct;
    return std::nullopt;
}

std::optional<FileError> AtomicFileWriter::OpenInPlace() {
    // Opened now so that a refusal comes before anything is produced; nothing is
    // written into it before Commit, so an abandoned write leaves it as it was.
    fd_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0)
        return ErrorFromErrno(errno);
    mode_ = Mode::InPlace;
    return std::nullopt;
}

std::optional<FileError> AtomicFileWriter::Write(std::string_view bytes) {
    if (fd_ < 0)
        return ErrorFromErrno(EBADF);
    if (mode_ == Mode::InPlace) {
        pending_.append(bytes);
        return std::nullopt;
    }
    return WriteAll(fd_, bytes);
}

std::optional<FileError> AtomicFileWriter::CommitInPlace() {
    std::optional<FileError> error = WriteAll(fd_, pending_);
    if (!error && ::ftruncate(fd_, static_cast<off_t>(pending_.size())) != 0)
        error = ErrorFromErrno(errno);
    if (!error && ::fsync(fd_) != 0)
        error = ErrorFromErrno(errno);
    const int closed = ::close(fd_);
    fd_ = -1;
    if (!error && closed != 0)
        error = ErrorFromErrno(errno);
    pending_.clear();
    return error;
}

std::optional<FileError> AtomicFileWriter::Commit() {
    if (fd_ < 0)
        return ErrorFromErrno(EBADF);
    if (mode_ == Mode::InPlace)
        return CommitInPlace();
    if (mode_ == Mode::Direct) {
        const int closed = ::close(fd_);
        fd_ = -1;
        return closed == 0 ? std::nullopt : std::optional(ErrorFromErrno(errno));
    }
    if (::fsync(fd_) != 0) {
        const int number = errno;
        Abort();
        return ErrorFromErrno(number);
    }
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) {
        const int number = errno;
        Abort();
        return ErrorFromErrno(number);
    }
    if (::rename(tempPath_.c_str(), target_.c_str()) != 0) {
        const int number = errno;
        // A folder that lets a file be made but not replaced (sticky, or the target is
        // mounted on its own): the bytes written go into the target itself.
        std::string written;
        if (FolderRefused(number) &&
            !ReadFileBytes(tempPath_, std::numeric_limits<std::size_t>::max(), written) &&
            !OpenInPlace()) {
            ::unlink(tempPath_.c_str());
            tempPath_.clear();
            pending_ = std::move(written);
            return CommitInPlace();
        }
        Abort();
        return ErrorFromErrno(number);
    }
    tempPath_.clear();
    return std::nullopt;
}

void AtomicFileWriter::Abort() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!tempPath_.empty()) {
        ::unlink(tempPath_.c_str());
        tempPath_.clear();
    }
    pending_.clear();
}

std::optional<FileError> WriteFileAtomically(const std::string& path, std::string_view bytes) {
    AtomicFileWriter writer(path);
    if (auto error = writer.Open())
        return error;
    if (auto error = writer.Write(bytes))
        return error;
    return writer.Commit();
}

}  // namespace zeka

#include "core/fileio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace zeka {
namespace {

FileError ErrorFromErrno(int number) {
    return FileError{number, std::strerror(number)};
}

FileError EmptyFileName() {
    return FileError{ENOENT, kEmptyFileNameDescription};
}

}  // namespace

std::optional<FileError> ReadFileBytes(const std::string& path, std::size_t maxBytes,
                                       std::string& bytes) {
    if (path.empty())
        return EmptyFileName();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return ErrorFromErrno(errno);
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        return ErrorFromErrno(EISDIR);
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
    // A file that may not be written keeps its protection: replacing it by a rename
    // would get round it.
    struct stat existing {};
    const bool exists = ::stat(path_.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return ErrorFromErrno(EISDIR);
    if (exists && ::access(path_.c_str(), W_OK) != 0)
        return ErrorFromErrno(errno);
    tempPath_ = path_ + ".XXXXXX";
    std::vector<char> pattern(tempPath_.begin(), tempPath_.end());
    pattern.push_back('\0');
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) {
        const int number = errno;
        tempPath_.clear();
        return ErrorFromErrno(number);
    }
    tempPath_.assign(pattern.data());
    // mkostemp creates the file readable by the owner only: give it the mode of the file
    // it replaces, or the usual mode of a new file.
    if (exists) {
        ::fchmod(fd_, existing.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd_, 0666 & ~mask);
    }
    return std::nullopt;
}

std::optional<FileError> AtomicFileWriter::Write(std::string_view bytes) {
    if (fd_ < 0)
        return ErrorFromErrno(EBADF);
    while (!bytes.empty()) {
        const ssize_t done = ::write(fd_, bytes.data(), bytes.size());
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return ErrorFromErrno(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
    return std::nullopt;
}

std::optional<FileError> AtomicFileWriter::Commit() {
    if (fd_ < 0)
        return ErrorFromErrno(EBADF);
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
    if (::rename(tempPath_.c_str(), path_.c_str()) != 0) {
        const int number = errno;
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

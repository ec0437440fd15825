// Files and folders for the tests: a scratch folder that cleans up after itself and
// whole-file reads and writes.
#pragma once

#include <cstddef>
#include <string>
#include <thread>
#include <vector>

namespace zeka::test {

// A fresh empty folder under the system's temporary folder, removed with everything in it
// by the destructor (folders a test made read-only included).
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    std::vector<std::string> Names() const;  // the entries in the folder, sorted

  private:
    std::string path_;
};

// The whole file as bytes; empty when it cannot be read.
std::string ReadAll(const std::string& path);
// Replaces the file with `bytes` (a plain write: tests use it to set up inputs).
void WriteAll(const std::string& path, const std::string& bytes);

// A named pipe whose reader goes away before the writer is done: the pipe holds one page,
// and once the first bytes arrive the reader takes a few of them and closes its end. A
// writer of more than a page cannot have finished by then, so it meets a pipe without a
// reader (EPIPE, and SIGPIPE unless that is ignored). The reading end is open from the
// start, so that a writer that refuses a pipe without a reader opens it.
class EarlyClosingPipe {
  public:
    explicit EarlyClosingPipe(std::string path);  // makes the pipe
    ~EarlyClosingPipe();
    EarlyClosingPipe(const EarlyClosingPipe&) = delete;
    EarlyClosingPipe& operator=(const EarlyClosingPipe&) = delete;
    const std::string& Path() const { return path_; }
    // Waits until the reader has gone; the bytes it took, or -1 when nothing was written
    // within ten seconds.
    long Finish();

  private:
    std::string path_;
    int reader_ = -1;
    long taken_ = -1;
    std::thread thread_;
};

}  // namespace zeka::test

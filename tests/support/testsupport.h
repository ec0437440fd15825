// Files and folders for the tests: a scratch folder that cleans up after itself and
// whole-file reads and writes.
#pragma once

#include <string>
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

}  // namespace zeka::test

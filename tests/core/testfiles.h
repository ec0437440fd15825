// Small file helpers for the core tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace zeka::test {

// A fresh empty folder, removed with everything in it by the destructor.
class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

std::string ReadAll(const std::string& path);
void WriteAll(const std::string& path, const std::string& bytes);
bool Exists(const std::string& path);

// Bytes written out as numbers, for golden images.
std::string Bytes(std::initializer_list<int> values);

// The problem file that the blank set with the default rules gives, assembled from the
// byte tables of the format (not from the encoder).
std::string GoldenBlankProblemFile();

}  // namespace zeka::test

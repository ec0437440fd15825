// Runs zeka-cli as a child process and collects what it prints.
#pragma once

#include <string>
#include <vector>

namespace zeka::test {

struct CliResult {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

// Runs zeka-cli with `args` in `workingDirectory` (the current one when empty).
CliResult RunCli(const std::vector<std::string>& args, const std::string& workingDirectory = {});

// A fresh empty folder under the system's temporary folder, removed by the destructor.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::string ReadAll(const std::string& path);
void WriteAll(const std::string& path, const std::string& bytes);
// A file under tests/data.
std::string DataFile(const std::string& relative);

}  // namespace zeka::test

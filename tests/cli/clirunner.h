// Runs zeka-cli as a child process and collects what it prints.
#pragma once

#include <string>
#include <vector>

#include "testsupport.h"

namespace zeka::test {

struct CliResult {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

// Runs zeka-cli with `args` in `workingDirectory` (the current one when empty).
CliResult RunCli(const std::vector<std::string>& args, const std::string& workingDirectory = {});

// How a run differs from the usual one.
struct CliSetting {
    std::string StandardOutput;       // a file to send standard output to instead (Out stays empty)
    std::size_t FileSizeLimit = 0;    // bytes, as `ulimit -f`; 0: none
    bool OutputToClosedPipe = false;  // standard output a pipe whose reader has gone
};
CliResult RunCli(const std::vector<std::string>& args, const CliSetting& setting);

// A file under tests/data.
std::string DataFile(const std::string& relative);

}  // namespace zeka::test

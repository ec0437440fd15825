// Runs zeka-cli as a child process and collects what it prints.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "testsupport.h"

namespace zeka::test {

struct CliResult {
    int ExitCode = -1;     // -1 when a signal ended it
    int EndingSignal = 0;  // the signal that ended it, if one did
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
    std::size_t AddressSpaceLimit = 0;  // bytes, as `ulimit -v`; 0: none
    std::string StandardInput;          // what the program reads on standard input
    // Standard error on a terminal this many columns wide (Err: what the terminal got).
    int TerminalColumns = 0;
    // Sent to the program in turn: milliseconds after the start or the signal before,
    // and the signal's number.
    std::vector<std::pair<int, int>> Signals;
};
CliResult RunCli(const std::vector<std::string>& args, const CliSetting& setting);

// The lines of what a run printed, each ended by a line feed (a last one without is left
// out).
std::vector<std::string> Lines(const std::string& text);

// A file under tests/data.
std::string DataFile(const std::string& relative);

}  // namespace zeka::test

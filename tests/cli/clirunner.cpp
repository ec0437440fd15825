/*
 * Runs the built command-line program as a child process and returns its exit code, ending signal
 * and output. The chosen arguments, working directory, standard input, resource limits and timed
 * signals are applied, and a pseudo-terminal can stand in for standard error. Standard output and
 * error go to temporary files that are read back after waitpid. A pseudo-terminal's output is read
 * live instead. The two shorter overloads forward to the full one with a default CliSetting or an
 * empty working directory, and an empty directory means no chdir.
 */
#include "clirunner.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace zeka::test {
namespace {

// Reads until end of file; a read error ends the text there without any report.
std::string Slurp(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    return text;
}

}  // namespace

// Declared first so that the two shorter overloads can forward to it.
CliResult RunCli(const std::vector<std::string>& args, const std::string& workingDirectory,
                 const CliSetting& setting);

CliResult RunCli(const std::vector<std::string>& args, const std::string& workingDirectory) {
    return RunCli(args, workingDirectory, CliSetting{});
}

CliResult RunCli(const std::vector<std::string>& args, const CliSetting& setting) {
    return RunCli(args, std::string(), setting);
}

CliResult RunCli(const std::vector<std::string>& args, const std::string& workingDirectory,
                 const CliSetting& setting) {
    // mkstemp rewrites the X's in place, so the templates must be writable arrays.
    char outName[] = "/tmp/zeka-cli-out.XXXXXX";
    char errName[] = "/tmp/zeka-cli-err.XXXXXX";
    char inName[] = "/tmp/zeka-cli-in.XXXXXX";
    const int outFd = ::mkstemp(outName);
    const int errFd = ::mkstemp(errName);
    const int inFd = ::mkstemp(inName);
    if (outFd < 0 || errFd < 0 || inFd < 0)
        throw std::runtime_error("mkstemp failed");
    ::unlink(inName);
    // Rewinds after writing: the child shares this file offset through dup2, so it reads from the
    // start.
    if (::write(inFd, setting.StandardInput.data(), setting.StandardInput.size()) !=
            static_cast<ssize_t>(setting.StandardInput.size()) ||
        ::lseek(inFd, 0, SEEK_SET) != 0)
        throw std::runtime_error("cannot write standard input");
    int terminal = -1;
    int terminalSide = -1;
    // A positive column count gives standard error a 24-row pseudo-terminal of that width, so the
    // program sees a terminal there.
    if (setting.TerminalColumns > 0) {
        winsize size{};
        size.ws_row = 24;
        size.ws_col = static_cast<unsigned short>(setting.TerminalColumns);
        if (::openpty(&terminal, &terminalSide, nullptr, nullptr, &size) != 0)
            throw std::runtime_error("openpty failed");
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(inFd, 0);
        ::dup2(outFd, 1);
        ::dup2(terminalSide >= 0 ? terminalSide : errFd, 2);
        // A limit of 0 means no limit; a failure to set one ends the child with code 127 before
        // exec.
        if (setting.AddressSpaceLimit != 0) {
            const rlimit limit{setting.AddressSpaceLimit, setting.AddressSpaceLimit};
            if (::setrlimit(RLIMIT_AS, &limit) != 0)
                ::_exit(127);
        }
        if (!setting.StandardOutput.empty()) {
            // Opened without truncation, so an existing file is overwritten only as far as the new
            // output reaches.
            const int redirected = ::open(setting.StandardOutput.c_str(), O_WRONLY | O_CREAT, 0644);
            if (redirected < 0 || ::dup2(redirected, 1) < 0)
                ::_exit(127);
        }
        int ends[2];
        // With the read end closed before exec, every write to standard output meets a pipe with
        // no reader.
        if (setting.OutputToClosedPipe &&
            (::pipe(ends) != 0 || ::close(ends[0]) != 0 || ::dup2(ends[1], 1) < 0))
            ::_exit(127);
        // As the program would find it when started from a shell.
        ::signal(SIGXFSZ, SIG_DFL);
        ::signal(SIGPIPE, SIG_DFL);
        if (setting.FileSizeLimit != 0) {
            const rlimit limit{setting.FileSizeLimit, setting.FileSizeLimit};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(127);
        }
        if (!workingDirectory.empty() && ::chdir(workingDirectory.c_str()) != 0)
            ::_exit(127);
        // execv wants non-const char pointers, so the arguments are copied and their buffers
        // passed.
        std::vector<char*> argv;
        std::string program = ZEKA_CLI_PATH;
        argv.push_back(program.data());
        std::vector<std::string> copies = args;
        for (std::string& arg : copies)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(inFd);
    // The parent closes its copy of the child's side, so reading the terminal ends when the child
    // exits.
    if (terminalSide >= 0)
        ::close(terminalSide);
    std::string terminalText;
    // Each signal waits its own delay after the previous one. For example, {100, SIGINT} then {50,
    // SIGTERM} sends SIGTERM about 150 ms after the start.
    for (const auto& [afterMs, number] : setting.Signals) {
        ::usleep(static_cast<useconds_t>(afterMs) * 1000);
        ::kill(pid, number);
    }
    if (terminal >= 0) {
        // Read as it comes, so that a full terminal never holds the program up; the end
        // of the program reads as an error (EIO).
        char buffer[4096];
        ssize_t got;
        while ((got = ::read(terminal, buffer, sizeof buffer)) > 0)
            terminalText.append(buffer, static_cast<std::size_t>(got));
        ::close(terminal);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    CliResult result;
    // An exit code of -1 means the child did not exit normally; EndingSignal then says which
    // signal ended it.
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.EndingSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    ::lseek(outFd, 0, SEEK_SET);
    ::lseek(errFd, 0, SEEK_SET);
    result.Out = Slurp(outFd);
    // With a pseudo-terminal, standard error is what was read from it, and the error file stays
    // empty.
    result.Err = terminal >= 0 ? terminalText : Slurp(errFd);
    ::close(outFd);
    ::close(errFd);
    ::unlink(outName);
    ::unlink(errName);
    return result;
}

std::string DataFile(const std::string& relative) {
    return std::string(ZEKA_TEST_DATA_DIR) + "/" + relative;
}

// Only text ended by '\n' becomes a line: "a\nb" gives {"a"}, and "" gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         begin = end + 1, end = text.find('\n', begin))
        lines.push_back(text.substr(begin, end - begin));
    return lines;
}

}  // namespace zeka::test

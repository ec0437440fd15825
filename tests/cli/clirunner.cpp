#include "clirunner.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace zeka::test {
namespace {

std::string Slurp(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    return text;
}

}  // namespace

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
    char outName[] = "/tmp/zeka-cli-out.XXXXXX";
    char errName[] = "/tmp/zeka-cli-err.XXXXXX";
    const int outFd = ::mkstemp(outName);
    const int errFd = ::mkstemp(errName);
    if (outFd < 0 || errFd < 0)
        throw std::runtime_error("mkstemp failed");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(outFd, 1);
        ::dup2(errFd, 2);
        if (!setting.StandardOutput.empty()) {
            const int redirected = ::open(setting.StandardOutput.c_str(), O_WRONLY | O_CREAT, 0644);
            if (redirected < 0 || ::dup2(redirected, 1) < 0)
                ::_exit(127);
        }
        int ends[2];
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
    int status = 0;
    ::waitpid(pid, &status, 0);
    CliResult result;
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ::lseek(outFd, 0, SEEK_SET);
    ::lseek(errFd, 0, SEEK_SET);
    result.Out = Slurp(outFd);
    result.Err = Slurp(errFd);
    ::close(outFd);
    ::close(errFd);
    ::unlink(outName);
    ::unlink(errName);
    return result;
}

std::string DataFile(const std::string& relative) {
    return std::string(ZEKA_TEST_DATA_DIR) + "/" + relative;
}

}  // namespace zeka::test

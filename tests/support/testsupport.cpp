/*
 * Provides scratch folders, whole-file reads and writes, and a FIFO whose reader quits early.
 * TempDir gets a unique folder from mkdtemp; its destructor adds owner permissions to everything
 * under the folder, then removes it, ignoring errors so it never throws. EarlyClosingPipe opens
 * the read end at once and starts a thread that waits for bytes, reads some and closes. Finish
 * joins that thread, so taken_ is read only after the thread has set it.
 */
#include "testsupport.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zeka::test {

TempDir::TempDir() {
    // mkdtemp rewrites the trailing XXXXXX in place, so the pattern must sit in a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "zeka-test.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    namespace fs = std::filesystem;
    std::error_code ignored;
    // A test may have made a folder read-only; make everything writable again to remove it.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (const auto& entry : fs::recursive_directory_iterator(path_, ignored))
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

std::vector<std::string> TempDir::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A file that cannot be opened is silently left unwritten; nothing reports it.
void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

EarlyClosingPipe::EarlyClosingPipe(std::string path) : path_(std::move(path)) {
    constexpr int kPage = 4096;
    if (::mkfifo(path_.c_str(), 0644) != 0)
        throw std::runtime_error("mkfifo failed");
    // O_NONBLOCK lets this open return before any writer has opened the FIFO.
    reader_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // F_SETPIPE_SZ returns the size actually granted; anything other than exactly one page is
    // refused.
    if (reader_ < 0 || ::fcntl(reader_, F_SETPIPE_SZ, kPage) != kPage)
        throw std::runtime_error("cannot open the pipe with a one-page buffer");
    thread_ = std::thread([this] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int waiting = 0;
        // Polls every millisecond; a failed FIONREAD counts as nothing waiting. A timeout leaves
        // taken_ at -1.
        while ((::ioctl(reader_, FIONREAD, &waiting) != 0 || waiting == 0) &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (waiting > 0) {
            char bytes[100];
            taken_ = static_cast<long>(::read(reader_, bytes, sizeof bytes));
        }
        ::close(reader_);
    });
}

EarlyClosingPipe::~EarlyClosingPipe() {
    Finish();
}

// A second call finds the thread already joined and returns the same count.
long EarlyClosingPipe::Finish() {
    if (thread_.joinable())
        thread_.join();
    return taken_;
}

}  // namespace zeka::test

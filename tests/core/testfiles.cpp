/*
 * Provides helpers for the core tests: a scratch folder tied to one scope, binary whole-file reads
 * and writes, a builder that turns numbers into bytes, and a golden problem file assembled with
 * that builder. ScratchDir makes its folder in the constructor and deletes it, with everything
 * inside, in the destructor.
 */
#include "testfiles.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zeka::test {

ScratchDir::ScratchDir() {
    // mkdtemp fills in the six X characters in place, so the pattern must be a writable
    // std::string passed through data(), and path_ is taken from it afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "zeka-core.XXXXXX").string();
    // A null result means no folder was created, so the constructor throws rather than hand out a
    // path that does not exist.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    // Every filesystem call below takes this error_code, so the destructor never throws and any
    // failure is dropped.
    std::error_code ignored;
    // A test may have made a folder read-only; make it writable again to remove it.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    // Each entry gets its permissions before the iterator's next step descends into it, so a
    // read-only subfolder can be listed in time; remove_all also needs write access on every
    // parent.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadAll(const std::string& path) {
    // If the file cannot be opened, nothing is extracted and the result is an empty string, not an
    // error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const std::string& path, const std::string& bytes) {
    // trunc discards any earlier contents; a failed write is not reported.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool Exists(const std::string& path) {
    return std::filesystem::exists(path);
}

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    // Each value is narrowed to one char, so 255 becomes the byte 0xFF; values are meant to lie in
    // 0..255.
    for (int value : values)
        bytes.push_back(static_cast<char>(value));
    return bytes;
}

std::string GoldenBlankProblemFile() {
    // Header: "ZEK", 26, rule bytes 16 0x70 0x01, nine zero bytes.
    std::string file = Bytes({'Z', 'E', 'K', 0x1A, 16, 0x70, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // One record is 12 + 16 + 4 + 12 × 4 + 48 = 128 bytes, so the file is 16 + 100 × 128 = 12816
    // bytes.
    std::string record = Bytes({6, 0, 0, 0x1F, 255, 255, 0, 0, 0, 0, 0, 0});
    record += std::string(16, '\x66');          // sixteen pairs of two "?"
    record += Bytes({0xE0, 0x00, 0x00, 0x0E});  // row 2: outer walls
    for (int row = 3; row <= 14; ++row)
        record += Bytes({0xF0, 0x00, 0x00, 0x0F});
    record += std::string(48, '\0');  // hint
    for (int problem = 1; problem <= 100; ++problem)
        file += record;
    return file;
}

}  // namespace zeka::test

#include "goldenfiles.h"

namespace zeka::test {

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int value : values)
        bytes.push_back(static_cast<char>(value));
    return bytes;
}

std::size_t Record(int problem) {
    return 16 + static_cast<std::size_t>(problem - 1) * 128;
}

std::string GoldenBlankProblemFile() {
    // Header: "ZEK", 26, rule bytes 16 0x70 0x01, nine zero bytes.
    std::string file = Bytes({'Z', 'E', 'K', 0x1A, 16, 0x70, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0});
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

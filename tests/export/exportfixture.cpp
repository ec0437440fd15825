#include "exportfixture.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/sjis.h"

namespace zeka::test {
namespace {

CellCode CodeOf(char symbol) {
    switch (symbol) {
        case '.':
            return Cell::Blank;
        case 'R':
            return Cell::Red;
        case 'B':
            return Cell::Blue;
        case 'Y':
            return Cell::Yellow;
        case 'G':
            return Cell::Green;
        case 'P':
            return Cell::Purple;
        case '?':
            return Cell::Random;
        case 'o':
            return Cell::Garbage;
        case 'h':
            return Cell::Hard;
        case 'i':
            return Cell::Iron;
        case '#':
            return Cell::WallInner;
        case '!':
            return 99;
    }
    throw std::invalid_argument(std::string("unknown field symbol ") + symbol);
}

}  // namespace

ProblemSet StartUpSet() {
    ProblemSet set;
    InitProblemSet(set);
    return set;
}

void DrawField(Problem& problem, std::initializer_list<std::string_view> rows) {
    int rowNumber = static_cast<int>(rows.size());
    for (std::string_view line : rows) {
        for (int column = kFirstPlayColumn; column <= kLastPlayColumn; ++column) {
            problem.Field[static_cast<std::size_t>(FieldIndex(kFloorRow - rowNumber, column))] =
                CodeOf(line.at(static_cast<std::size_t>(column - 1)));
        }
        --rowNumber;
    }
}

void SetNext(Problem& problem, std::string_view upper, std::string_view lower) {
    for (std::size_t pair = 0; pair < upper.size(); ++pair) {
        problem.Next[pair] = CodeOf(upper[pair]);
        problem.Next[pair + kNextPairs] = CodeOf(lower[pair]);
    }
}

void SetHint(Problem& problem, std::string_view text) {
    const std::string bytes = ToShiftJis(text);
    problem.Hint.fill(0);
    std::copy_n(bytes.begin(), std::min(bytes.size(), problem.Hint.size()), problem.Hint.begin());
}

std::string Sjis(std::string_view utf8) {
    return ToShiftJis(utf8);
}

std::vector<std::string> Lines(const std::string& sjisBytes) {
    const std::string text = FromShiftJis(sjisBytes);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "last line without CR LF: " << text.substr(start);
            break;
        }
        std::string line = text.substr(start, end - start);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "stray line break: " << line;
        lines.push_back(std::move(line));
        start = end + 2;
    }
    return lines;
}

std::string Repeat(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zeka-export.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> ScratchDir::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace zeka::test

// Small fixtures shared by the export tests: a problem drawn as an ASCII picture,
// Shift-JIS helpers and a scratch folder.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/model.h"

namespace zeka::test {

// A set in its start-up state: every slot holds the blank problem.
ProblemSet StartUpSet();

// Writes a field picture into `problem`: one line per row, top line first, the last line
// being row 1 (so 15 lines reach row 15). Six characters per line for columns 1..6:
// '.' blank, R B Y G P colours, 'o' garbage, 'h' hard, 'i' iron, '#' inner wall,
// '!' code 99 (as only a damaged file could hold).
void DrawField(Problem& problem, std::initializer_list<std::string_view> rows);

// Next pairs from two strings of the same letters (upper and lower blobs), '?' = Random.
void SetNext(Problem& problem, std::string_view upper, std::string_view lower);

// The hint bytes of a UTF-8 text.
void SetHint(Problem& problem, std::string_view text);

std::string Sjis(std::string_view utf8);
// Shift-JIS bytes with CR LF line ends to UTF-8 lines; fails the test on a bare LF or
// a last line without its CR LF.
std::vector<std::string> Lines(const std::string& sjisBytes);
std::string Repeat(std::string_view text, int times);

class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    std::vector<std::string> Names() const;  // the files in the folder, sorted

  private:
    std::filesystem::path path_;
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

}  // namespace zeka::test

// Small fixtures shared by the export tests: the sample set both writers export,
// Shift-JIS helpers; pictures and folders come from fieldpicture.h and testsupport.h.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/model.h"
#include "fieldpicture.h"
#include "testsupport.h"

namespace zeka::test {

// A set in its start-up state: every slot holds the blank problem.
ProblemSet StartUpSet();

// The start-up set with problem 2 filled in: " 5連鎖すべし", best 3, limit 3, a hint,
// three listed pairs, random red and blue, a few cells up to row 13 and two full rows
// above it that are never drawn.
ProblemSet SampleSet();

// Next pairs from two strings of the same letters (upper and lower blobs), '?' = Random.
void SetNext(Problem& problem, std::string_view upper, std::string_view lower);

// The hint bytes of a UTF-8 text.
void SetHint(Problem& problem, std::string_view text);

std::string Sjis(std::string_view utf8);
// Shift-JIS bytes with CR LF line ends to UTF-8 lines; fails the test on a bare LF or
// a last line without its CR LF.
std::vector<std::string> Lines(const std::string& sjisBytes);
std::string Repeat(std::string_view text, int times);

}  // namespace zeka::test

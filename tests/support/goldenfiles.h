// Golden file images for the tests, assembled from the byte tables of the formats
// (never from our own encoders).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

namespace zeka::test {

// Bytes written out as numbers, for golden images.
std::string Bytes(std::initializer_list<int> values);

// Offset of problem `problem`'s 128-byte record in a problem file.
std::size_t Record(int problem);

// The problem file that the blank set with the default rules gives.
std::string GoldenBlankProblemFile();

}  // namespace zeka::test

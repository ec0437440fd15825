// Golden bytes for the core tests; folders and files come from testsupport.h.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "testsupport.h"

namespace zeka::test {

// Bytes written out as numbers, for golden images.
std::string Bytes(std::initializer_list<int> values);

// The problem file that the blank set with the default rules gives, assembled from the
// byte tables of the format (not from the encoder).
std::string GoldenBlankProblemFile();

}  // namespace zeka::test

// How the hint input stores its answer into the 48 hint bytes of a problem.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/model.h"

namespace zeka {

using HintBytes = Array<std::uint8_t, kHintBytes>;

// The hint bytes after the user answered `answer` (UTF-8) to the hint input.
// An empty answer (also a cancelled input) leaves the bytes unchanged. Otherwise the
// answer is converted to Shift-JIS and cut after 48 bytes; a first byte of a double-byte
// character left alone at the cut is dropped like a blank. The bytes up to the last
// non-blank one are copied, followed by one zero byte unless the text fills all 48 bytes;
// the bytes after that zero byte keep their former values. An answer of blanks only
// empties the hint (byte 0 becomes 0).
HintBytes StoreHint(const HintBytes& former, std::string_view answer);

}  // namespace zeka

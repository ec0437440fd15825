// The rules of the moves dialog (best and limit counts) as plain functions.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zeka {

inline constexpr int kMinMoves = 1;
inline constexpr int kMaxMoves = 255;

// The number in a number box read on OK: EveryDigit of core/numbers.h, held at
// kNumberBoxCap. No digit at all gives nullopt.
inline constexpr int kNumberBoxCap = 99999;
std::optional<int> ReadNumberBox(std::string_view text);

// Brings a count into 1..255 (0 or less gives 1, 256 or more 255). Used on opening for
// the stored counts, on every text change for the scroll bar, and for the limit on OK.
std::int16_t ClampMoves(int value);

struct MovesCounts {
    std::int16_t Best = kMaxMoves;
    std::int16_t Limit = kMaxMoves;
    bool operator==(const MovesCounts&) const = default;
};

// What "OK" stores, from the texts of the two boxes. The limit is brought into 1..255;
// the best into 1..limit. An empty box keeps the problem's current count, brought into
// range as on opening (and the best is still kept within the limit).
MovesCounts ConfirmMoves(std::string_view bestText, std::string_view limitText,
                         const MovesCounts& current);

}  // namespace zeka

/*
 * Implements the moves dialog's number rules on top of EveryDigit and std::clamp.
 */
#include "core/moves.h"

#include <algorithm>

#include "core/numbers.h"

namespace zeka {

std::optional<int> ReadNumberBox(std::string_view text) {
    return EveryDigit(text, kNumberBoxCap);
}

std::int16_t ClampMoves(int value) {
    return static_cast<std::int16_t>(std::clamp(value, kMinMoves, kMaxMoves));
}

MovesCounts ConfirmMoves(std::string_view bestText, std::string_view limitText,
                         const MovesCounts& current) {
    // The limit is settled first so that it can cap the best; e.g. best "300" and limit "40" store
    // 40 and 40.
    const int limit = ClampMoves(ReadNumberBox(limitText).value_or(ClampMoves(current.Limit)));
    const int best = ClampMoves(ReadNumberBox(bestText).value_or(ClampMoves(current.Best)));
    return {.Best = static_cast<std::int16_t>(std::min(best, limit)),
            .Limit = static_cast<std::int16_t>(limit)};
}

}  // namespace zeka

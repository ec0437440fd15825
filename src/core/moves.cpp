#include "core/moves.h"

#include <algorithm>

namespace zeka {

std::optional<int> ReadNumberBox(std::string_view text) {
    std::optional<int> number;
    for (const char ch : text) {
        if (ch < '0' || ch > '9')
            continue;
        number = std::min(number.value_or(0) * 10 + (ch - '0'), kNumberBoxCap);
    }
    return number;
}

std::int16_t ClampMoves(int value) {
    return static_cast<std::int16_t>(std::clamp(value, kMinMoves, kMaxMoves));
}

MovesCounts ConfirmMoves(std::string_view bestText, std::string_view limitText,
                         const MovesCounts& current) {
    const int limit = ClampMoves(ReadNumberBox(limitText).value_or(ClampMoves(current.Limit)));
    const int best = ClampMoves(ReadNumberBox(bestText).value_or(ClampMoves(current.Best)));
    return {.Best = static_cast<std::int16_t>(std::min(best, limit)),
            .Limit = static_cast<std::int16_t>(limit)};
}

}  // namespace zeka

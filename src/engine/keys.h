// The keys the test run understands. The values are the virtual-key codes the key table
// is written in; a window maps its toolkit's keys onto them (anything else: Other).
#pragma once

#include <cstdint>

namespace zeka {

enum class PlayKey : std::int16_t {
    None = 0,  // HeldKey's "no key"; never passed to KeyDown
    Enter = 13,
    Escape = 27,
    Space = 32,
    Left = 37,
    Up = 38,  // no function in play
    Right = 39,
    Down = 40,
    X = 88,  // clockwise
    Z = 90,  // counter-clockwise
    Pad2 = 98,
    Pad4 = 100,
    Pad5 = 101,
    Pad6 = 102,
    Other = 255,  // any other key (shift keys included): captured, otherwise ignored
};

}  // namespace zeka

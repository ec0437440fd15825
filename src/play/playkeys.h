// The keys of the play window: Qt's key events translated into the virtual-key codes of
// the key table (PlayKey).
#pragma once

#include <Qt>

#include "engine/keys.h"

namespace zeka {

// The PlayKey of a key event. The numeric pad reports Qt::KeypadModifier: with NumLock
// off its 4, 6 and 2 arrive as the arrow keys (and count as such), with NumLock on as the
// digits (Pad4, Pad6, Pad2; Pad5 turns). Keypad Enter is Enter. Shift and the other
// modifiers do not change the key. Every other key is PlayKey::Other.
PlayKey PlayKeyFromQt(int key, Qt::KeyboardModifiers modifiers);

}  // namespace zeka

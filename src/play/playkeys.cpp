/*
 * Translates a Qt key code and its modifiers into a PlayKey: keypad digits first, then the named
 * keys, with Other for anything else.
 */
#include "play/playkeys.h"

namespace zeka {

PlayKey PlayKeyFromQt(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad check comes first so a pad digit becomes its Pad value. A main-row 4 carries no
    // KeypadModifier, falls to the second switch and gives Other.
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        switch (key) {
            case Qt::Key_2:
                return PlayKey::Pad2;
            case Qt::Key_4:
                return PlayKey::Pad4;
            case Qt::Key_5:
                return PlayKey::Pad5;
            case Qt::Key_6:
                return PlayKey::Pad6;
            default:
                break;  // the arrows and Enter of the pad are the same keys as elsewhere
        }
    }
    // Modifiers are not consulted here, so Shift+Left still gives Left.
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return PlayKey::Enter;
        case Qt::Key_Escape:
            return PlayKey::Escape;
        case Qt::Key_Space:
            return PlayKey::Space;
        case Qt::Key_Left:
            return PlayKey::Left;
        case Qt::Key_Up:
            return PlayKey::Up;
        case Qt::Key_Right:
            return PlayKey::Right;
        case Qt::Key_Down:
            return PlayKey::Down;
        case Qt::Key_X:
            return PlayKey::X;
        case Qt::Key_Z:
            return PlayKey::Z;
        default:
            return PlayKey::Other;
    }
}

}  // namespace zeka

/*
 * Turns Qt key and mouse data into the codes the editors use. VirtualKeyOf checks a fixed order:
 * the history keys first, then numeric-pad keys, then main-keyboard digits found by scan code,
 * then digits and letters by Qt key code, then a few named keys and the arrows. ButtonValueOf
 * reduces the held mouse buttons to three flags for ButtonValue.
 */
#include "editor/editinput.h"

#include <QKeyEvent>

#include "core/editkeys.h"

namespace zeka {

namespace {

// Any key other than the four arrows gives None; the numeric-pad branch relies on this to ignore
// pad keys that are not arrows.
int ArrowKey(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Left:
            return VirtualKey::Left;
        case Qt::Key_Up:
            return VirtualKey::Up;
        case Qt::Key_Right:
            return VirtualKey::Right;
        case Qt::Key_Down:
            return VirtualKey::Down;
        default:
            return VirtualKey::None;
    }
}

// XKB key codes of the top row's 1 and 0 (evdev KEY_1 = 2 and KEY_0 = 11, plus 8).
constexpr quint32 kScanCodeDigit1 = 10;
constexpr quint32 kScanCodeDigit0 = 19;

}  // namespace

// Scan codes 10..18 give 1..9, and 19 gives (19 - 10 + 1) % 10 = 0.
int MainKeyboardDigit(quint32 scanCode) {
    if (scanCode < kScanCodeDigit1 || scanCode > kScanCodeDigit0)
        return -1;
    return static_cast<int>((scanCode - kScanCodeDigit1 + 1) % 10);
}

bool IsHistoryKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    return qtKey == Qt::Key_Z && modifiers.testFlag(Qt::ControlModifier);
}

// The history check comes first, so Ctrl+Z never becomes LetterA + 25 below.
int VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 scanCode) {
    if (IsHistoryKey(qtKey, modifiers))
        return VirtualKey::None;
    // A numeric-pad key never reaches the scan-code check, so pad digits stay Numpad codes and are
    // never confused with main-keyboard digits.
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return VirtualKey::Numpad0 + (qtKey - Qt::Key_0);
        return ArrowKey(qtKey);
    }
    // The scan code is checked before the Qt key, so Shift+1, which arrives as "!", still gives
    // Digit0 + 1.
    if (const int digit = MainKeyboardDigit(scanCode); digit >= 0)
        return VirtualKey::Digit0 + digit;
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return VirtualKey::Digit0 + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return VirtualKey::LetterA + (qtKey - Qt::Key_A);
    switch (qtKey) {
        case Qt::Key_Space:
            return VirtualKey::Space;
        case Qt::Key_PageUp:
            return VirtualKey::PageUp;
        case Qt::Key_PageDown:
            return VirtualKey::PageDown;
        case Qt::Key_Home:
            return VirtualKey::Home;
        default:
            return ArrowKey(qtKey);
    }
}

int VirtualKeyOf(const QKeyEvent& event) {
    return VirtualKeyOf(event.key(), event.modifiers(), event.nativeScanCode());
}

int ButtonValueOf(Qt::MouseButtons buttons) {
    return ButtonValue(buttons.testFlag(Qt::LeftButton), buttons.testFlag(Qt::RightButton),
                       buttons.testFlag(Qt::MiddleButton));
}

}  // namespace zeka

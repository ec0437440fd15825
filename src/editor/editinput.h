// Turns Qt's key and mouse events into the codes of the editors (core/editkeys.h): the
// virtual-key codes and the button values 1 (left), 2 (right), 3 (both), 4 (middle).
#pragma once

#include <Qt>
#include <QtGlobal>

class QKeyEvent;

namespace zeka {

// Ctrl+Z and Ctrl+Shift+Z (undo and redo), with or without Shift: they never reach the
// editors as codes, even when there is nothing to take back or read-only mode is on.
bool IsHistoryKey(int qtKey, Qt::KeyboardModifiers modifiers);

// The virtual-key code of a key, or VirtualKey::None for a key the editors do not know.
// Modifiers other than the numeric pad are ignored (Shift+R is R). On the numeric pad the
// digits give 96..105 with NumLock on; with NumLock off the pad's 4, 8, 6 and 2 arrive as
// arrow keys and give the arrow codes, and its other keys (Home, Page Up, ...) give
// nothing, so that no numeric-pad digit but 2, 4, 6 and 8 does anything. The history
// keys give nothing.
//
// The digits of the main keyboard are also known by their physical key, `scanCode` (the
// event's native scan code): with Shift, or on a layout whose top row gives symbols, the
// key arrives as a symbol ("!" for Shift+1) and would otherwise type nothing.
int VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 scanCode = 0);
int VirtualKeyOf(const QKeyEvent& event);

// The digit 0..9 of a main-keyboard key given by its native scan code, or -1. On X11 and
// Wayland the scan code is the XKB key code, the evdev code plus 8: keys 1..9 and 0 of
// the top row are 10..19. Other platforms report 0 for synthesised events, which is none.
int MainKeyboardDigit(quint32 scanCode);

// The button value of the buttons held (ButtonValue in core/editkeys.h).
int ButtonValueOf(Qt::MouseButtons buttons);

}  // namespace zeka

/*
 * Turns a Qt key event into the game's virtual-key code, or 0 for a key the game does not use; the
 * main window passes such keys on to QMainWindow. Keypad keys are tried first, by keysym, then
 * letters and digits as their uppercase ASCII codes, and then a fixed list of named keys.
 */
#include "ui/KeyMap.h"

#include "core/VirtualKeys.h"
#include "frontend/Keypad.h"

#include <QKeyEvent>

uint16_t VirtualKeyOf(const QKeyEvent& event) {
    // The keypad by its XKB keysym, which Qt gives as the native virtual key
    // on X11 and on Wayland (its keypad modifier comes on X11 only).
    if (const uint16_t keypad = KeypadKeyOfKeysym(event.nativeVirtualKey())) {
        return keypad;
    }
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Qt gives letters as uppercase whatever the Shift state, so Qt::Key_C, for example,
        // becomes 'A' + 2 = 'C'.
        return static_cast<uint16_t>('A' + (key - Qt::Key_A));
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Digits keep their character codes: Qt::Key_7 becomes '7'.
        return static_cast<uint16_t>('0' + (key - Qt::Key_0));
    }
    switch (key) {
    case Qt::Key_Left:
        return VirtualKey::Left;
    case Qt::Key_Right:
        return VirtualKey::Right;
    case Qt::Key_Up:
        return VirtualKey::Up;
    case Qt::Key_Down:
        return VirtualKey::Down;
    case Qt::Key_Control:
        return VirtualKey::Control;
    case Qt::Key_Shift:
        return VirtualKey::Shift;
    case Qt::Key_Alt:
        // Alt maps to the Menu code.
        return VirtualKey::Menu;
    case Qt::Key_Pause:
        return VirtualKey::Pause;
    case Qt::Key_Escape:
        return VirtualKey::Escape;
    case Qt::Key_Space:
        return VirtualKey::Space;
    case Qt::Key_Return:
    // Both Return and Enter give Return when the keypad lookup above did not already match.
    case Qt::Key_Enter:
        return VirtualKey::Return;
    case Qt::Key_Tab:
        return VirtualKey::Tab;
    case Qt::Key_Clear:
        return VirtualKey::Clear;
    case Qt::Key_PageUp:
        return VirtualKey::Prior;
    case Qt::Key_PageDown:
        return VirtualKey::Next;
    case Qt::Key_End:
        return VirtualKey::End;
    case Qt::Key_Home:
        return VirtualKey::Home;
    case Qt::Key_Insert:
        return VirtualKey::Insert;
    case Qt::Key_Delete:
        return VirtualKey::Delete;
    default:
        // Returning 0 sends the event to QMainWindow's default handling.
        return 0;
    }
}

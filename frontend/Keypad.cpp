/*
 * Maps keypad keys, given as X keysyms or as Windows virtual keys, to the digit codes Numpad0 +
 * digit, so that the state of Num Lock does not change what a keypad key does.
 */
#include "frontend/Keypad.h"

#include "core/VirtualKeys.h"

#include <iterator>

namespace {

constexpr uint32_t XK_KP_0 = 0xffb0;
constexpr uint32_t XK_KP_9 = 0xffb9;
constexpr uint32_t XK_KP_Home = 0xff95;   // keypad 7 with Num Lock off
constexpr uint32_t XK_KP_Insert = 0xff9e; // keypad 0 with Num Lock off
// The digits of the keys KP_Home, KP_Left, KP_Up, KP_Right, KP_Down,
// KP_Prior, KP_Next, KP_End, KP_Begin and KP_Insert, in keysym order.
constexpr uint8_t KeypadDigitWithoutNumLock[] = {7, 4, 8, 6, 2, 9, 3, 1, 5, 0};
// The table needs exactly one entry for each keysym from KP_Home to KP_Insert, since
// KeypadKeyOfKeysym indexes it by keysym - XK_KP_Home.
static_assert(std::size(KeypadDigitWithoutNumLock) == XK_KP_Insert - XK_KP_Home + 1);

uint16_t Digit(uint32_t digit) {
    // Adds the digit to Numpad0: digit 4 gives Numpad4 (100).
    return static_cast<uint16_t>(VirtualKey::Numpad0 + digit);
}

} // namespace

uint16_t KeypadKeyOfKeysym(uint32_t keysym) {
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9) {
        return Digit(keysym - XK_KP_0);
    }
    // KP_Up sits two keysyms after KP_Home, so it reads index 2 and gives digit 8.
    if (keysym >= XK_KP_Home && keysym <= XK_KP_Insert) {
        return Digit(KeypadDigitWithoutNumLock[keysym - XK_KP_Home]);
    }
    // Any keysym outside both ranges gives 0.
    return 0;
}

uint16_t KeypadKeyOfVirtualKey(uint16_t key, bool extended) {
    // Extended keys are the arrows and the block above them: they keep their own codes.
    if (extended) {
        return key;
    }
    switch (key) {
    case VirtualKey::Insert:
        return Digit(0);
    case VirtualKey::End:
        return Digit(1);
    case VirtualKey::Down:
        return Digit(2);
    case VirtualKey::Next:
        return Digit(3);
    case VirtualKey::Left:
        return Digit(4);
    case VirtualKey::Clear:
        return Digit(5);
    case VirtualKey::Right:
        return Digit(6);
    case VirtualKey::Home:
        return Digit(7);
    case VirtualKey::Up:
        return Digit(8);
    case VirtualKey::Prior:
        return Digit(9);
    // Every other key, including the keypad digits with Num Lock on, passes through unchanged.
    default:
        return key;
    }
}

// The keypad's keys as the game knows them: each gives the virtual-key code
// of its digit (VirtualKey::Numpad0 + digit) whatever the state of Num Lock.
// With Num Lock off the keypad sends the navigation keys (keypad 8 is Up,
// keypad 5 Clear or Begin), and they move and rotate the trio all the same,
// while the arrow keys and the block above them keep codes of their own.
#pragma once

#include <cstdint>

// An X keysym (X11, and XKB's on Wayland): a keypad key's digit code, or 0
// for a keysym that is not one of the keypad's digit keys.
uint16_t KeypadKeyOfKeysym(uint32_t keysym);

// A Windows key press: the keypad's keys with Num Lock off arrive as the
// navigation keys without the extended-key flag, which the arrows and the
// block above them carry. Gives the digit's code for such a key, and the
// key's own code for every other.
uint16_t KeypadKeyOfVirtualKey(uint16_t key, bool extended);

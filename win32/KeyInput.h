// A key message as the game and the shared key rules take it.
#pragma once

#include "frontend/FreshKeys.h"

#include <windows.h>

#include <cstdint>
#include <optional>

// The game's key code of a WM_KEYDOWN: the virtual-key code, but the
// keypad's keys as their digits whatever the state of Num Lock.
uint16_t GameKeyOf(WPARAM virtualKey, LPARAM flags);

// A key press or release of a window as the fresh-key rule sees it: the key
// by its scan code (with the extended flag), so that Shift does not make a
// held "a" another key; nothing for a message that is no key's.
std::optional<TFreshKeys::TKeyEvent> FreshKeyEventOf(const MSG& message);

// The key codes the game understands: the Windows virtual-key codes, which
// every front end translates its key presses into. They live in a namespace
// of their own, as <windows.h> defines the same codes as VK_ macros.
#pragma once

#include <cstdint>

namespace VirtualKey {

constexpr uint16_t Tab = 9;
constexpr uint16_t Clear = 12; // keypad 5 with Num Lock off, on Windows
constexpr uint16_t Return = 13;
constexpr uint16_t Shift = 16;
constexpr uint16_t Control = 17;
constexpr uint16_t Menu = 18; // Alt
constexpr uint16_t Pause = 19;
constexpr uint16_t Escape = 27;
constexpr uint16_t Space = 32;
constexpr uint16_t Prior = 33; // Page Up
constexpr uint16_t Next = 34;  // Page Down
constexpr uint16_t End = 35;
constexpr uint16_t Home = 36;
constexpr uint16_t Left = 37;
constexpr uint16_t Up = 38;
constexpr uint16_t Right = 39;
constexpr uint16_t Down = 40;
constexpr uint16_t Insert = 45;
constexpr uint16_t Delete = 46;
constexpr uint16_t Numpad0 = 96;
constexpr uint16_t Numpad2 = 98;
constexpr uint16_t Numpad4 = 100;
constexpr uint16_t Numpad5 = 101;
constexpr uint16_t Numpad6 = 102;
constexpr uint16_t Numpad8 = 104;
// Letter keys have the code of their capital letter.
constexpr uint16_t P = 'P'; // a second pause key, for keyboards without Pause

} // namespace VirtualKey

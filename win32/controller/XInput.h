// XInput, Windows' own reader of game pads, as the controller calls it: a
// table of functions that the real program loads from the system and a test
// fills with its own.
#pragma once

#include <windows.h>

#include <xinput.h>

#include <functional>

struct TXInput {
    // XInputGetState: ERROR_SUCCESS and the state of the pad in slot (0 to
    // 3), or ERROR_DEVICE_NOT_CONNECTED for an empty slot. Empty where the
    // system has no XInput: then there are no pads.
    std::function<DWORD(DWORD slot, XINPUT_STATE* state)> GetState;
};

// XInput from the system's folder: xinput1_4.dll of Windows 8 and later, else
// xinput9_1_0.dll, which Windows has had since Vista. Loaded once and kept.
TXInput LoadXInput();

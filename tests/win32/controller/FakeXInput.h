// XInput's four slots as a test fills them: a pad is put in a slot, its
// buttons and stick are set, and every read of a slot is counted.
#pragma once

#include "win32/controller/XInput.h"

#include <array>
#include <optional>

class TFakeXInput {
public:
    std::array<std::optional<XINPUT_GAMEPAD>, XUSER_MAX_COUNT> Pads;
    std::array<int, XUSER_MAX_COUNT> Reads{};

    // The table the controller calls; the fake outlives it.
    TXInput Table() {
        return {[this](DWORD slot, XINPUT_STATE* state) -> DWORD {
            ++Reads.at(slot);
            if (!Pads.at(slot)) {
                return ERROR_DEVICE_NOT_CONNECTED;
            }
            state->dwPacketNumber = Packets[slot];
            state->Gamepad = *Pads[slot];
            return ERROR_SUCCESS;
        }};
    }
    void PlugIn(DWORD slot) { Pads.at(slot) = XINPUT_GAMEPAD{}; }
    void Unplug(DWORD slot) { Pads.at(slot).reset(); }
    // The pad's state changes, and with it its packet number, as XInput's does.
    void Set(DWORD slot, WORD buttons, SHORT x = 0, SHORT y = 0) {
        XINPUT_GAMEPAD& pad = Pads.at(slot).value();
        pad.wButtons = buttons;
        pad.sThumbLX = x;
        pad.sThumbLY = y;
        ++Packets[slot];
    }
    int AllReads() const { return Reads[0] + Reads[1] + Reads[2] + Reads[3]; }

private:
    std::array<DWORD, XUSER_MAX_COUNT> Packets{};
};

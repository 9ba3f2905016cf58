// The game pads in XInput's four slots. XInput tells nothing by itself: a
// slot is looked at when Windows tells that a device came or went (and at the
// start, and when the player comes back), and the pads found are read while
// they are there. Their buttons and left stick go to the shared layer's
// rules (TPadInput) as SDL's do on Linux.
#pragma once

#include "frontend/PadInput.h"
#include "win32/controller/XInput.h"

#include <array>
#include <cstdint>

class TXInputPads {
public:
    static constexpr DWORD Slots = XUSER_MAX_COUNT;

    TXInputPads(TPadListener& listener, TXInput xinput);

    // Looks at every slot: a pad found in one is read from then on, one gone
    // is let go, and the last one's going is told. What a pad holds when it
    // is found acts only once let go and pressed again.
    void Scan(uint32_t now);
    // Reads the pads found: their presses, then the repeat due at now.
    void Poll(uint32_t now);

    TPadInput& Input() { return FInput; }
    // How many pads there are, as of the last scan or read.
    size_t Count() const;

private:
    struct TSlot {
        bool Connected = false;
        DWORD Packet = 0; // changes whenever the pad's state does
        WORD Buttons = 0;
        int32_t X = 0, Y = 0; // the left stick, y pointing down
    };
    // Reads slot; false when no pad is in it (any more).
    bool Read(DWORD slot, uint32_t now);
    void Take(DWORD slot, const XINPUT_GAMEPAD& pad, uint32_t now);
    void Lose(DWORD slot);

    TPadListener& FListener;
    const TXInput FXInput;
    TPadInput FInput;
    std::array<TSlot, Slots> FSlots{};
};

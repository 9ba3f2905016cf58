/*
 * Turns XInput's polled slot states into pad events. Scan reads all four slots and Poll only the
 * connected ones. Read compares each state with the one kept in FSlots: a new pad only records its
 * state, a changed packet goes through Take to TPadInput, and a failed read goes through Lose.
 * Both scans end with the input's repeat check at now.
 */
#include "win32/controller/XInputPads.h"

#include <algorithm>

namespace {

struct TButton {
    WORD Mask;
    TPadControl Control;
};
// Only these buttons are passed on; other bits are kept in the slot but never reported.
constexpr TButton Buttons[] = {
    {XINPUT_GAMEPAD_DPAD_LEFT, TPadControl::DpadLeft},
    {XINPUT_GAMEPAD_DPAD_RIGHT, TPadControl::DpadRight},
    {XINPUT_GAMEPAD_DPAD_DOWN, TPadControl::DpadDown},
    {XINPUT_GAMEPAD_A, TPadControl::A},
    {XINPUT_GAMEPAD_B, TPadControl::B},
    {XINPUT_GAMEPAD_START, TPadControl::Start},
    {XINPUT_GAMEPAD_BACK, TPadControl::Back},
};

// XInput's y points up, the rules' down.
int32_t Down(SHORT up) {
    // Negating -32768 (full down) gives 32768, one past the top, so it is clamped to 32767; full
    // up (32767) gives -32767.
    return std::min<int32_t>(-int32_t{up}, 32767);
}

} // namespace

TXInputPads::TXInputPads(TPadListener& listener, TXInput xinput)
    : FListener(listener), FXInput(std::move(xinput)), FInput(listener) {}

size_t TXInputPads::Count() const {
    return static_cast<size_t>(std::count_if(FSlots.begin(), FSlots.end(),
                                             [](const TSlot& slot) { return slot.Connected; }));
}

void TXInputPads::Scan(uint32_t now) {
    for (DWORD slot = 0; slot < Slots; ++slot) {
        Read(slot, now);
    }
    FInput.Repeat(now);
}

void TXInputPads::Poll(uint32_t now) {
    for (DWORD slot = 0; slot < Slots; ++slot) {
        if (FSlots[slot].Connected) {
            Read(slot, now);
        }
    }
    FInput.Repeat(now);
}

bool TXInputPads::Read(DWORD slot, uint32_t now) {
    XINPUT_STATE state{};
    // No XInput at all counts as every slot being empty.
    if (!FXInput.GetState || FXInput.GetState(slot, &state) != ERROR_SUCCESS) {
        Lose(slot);
        return false;
    }
    TSlot& known = FSlots[slot];
    if (!known.Connected) {
        // Found: what it holds now is where it starts from.
        known = {true, state.dwPacketNumber, state.Gamepad.wButtons, state.Gamepad.sThumbLX,
                 Down(state.Gamepad.sThumbLY)};
        return true;
    }
    // An unchanged packet number means nothing moved, so nothing is sent.
    if (state.dwPacketNumber != known.Packet) {
        known.Packet = state.dwPacketNumber;
        Take(slot, state.Gamepad, now);
    }
    return true;
}

void TXInputPads::Take(DWORD slot, const XINPUT_GAMEPAD& pad, uint32_t now) {
    TSlot& known = FSlots[slot];
    const auto id = static_cast<int32_t>(slot);
    // XOR keeps only the bits that differ: if A was held and now A and B are, changed holds B
    // alone, reported as pressed.
    const WORD changed = known.Buttons ^ pad.wButtons;
    known.Buttons = pad.wButtons;
    for (const TButton& button : Buttons) {
        if ((changed & button.Mask) != 0) {
            FInput.Button(id, button.Control, (pad.wButtons & button.Mask) != 0, now);
        }
    }
    const int32_t x = pad.sThumbLX;
    const int32_t y = Down(pad.sThumbLY);
    if (x != known.X || y != known.Y) {
        known.X = x;
        known.Y = y;
        FInput.Stick(id, x, y, now);
    }
}

void TXInputPads::Lose(DWORD slot) {
    if (!FSlots[slot].Connected) {
        return;
    }
    FSlots[slot] = {};
    FInput.Unplugged(static_cast<int32_t>(slot));
    // Count is taken after the slot is cleared, so only the loss of the last pad reaches the
    // listener.
    if (Count() == 0) {
        FListener.LastPadUnplugged();
    }
}

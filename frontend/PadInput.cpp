/*
 * Turns controller buttons and stick positions into presses for a listener. Button and Stick both
 * pass through Hold, which compares a control's new button with the one it holds, so a duplicate
 * event does nothing. A press reaches the listener only while the player is present. At most one
 * held direction repeats at a time, and the owner must call Repeat at the ticks that NextRepeat
 * gives.
 */
#include "frontend/PadInput.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool IsDirection(TPadButton button) {
    return button == TPadButton::Left || button == TPadButton::Right || button == TPadButton::Down;
}

// True once the tick count has reached due, across its wrap as well.
bool Reached(uint32_t now, uint32_t due) {
    // Uses the signed difference, which also works across a wrap: due 4294967290 and now 4 differ
    // by 10, so the tick counts as reached.
    return static_cast<int32_t>(now - due) >= 0;
}

} // namespace

void TPadInput::Button(int32_t pad, TPadControl control, bool down, uint32_t now) {
    // The array is indexed by TPadControl, so its order must match the enum from DpadLeft to Back.
    static constexpr TPadButton Buttons[] = {TPadButton::Left, TPadButton::Right, TPadButton::Down,
                                             TPadButton::A,    TPadButton::B,     TPadButton::Start,
                                             TPadButton::Back};
    // The stick's directions arrive only through Stick.
    if (control == TPadControl::Stick) {
        return;
    }
    Hold(pad, control, down ? std::optional(Buttons[static_cast<size_t>(control)]) : std::nullopt,
         now);
}

TPadInput::TStickWay TPadInput::StickWay(int32_t x, int32_t y, TStickWay current) {
    const auto along = [x, y](TStickWay way) {
        switch (way) {
        case TStickWay::Left:
            return -x;
        case TStickWay::Right:
            return x;
        case TStickWay::Down:
            return y;
        case TStickWay::Up:
            return -y;
        case TStickWay::None:
            break;
        }
        return 0;
    };
    // When both axes are pushed equally far, the horizontal direction wins.
    const TStickWay strongest = std::abs(x) >= std::abs(y)
                                    ? (x < 0 ? TStickWay::Left : TStickWay::Right)
                                    : (y < 0 ? TStickWay::Up : TStickWay::Down);
    // The current way is kept while it is pushed at least StickRelease and no other way leads it
    // by StickSwitch. With Left at x=-13000 and y=16000, Down's 16000 is below 13000+4096, so Left
    // stays.
    if (current != TStickWay::None && along(current) >= StickRelease &&
        along(strongest) < along(current) + StickSwitch) {
        return current;
    }
    // A new way needs StickPress: x=15000 with y=0 gives None.
    return along(strongest) >= StickPress ? strongest : TStickWay::None;
}

void TPadInput::Stick(int32_t pad, int32_t x, int32_t y, uint32_t now) {
    TPad& state = FPads[pad];
    const TStickWay way = StickWay(x, y, state.way);
    // Only a change of way acts, so a steady stream of positions gives one press per way.
    if (way == state.way) {
        return;
    }
    state.way = way;
    // Up moves nothing, as the Up key does nothing.
    std::optional<TPadButton> button;
    if (way == TStickWay::Left) {
        button = TPadButton::Left;
    } else if (way == TStickWay::Right) {
        button = TPadButton::Right;
    } else if (way == TStickWay::Down) {
        button = TPadButton::Down;
    }
    Hold(pad, TPadControl::Stick, button, now);
}

void TPadInput::Hold(int32_t pad, TPadControl control, std::optional<TPadButton> button,
                     uint32_t now) {
    // FPads[pad] creates a pad with every control released on its first event.
    THeld& held = FPads[pad].controls[static_cast<size_t>(control)];
    if (held.button == button) {
        return;
    }
    // Any change on the repeating control ends its repeat, whether it was let go or turned another
    // way.
    if (FRepeat && FRepeat->pad == pad && FRepeat->control == control) {
        FRepeat.reset();
    }
    held.button = button;
    // A control pressed while the player is away is held but not live. It acts only once it is let
    // go and pressed again.
    held.live = button && FPresent;
    if (!held.live) {
        return;
    }
    // As with keys, the direction pressed last is the one that repeats.
    if (IsDirection(*button)) {
        // The first repeat falls due PadRepeatDelay after the press.
        FRepeat = TRepeat{pad, control, *button, now + PadRepeatDelay};
    }
    // Last: the press may play a whole game before it returns.
    FListener.PadPressed(*button);
}

void TPadInput::Unplugged(int32_t pad) {
    FPads.erase(pad);
    if (FRepeat && FRepeat->pad == pad) {
        FRepeat.reset();
    }
}

void TPadInput::SetPresent(bool present) {
    // Either way, the repeat stops and every held control goes dead, so nothing held across the
    // change acts until it is pressed again.
    FPresent = present;
    FRepeat.reset();
    for (auto& [id, pad] : FPads) {
        for (THeld& held : pad.controls) {
            held.live = false;
        }
    }
}

void TPadInput::Repeat(uint32_t now) {
    if (!FRepeat || !Reached(now, FRepeat->due)) {
        return;
    }
    const TPadButton button = FRepeat->button;
    // With due 1000, a call at 1010 fires and moves due to 1040. After a stall, a call at 1200
    // finds 1040 already past, so due becomes 1240.
    FRepeat->due += PadRepeatInterval;
    // After a hold (a modal dialog, a long cascade) the repeats go on from
    // now instead of catching up in a burst.
    if (Reached(now, FRepeat->due)) {
        FRepeat->due = now + PadRepeatInterval;
    }
    // The listener is called only after due is updated, because the press may take a long time to
    // return.
    FListener.PadPressed(button);
}

// Gives the due tick even when it has already passed, so a caller can set a timer from it.
std::optional<uint32_t> TPadInput::NextRepeat() const {
    if (!FRepeat) {
        return std::nullopt;
    }
    return FRepeat->due;
}

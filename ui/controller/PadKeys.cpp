/*
 * Maps each pad button to the virtual key the game takes from the keyboard.
 */
#include "ui/controller/PadKeys.h"

#include "core/Game.h"
#include "core/VirtualKeys.h"

uint16_t PadKey(TPadButton button, const TGame& game) {
    switch (button) {
    case TPadButton::Left:
        return VirtualKey::Left;
    case TPadButton::Right:
        return VirtualKey::Right;
    case TPadButton::Down:
        return VirtualKey::Down;
    case TPadButton::A:
        return VirtualKey::Control; // rotate down
    case TPadButton::B:
        return VirtualKey::Shift; // rotate up
    case TPadButton::Start:
        // Start begins a game when none runs, and pauses the one that runs.
        return game.GameRunning() ? VirtualKey::Pause : VirtualKey::Space;
    case TPadButton::Back:
        return VirtualKey::Escape;
    }
    // Reached only by a value outside the enumerators, which gives 0.
    return 0;
}

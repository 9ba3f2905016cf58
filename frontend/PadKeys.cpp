/*
 * Turns a controller press into what it does: in the game window, the virtual key the keyboard
 * would send; in a dialog, its OK or Cancel; while the game is held, nothing. PadAction chooses by
 * scene first and asks PadKey only for the game scene.
 */
#include "frontend/PadKeys.h"

#include "core/VirtualKeys.h"

uint16_t PadKey(TPadButton button, bool gameRunning) {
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
        return gameRunning ? VirtualKey::Pause : VirtualKey::Space;
    case TPadButton::Back:
        return VirtualKey::Escape;
    }
    // A button value that none of the cases names gets 0.
    return 0;
}

TPadAction PadAction(TPadButton button, TPadScene scene, bool gameRunning) {
    switch (scene) {
    case TPadScene::Dialog:
        if (button == TPadButton::A) {
            return {TPadAction::TKind::DialogOk};
        }
        if (button == TPadButton::B) {
            return {TPadAction::TKind::DialogCancel};
        }
        return {};
    case TPadScene::Held:
        // An open menu holds the game as a dialog does, and takes the keys.
        return {};
    case TPadScene::Game:
        return {TPadAction::TKind::GameKey, PadKey(button, gameRunning)};
    }
    return {};
}

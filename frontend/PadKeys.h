// The controller's presses in the game are the keys': every rule of the keys
// holds for the pad. In a modal dialog A and B are its two buttons.
#pragma once

#include "frontend/PadInput.h"

#include <cstdint>

// The virtual-key code a press stands for. Start is Space while no game runs
// and Pause during a game.
uint16_t PadKey(TPadButton button, bool gameRunning);

// What is in front of the player as a press arrives.
enum class TPadScene : uint8_t {
    Game,   // the game window, its menu bar not in use
    Held,   // the game is held: a menu is open or the menu bar holds the keyboard,
            // or another window of the game's own has it
    Dialog, // a modal dialog: the key help, the name prompt, an error box
};

struct TPadAction {
    enum class TKind : uint8_t {
        Nothing,
        GameKey,      // as if the key Key were pressed in the game window
        DialogOk,     // the dialog's OK (a message closes by it)
        DialogCancel, // the dialog's Cancel (a message closes by it as well)
    };
    TKind Kind = TKind::Nothing;
    uint16_t Key = 0;
    bool operator==(const TPadAction&) const = default;
};

TPadAction PadAction(TPadButton button, TPadScene scene, bool gameRunning);

// What the controller acts on: the game window, as each front end wires it.
class TPadGame {
public:
    virtual ~TPadGame() = default;
    // The game's tick count, which times the repeats of a held direction.
    virtual uint32_t TickCount() = 0;
    // True from the start of a game until it has ended.
    virtual bool GameRunning() = 0;
    // The game is held: its window's menu bar is in use (a menu open, or the
    // bar holding the keyboard), or another window of its own has the keyboard.
    virtual bool Held() = 0;
    // Runs a key as the window runs a key press: a key that starts a game
    // returns once it has ended.
    virtual void Key(uint16_t key) = 0;
    // The last controller was unplugged: a game that is playing pauses.
    virtual void LastPadUnplugged() = 0;
};

// Whether the player is at the game: the program is the active one (its game
// window or any other window of its own has the keyboard) and the game window
// is not minimised. A game pauses when the player leaves, and the keys and
// the controller act only while the player is there.
#pragma once

class TPresence {
public:
    explicit TPresence(bool programActive = true, bool minimised = false)
        : FProgramActive(programActive), FMinimised(minimised) {}

    bool Present() const { return FProgramActive && !FMinimised; }

    // Each gives true when the player has come or gone by it.
    bool SetProgramActive(bool active) { return Change(FProgramActive, active); }
    bool SetMinimised(bool minimised) { return Change(FMinimised, minimised); }

private:
    bool Change(bool& field, bool value) {
        const bool before = Present();
        field = value;
        return Present() != before;
    }

    bool FProgramActive;
    bool FMinimised;
};

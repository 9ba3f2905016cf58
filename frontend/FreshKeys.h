// Keys held from before are not the player's input to a window: a key still
// held as a window opens, or as the player comes back to it, goes on
// repeating into it.
#pragma once

#include <cstdint>
#include <set>

// Drops, for one window, the repeats of every key that has not been pressed
// there since the window last became active, until that key is let go; a
// fresh press acts at once. A key pressed in the window and held while the
// player leaves it counts as let go on the return.
class TFreshKeys {
public:
    enum class TKind : uint8_t {
        Press,
        Release,
        // A press announced before it is delivered (Qt's shortcut override):
        // dropped like its press, but it presses nothing itself.
        Announce,
    };
    struct TKeyEvent {
        TKind Kind;
        // Tells the keys apart: a scan code where there is one, so that
        // Shift does not make a held "a" another key.
        uint64_t Key;
        // The key's own repeat while held down.
        bool Repeat;
        // When the event happened, in the window system's milliseconds; 0
        // where the window system gives no time.
        uint64_t Time;
    };

    // True when the event is a held key's leftover, to be dropped.
    bool Drop(const TKeyEvent& event);
    // The window was left: nothing counts as pressed there any more.
    void Left();

private:
    std::set<uint64_t> FPressedHere;
    // The last release: on X a repeat comes as a release and a press of one
    // moment, and a pair that comes too fast to be told apart arrives as if
    // the key had been let go and pressed again.
    struct {
        uint64_t Key = 0;
        uint64_t Time = 0;
        bool PressedHere = false;
    } FLastRelease;
};

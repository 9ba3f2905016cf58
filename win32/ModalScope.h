// A modal box of the program: while it is up, every other window of the
// program is disabled, not only the box's owner, so that the settings and the
// high-scores windows take no input either. The owner is left to the box,
// which enables it again before it goes, so that it becomes the active window
// then and not some other program's.
#pragma once

#include <windows.h>

#include <vector>

class TModalScope {
public:
    // Disables every enabled top-level window of this thread but owner.
    explicit TModalScope(HWND owner);
    // Enables them again.
    ~TModalScope();
    TModalScope(const TModalScope&) = delete;
    TModalScope& operator=(const TModalScope&) = delete;

private:
    std::vector<HWND> FDisabled;
};

// Closes the modal boxes that are up (the key help, the name prompt, an error
// box) as their close box does: the program is ending.
void CloseModalBoxes();

// The modal box that takes the player's input now (of the key help, the name
// prompt and an error box, the one on top), or nullptr while none is up.
HWND ModalBoxUp();

// The player's keys and the three game menu commands.
#include "core/Game.h"

#include "core/VirtualKeys.h"

void TGame::FormKeyDown(uint16_t Key) {
    if (GameOver) {
        // A stopped game may still be finishing (its cascade, its end steps):
        // Space starts nothing until it has returned.
        if (Key == VirtualKey::Space && !FGameRunning) {
            NewGame();
        }
        return;
    }
    if (Paused) {
        if (Key == VirtualKey::Pause || Key == VirtualKey::P) {
            TogglePause();
        }
        return;
    }
    switch (Key) {
    case VirtualKey::Left:
    case VirtualKey::Numpad4:
        MovePieceLeft();
        break;
    case VirtualKey::Right:
    case VirtualKey::Numpad6:
        MovePieceRight();
        break;
    case VirtualKey::Down:
    case VirtualKey::Numpad2:
        // The Down key never lands the trio; the next step does.
        if (!PieceCollided()) {
            MovePieceDown();
            ++Score;
        }
        break;
    case VirtualKey::Control:
    case VirtualKey::Numpad5:
        RotatePiece(true);
        break;
    case VirtualKey::Shift:
    case VirtualKey::Numpad8:
        RotatePiece(false);
        break;
    case VirtualKey::Pause:
    case VirtualKey::P: // many laptops have no Pause key
        TogglePause();
        break;
    case VirtualKey::Escape:
        GameOver = true;
        break;
    default:
        break;
    }
}

void TGame::mniNewClick() {
    // The menu item is disabled during a game; this also holds if a click
    // slips through while the item's state is changing.
    if (!FGameRunning) {
        NewGame();
    }
}

void TGame::mniPauseClick() {
    TogglePause();
}

void TGame::mniAbortClick() {
    GameOver = true;
}

void TGame::PauseIfPlaying() {
    // A stopped game still finishing its cascade or its end is not playing.
    if (!GameOver && !Paused) {
        TogglePause();
    }
}

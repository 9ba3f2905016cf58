// The game window's menu bar: Game and Options, each caption with its access
// letter. No item has a shortcut of its own: the key names in the captions
// tell the keys that the game window's key handler takes.
#pragma once

#include <windows.h>

// The items' command numbers (WM_COMMAND).
enum TMenuItem : UINT {
    mniNew = 101,
    mniPause,
    mniAbort,
    mniHighscores,
    mniExit,
    mniKeys,
    mniSettings,
    mniSound,
};

// The bar, with Pause and Abort off, as no game runs yet.
HMENU CreateMainMenu();

// New game off and Pause, Abort on while a game runs; the reverse otherwise.
void EnableGameMenu(HMENU menu, bool gameRunning);

// The check mark of Options > Sound: on while the game's sounds are.
void CheckSoundItem(HMENU menu, bool on);

// The key help: the game's keys in the system's message box, which expands
// the text's tabs to its standard tab stops.
#pragma once

#include <windows.h>

// Shows the help, modal to the whole program, and returns once it is closed.
void ShowKeysBox(HWND owner);

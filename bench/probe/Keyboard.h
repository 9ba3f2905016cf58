// Key presses through XTEST, each synchronised: when it returns, the X
// server has the event.
#pragma once

#include <X11/Xlib.h>

void Key(KeySym sym, bool press);
void Tap(KeySym sym);

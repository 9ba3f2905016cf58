/*
 * Sends synthetic key events through XTEST and syncs after each one; Tap is a press followed at
 * once by a release.
 */
#include "bench/probe/Keyboard.h"

#include "bench/probe/Probe.h"

#include <X11/extensions/XTest.h>

void Key(KeySym sym, bool press) {
    XTestFakeKeyEvent(Dpy, XKeysymToKeycode(Dpy, sym), press ? True : False, CurrentTime);
    XSync(Dpy, False);
}

void Tap(KeySym sym) {
    Key(sym, true);
    Key(sym, false);
}

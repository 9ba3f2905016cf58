// How every message loop of the program hands a message on: the windows that
// the keyboard leads through like a dialog (Tab, Esc, the focused button's
// Enter) take their keys through the dialog manager; everything else is
// translated and dispatched.
#pragma once

#include <windows.h>

// window takes its keys like a dialog from now on, for as long as it lives.
void LeadLikeDialog(HWND window);
void StopLeadingLikeDialog(HWND window);

void DispatchToWindow(MSG& message);

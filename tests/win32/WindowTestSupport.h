// What the window tests share: message pumping with a time limit, where a
// window and its controls lie, and acting from inside a modal loop.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace wintest {

// Handles messages until done() holds or ms have passed; gives done().
bool PumpUntil(const std::function<bool()>& done, int ms = 3000);

// A child's rectangle in its parent's client area.
RECT PlaceIn(HWND parent, HWND child);
SIZE ClientSize(HWND window);
std::wstring TextOf(HWND window);

// The quit request that closing a game window posts, taken off the queue so
// that it ends no later modal loop of the test.
void DrainQuit();

// Calls act from the message loop that runs next (a modal box's), every
// 20 ms, until act gives true; the test then goes on after the loop.
class TInModalLoop {
public:
    explicit TInModalLoop(std::function<bool()> act);
    ~TInModalLoop();
    TInModalLoop(const TInModalLoop&) = delete;
    TInModalLoop& operator=(const TInModalLoop&) = delete;

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    UINT_PTR FTimer;
};

// The visible dialog-class window of this thread with this caption.
HWND FindDialog(const wchar_t* caption);

} // namespace wintest

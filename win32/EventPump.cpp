#include "win32/EventPump.h"

#include "win32/ClientArea.h"
#include "win32/Dispatch.h"

#include <limits>

void TWindowPump::ProcessMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // A quit request is not dispatched: the program is ending.
        if (message.message == WM_QUIT) {
            FTerminated = true;
            continue;
        }
        DispatchToWindow(message);
    }
    FClient.Flush();
}

void TWindowPump::SleepUntilEvent(uint32_t msUntilStep) {
    FClient.Flush();
    if (msUntilStep == 0) {
        return;
    }
    // Nothing but a message or the step falling due can change what the
    // next turn does: wait for the first of them.
    const DWORD timeout =
        msUntilStep == std::numeric_limits<uint32_t>::max() ? INFINITE : msUntilStep;
    MsgWaitForMultipleObjectsEx(0, nullptr, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    ProcessMessages();
}

bool TWindowPump::GameHeld() {
    // Only a window of this thread can be the active one here; a modal
    // dialog holds the game in a loop of its own anyway.
    const HWND active = GetActiveWindow();
    return FMenuLoop || (active != nullptr && active != FGameWindow);
}

uint32_t TWindowPump::GetTickCount() {
    return ::GetTickCount();
}

void TWindowPump::Sleep(uint32_t ms) {
    // What was drawn is on the screen before the pause, seen for all of it.
    FClient.Flush();
    ::Sleep(ms);
}

bool TWindowPump::QueryPerformanceCounter(int64_t& counter) {
    if (ChosenSeed) {
        counter = *ChosenSeed;
        return true;
    }
    LARGE_INTEGER value{};
    if (!::QueryPerformanceCounter(&value)) {
        return false;
    }
    counter = value.QuadPart;
    return true;
}

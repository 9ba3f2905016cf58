/*
 * Helpers for the window tests: a pump that handles messages until a condition holds or time runs
 * out, window rectangles and texts, and a thread timer that runs a check from inside whichever
 * message loop runs next, such as a modal box's. TInModalLoop keeps its check in one file-wide
 * pointer that Tick reads, so only one may live at a time.
 */
#include "WindowTestSupport.h"

#include <cwchar>

namespace wintest {

bool PumpUntil(const std::function<bool()>& done, int ms) {
    const DWORD start = GetTickCount();
    while (!done()) {
        // Unsigned subtraction keeps the elapsed time right across the tick count's wrap.
        if (GetTickCount() - start > static_cast<DWORD>(ms)) {
            return false;
        }
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                // A quit taken off the queue is dropped, so the pump runs on until done holds or
                // the limit passes.
                continue;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

RECT PlaceIn(HWND parent, HWND child) {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

SIZE ClientSize(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    return {rect.right, rect.bottom};
}

std::wstring TextOf(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return text;
}

void DrainQuit() {
    MSG message;
    while (PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

namespace {
std::function<bool()>* Pending = nullptr;
}

TInModalLoop::TInModalLoop(std::function<bool()> act) {
    Pending = new std::function<bool()>(std::move(act));
    // A timer with no window: its message is dispatched by any loop of the thread, a modal one
    // too.
    FTimer = SetTimer(nullptr, 0, 20, Tick);
}

TInModalLoop::~TInModalLoop() {
    KillTimer(nullptr, FTimer);
    delete Pending;
    Pending = nullptr;
}

void CALLBACK TInModalLoop::Tick(HWND, UINT, UINT_PTR timer, DWORD) {
    if (Pending != nullptr && (*Pending)()) {
        KillTimer(nullptr, timer);
    }
}

HWND FindDialog(const wchar_t* caption) {
    struct TSearch {
        const wchar_t* Caption;
        HWND Found;
    } search{caption, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto* wanted = reinterpret_cast<TSearch*>(data);
            wchar_t name[16] = {};
            GetClassNameW(window, name, 16);
            if (std::wcscmp(name, L"#32770") == 0 && IsWindowVisible(window) &&
                TextOf(window) == wanted->Caption) {
                wanted->Found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

} // namespace wintest

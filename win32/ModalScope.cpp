/*
 * Disables the thread's other top-level windows for the life of a scope, and finds or closes the
 * visible boxes of the dialog class. Each enumeration carries its state through the callback's
 * LPARAM. The scope remembers only the windows it disabled itself, so a window that was already
 * disabled stays disabled afterwards.
 */
#include "win32/ModalScope.h"

#include <cwchar>

namespace {

struct TScan {
    HWND Except;
    std::vector<HWND>* Windows;
};

// Collects each enabled window except the one excepted; returning TRUE keeps the enumeration
// going.
BOOL CALLBACK CollectEnabled(HWND window, LPARAM scan) {
    const auto& [except, windows] = *reinterpret_cast<TScan*>(scan);
    if (window != except && IsWindowEnabled(window)) {
        windows->push_back(window);
    }
    return TRUE;
}

BOOL CALLBACK CloseIfModalBox(HWND window, LPARAM) {
    // Message boxes and the name prompt are of the dialog class.
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (std::wcscmp(name, L"#32770") == 0 && IsWindowVisible(window)) {
        // Posted rather than sent, so each box takes the close in its own message loop after the
        // enumeration has returned.
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
    return TRUE;
}

BOOL CALLBACK FindModalBoxUp(HWND window, LPARAM found) {
    // A box under another box is disabled by it.
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (std::wcscmp(name, L"#32770") == 0 && IsWindowVisible(window) && IsWindowEnabled(window)) {
        *reinterpret_cast<HWND*>(found) = window;
        // Returning FALSE ends the enumeration at the first enabled, visible box.
        return FALSE;
    }
    return TRUE;
}

} // namespace

TModalScope::TModalScope(HWND owner) {
    TScan scan{owner, &FDisabled};
    EnumThreadWindows(GetCurrentThreadId(), CollectEnabled, reinterpret_cast<LPARAM>(&scan));
    // Windows are disabled only after the scan, so the enumeration never sees a window this scope
    // has changed.
    for (HWND window : FDisabled) {
        EnableWindow(window, FALSE);
    }
}

TModalScope::~TModalScope() {
    for (HWND window : FDisabled) {
        // A window destroyed while the scope lived is skipped.
        if (IsWindow(window)) {
            EnableWindow(window, TRUE);
        }
    }
}

void CloseModalBoxes() {
    EnumThreadWindows(GetCurrentThreadId(), CloseIfModalBox, 0);
}

HWND ModalBoxUp() {
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindModalBoxUp, reinterpret_cast<LPARAM>(&found));
    return found;
}

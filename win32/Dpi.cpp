/*
 * Reads a window's density and sizes and places windows from a wanted client size at that density.
 * SetClientSize sets the outer size again when needed, because only the real client rectangle
 * shows how tall the menu bar became.
 */
#include "win32/Dpi.h"

TDpi DpiOf(HWND window) {
    const UINT dpi = window != nullptr ? GetDpiForWindow(window) : GetDpiForSystem();
    // A zero from either call falls back to 96 dpi.
    return {dpi != 0 ? dpi : USER_DEFAULT_SCREEN_DPI};
}

SIZE WindowSizeFor(SIZE client, DWORD style, DWORD exStyle, bool menu, TDpi dpi) {
    RECT rect{0, 0, client.cx, client.cy};
    AdjustWindowRectExForDpi(&rect, style, menu, exStyle, dpi.Value);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

void SetClientSize(HWND window, SIZE client, TDpi dpi) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    const bool menu = GetMenu(window) != nullptr;
    SIZE size = WindowSizeFor(client, style, exStyle, menu, dpi);
    SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The menu bar's height is known only once it is laid out in the window:
    // make up for what it took beyond one line.
    RECT inside{};
    GetClientRect(window, &inside);
    // If 500 pixels were wanted but the menu wrapped and left 480, the window grows by 20.
    const LONG missing = client.cy - (inside.bottom - inside.top);
    if (missing != 0) {
        size.cy += missing;
        SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CentreOnScreen(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    RECT frame{};
    GetWindowRect(window, &frame);
    const RECT& area = monitor.rcWork;
    // Centres the window in the work area, so the taskbar is left out. A window larger than the
    // area gets a negative offset and starts above or to the left of it.
    const LONG x = area.left + (area.right - area.left - (frame.right - frame.left)) / 2;
    const LONG y = area.top + (area.bottom - area.top - (frame.bottom - frame.top)) / 2;
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

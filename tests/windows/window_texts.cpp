// Prints what a dialog of another program says, for tests that drive a
// Windows program under Wine, where X sees the windows' captions alone: the
// dialog's caption, then one line for each control, its number and text
// (tab between), line breaks in a text shown as "\n"; UTF-8. The dialog is
// the first visible one (class #32770) with that caption. Exits 1 when there
// is none. With --menu it prints nothing and tells whether a menu is open
// (a visible popup menu, class #32768): a key sent before that would miss it.
// Usage: window_texts.exe CAPTION | --menu
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// Whole, so that a letter beyond the first plane (two wchar_t) survives.
std::string Utf8(const std::wstring& text) {
    std::wstring oneLine;
    for (wchar_t c : text) {
        if (c == L'\n') {
            oneLine += L"\\n";
        } else if (c != L'\r') {
            oneLine += c;
        }
    }
    const int wide = static_cast<int>(oneLine.size());
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, oneLine.data(), wide, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, oneLine.data(), wide, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

HWND VisibleWindow(const wchar_t* windowClass, const wchar_t* caption) {
    HWND window = nullptr;
    while ((window = FindWindowExW(nullptr, window, windowClass, caption)) != nullptr &&
           !IsWindowVisible(window)) {
    }
    return window;
}

// A window's text, asked of its own program (WM_GETTEXT crosses processes;
// GetWindowText would not ask it).
std::wstring TextOf(HWND window) {
    wchar_t text[4096] = {};
    SendMessageTimeoutW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text), SMTO_BLOCK, 2000,
                        nullptr);
    return text;
}

void Print(const std::string& line) {
    const std::string out = line + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), out.data(), static_cast<DWORD>(out.size()), &written,
              nullptr);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        Print("usage: window_texts.exe CAPTION | --menu");
        return 2;
    }
    if (std::wstring(argv[1]) == L"--menu") {
        return VisibleWindow(L"#32768", nullptr) != nullptr ? 0 : 1;
    }
    HWND dialog = VisibleWindow(L"#32770", argv[1]);
    if (dialog == nullptr) {
        return 1;
    }
    Print(Utf8(TextOf(dialog)));
    for (HWND control = GetWindow(dialog, GW_CHILD); control != nullptr;
         control = GetWindow(control, GW_HWNDNEXT)) {
        Print(std::to_string(GetDlgCtrlID(control)) + "\t" + Utf8(TextOf(control)));
    }
    return 0;
}

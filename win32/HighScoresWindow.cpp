#include "win32/HighScoresWindow.h"

#include "frontend/HighScoreGrid.h"
#include "frontend/WindowTexts.h"
#include "store/HighScoreTable.h"
#include "win32/Dispatch.h"
#include "win32/ErrorBox.h"
#include "win32/Translate.h"
#include "win32/Unicode.h"

namespace {

constexpr const wchar_t* ClassName = L"Brindlex.TForm3";
constexpr const wchar_t* OwnerClassName = L"Brindlex.TForm3.Owner";
// A dialog border: a title bar with a close box only, and no icon.
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr DWORD ExStyle = WS_EX_DLGMODALFRAME;
constexpr SIZE ClientSize{405, 277};

} // namespace

TForm3::TForm3(HINSTANCE instance, HWND gameWindow, const THighScoreTable& table)
    : FTable(table), FGameWindow(gameWindow) {
    WNDCLASSEXW ownerClass{};
    ownerClass.cbSize = sizeof ownerClass;
    ownerClass.lpfnWndProc = DefWindowProcW;
    ownerClass.hInstance = instance;
    ownerClass.lpszClassName = OwnerClassName;
    RegisterClassExW(&ownerClass);
    FOwner = CreateWindowExW(0, OwnerClassName, L"Brindlex", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                             instance, nullptr);

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = ClassName;
    RegisterClassExW(&windowClass);
    FHandle = CreateWindowExW(ExStyle, ClassName, Tr(HighScoresTexts::Caption).c_str(), Style, 0, 0,
                              ClientSize.cx, ClientSize.cy, FOwner, nullptr, instance, this);
    strngrdHS =
        std::make_unique<TStringGrid>(instance, FHandle, std::vector<int>{34, 206, 80, 79}, 11, 24,
                                      TStringGrid::TLook{DialogFace(), 18, RGB(0, 0, 128)});
    LayOut(DpiOf(FHandle));
    // Esc closes it, as it closes a dialog: the window has no button.
    LeadLikeDialog(FHandle);
}

TForm3::~TForm3() {
    StopLeadingLikeDialog(FHandle);
    if (IsWindow(FHandle)) {
        DestroyWindow(FHandle);
    }
    if (IsWindow(FOwner)) {
        DestroyWindow(FOwner);
    }
}

void TForm3::LayOut(TDpi dpi) {
    strngrdHS->SetDpi(dpi);
    SetClientSize(FHandle, {dpi(ClientSize.cx), dpi(ClientSize.cy)}, dpi);
}

void TForm3::FormShow() {
    const THighScoreRows rows = HighScoreRows(FTable, WinTranslate);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        for (int col = 0; col < static_cast<int>(rows[0].size()); ++col) {
            // The corner cell stays as it is: it has no heading.
            if (row > 0 || col > 0) {
                strngrdHS->SetCells(col, row,
                                    Wide(rows[static_cast<size_t>(row)][static_cast<size_t>(col)]));
            }
        }
    }
}

void TForm3::Toggle() {
    if (IsWindowVisible(FHandle)) {
        Hide();
        return;
    }
    Guarded([this] { FormShow(); });
    if (!FShownBefore) {
        // The frame's corner, not the client area's, at the screen's corner;
        // later showings keep wherever the player left the window.
        SetWindowPos(FHandle, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        FShownBefore = true;
    }
    ShowWindow(FHandle, SW_SHOW);
    SetForegroundWindow(FHandle);
}

void TForm3::Hide() {
    // The game window takes the keyboard back, not whatever window of
    // another program lies next: this window's owner is no window to return to.
    const bool active = GetActiveWindow() == FHandle;
    ShowWindow(FHandle, SW_HIDE);
    if (active && FGameWindow != nullptr) {
        SetActiveWindow(FGameWindow);
    }
}

LRESULT CALLBACK TForm3::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* form = reinterpret_cast<TForm3*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr || form->FHandle != window) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    try {
        return form->HandleMessage(message, wParam, lParam);
    } catch (...) {
        ShowCurrentException(std::current_exception());
        return 0;
    }
}

LRESULT TForm3::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL) { // Esc
            Hide();
            return 0;
        }
        break;
    case WM_ACTIVATE:
        // The grid is the window's only control: it has the keyboard.
        if (LOWORD(wParam) != WA_INACTIVE) {
            SetFocus(strngrdHS->Handle());
            return 0;
        }
        break;
    case WM_CLOSE:
        Hide();
        return 0;
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(FHandle, nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        LayOut({HIWORD(wParam)});
        return 0;
    }
    }
    return DefWindowProcW(FHandle, message, wParam, lParam);
}

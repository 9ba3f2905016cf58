#include "win32/SettingsWindow.h"

#include "frontend/SettingsForm.h"
#include "frontend/WindowTexts.h"
#include "store/GameSettings.h"
#include "store/IniFile.h"
#include "win32/Dispatch.h"
#include "win32/ErrorBox.h"
#include "win32/Translate.h"

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

constexpr const wchar_t* ClassName = L"Brindlex.tForm2";
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
// A tool window: a small title bar with a close box only.
constexpr DWORD ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
constexpr SIZE ClientSize{346, 188};
constexpr int FontPixels = 14;
// A translation too long for its place at 14 pixels is drawn at the largest
// size that fits, down to this one (MS Sans Serif's next smaller size).
// English always fits.
constexpr int SmallestFontPixels = 11;

// Neither button is the window's default or cancel button: the dialog
// manager's Enter (IDOK) and Esc (IDCANCEL) are told apart from them.
enum : WORD { IdOk = 1001, IdCancel = 1002, IdNext = 1003 };

struct TPlace {
    int X, Y, Width, Height;
};
constexpr TPlace BarPlaces[3] = {{128, 8, 193, 25}, {128, 40, 193, 25}, {128, 72, 193, 25}};
constexpr TPlace NextPlace{8, 112, 201, 25};
constexpr TPlace CancelPlace{8, 144, 137, 33};
constexpr TPlace OkPlace{184, 144, 137, 33};
constexpr int LabelTops[3] = {8, 40, 72};
constexpr int LabelLeft = 8;
constexpr int ValueLeft = 328;

int Position(HWND bar) {
    SCROLLINFO info{sizeof info, SIF_POS, 0, 0, 0, 0, 0};
    GetScrollInfo(bar, SB_CTL, &info);
    return info.nPos;
}

TSettingRange RangeOf(HWND bar) {
    int low = 0;
    int high = 0;
    GetScrollRange(bar, SB_CTL, &low, &high);
    return {low, high};
}

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The largest font from FontPixels down to SmallestFontPixels in which
// fits holds; the smallest when it holds in none.
TFont FittingFont(TDpi dpi, const std::function<bool(HFONT)>& fits) {
    for (int pixels = FontPixels;; --pixels) {
        TFont font = MakeFont(DialogFace(), pixels, dpi);
        if (pixels == SmallestFontPixels || fits(font.Get())) {
            return font;
        }
    }
}

// Whether the buttons' labels fit them in font, as the buttons measure them.
bool ButtonsFit(HFONT font, std::initializer_list<HWND> buttons) {
    for (HWND button : buttons) {
        SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        SIZE ideal{};
        RECT place{};
        SendMessageW(button, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal));
        GetClientRect(button, &place);
        if (ideal.cx > place.right) {
            return false;
        }
    }
    return true;
}

} // namespace

tForm2::tForm2(HINSTANCE instance, HWND owner, TGameSettings& settings,
               std::function<std::string()> profilePath)
    : FSettings(settings), FProfilePath(std::move(profilePath)) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = ClassName;
    RegisterClassExW(&windowClass);

    // Where the window system puts a new window: it chooses the first place.
    FHandle = CreateWindowExW(ExStyle, ClassName, Tr(SettingsTexts::Caption).c_str(), Style,
                              CW_USEDEFAULT, CW_USEDEFAULT, ClientSize.cx, ClientSize.cy, owner,
                              nullptr, instance, this);
    CreateControls(instance);
    LayOut(DpiOf(FHandle));
    LeadLikeDialog(FHandle);
    Guarded([this] { FormCreate(); });
}

tForm2::~tForm2() {
    StopLeadingLikeDialog(FHandle);
    if (IsWindow(FHandle)) {
        DestroyWindow(FHandle);
    }
}

void tForm2::CreateControls(HINSTANCE instance) {
    auto make = [&](const wchar_t* kind, const std::wstring& text, DWORD style, WORD id) {
        return CreateWindowExW(0, kind, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                               FHandle, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance,
                               nullptr);
    };
    // In the order of the tab stops: the dialog manager goes by it.
    scrlHeight = make(L"SCROLLBAR", {}, SBS_HORZ | WS_TABSTOP, 0);
    scrlLvlChg = make(L"SCROLLBAR", {}, SBS_HORZ | WS_TABSTOP, 0);
    scrlSpeed = make(L"SCROLLBAR", {}, SBS_HORZ | WS_TABSTOP, 0);
    chkNext = make(L"BUTTON", Tr(SettingsTexts::ShowNext), BS_AUTOCHECKBOX | WS_TABSTOP, IdNext);
    btnCancel = make(L"BUTTON", Tr(SettingsTexts::Cancel), BS_PUSHBUTTON | WS_TABSTOP, IdCancel);
    btnOk = make(L"BUTTON", Tr(SettingsTexts::Ok), BS_PUSHBUTTON | WS_TABSTOP, IdOk);
    const DWORD label = SS_LEFT | SS_NOPREFIX;
    lblHeight = make(L"STATIC", Tr(SettingsTexts::StartingHeight), label, 0);
    lblLvlChg = make(L"STATIC", Tr(SettingsTexts::LevelChange), label, 0);
    lblSpeed = make(L"STATIC", Tr(SettingsTexts::Speed), label, 0);
    lblHeightV = make(L"STATIC", {}, label, 0);
    lblLvlChgV = make(L"STATIC", {}, label, 0);
    lblSpeedV = make(L"STATIC", {}, label, 0);

    const std::pair<HWND, TSettingRange> bars[] = {
        {scrlHeight, StartingHeightRange}, {scrlLvlChg, LevelChangeRange}, {scrlSpeed, SpeedRange}};
    for (const auto& [bar, range] : bars) {
        // No page size: the thumb keeps the system's fixed size. A bar
        // starts at its minimum, as a new one does.
        SCROLLINFO info{
            sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, range.Min, range.Max, 0, range.Min, 0};
        SetScrollInfo(bar, SB_CTL, &info, FALSE);
    }
    FFocus = scrlHeight;
}

void tForm2::LayOut(TDpi dpi) {
    FDpi = dpi;
    FFont = MakeFont(DialogFace(), FontPixels, dpi);
    SetClientSize(FHandle, {dpi(ClientSize.cx), dpi(ClientSize.cy)}, dpi);
    auto place = [&](HWND control, const TPlace& at) {
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FFont.Get()), FALSE);
        MoveWindow(control, dpi(at.X), dpi(at.Y), dpi(at.Width), dpi(at.Height), TRUE);
    };
    place(scrlHeight, BarPlaces[0]);
    place(scrlLvlChg, BarPlaces[1]);
    place(scrlSpeed, BarPlaces[2]);
    place(chkNext, NextPlace);
    place(btnCancel, CancelPlace);
    place(btnOk, OkPlace);
    FNextFont = FittingFont(dpi, [this](HFONT font) { return ButtonsFit(font, {chkNext}); });
    FButtonFont = FittingFont(dpi, [this](HFONT font) {
        return ButtonsFit(font, {btnCancel, btnOk});
    });
    SendMessageW(chkNext, WM_SETFONT, reinterpret_cast<WPARAM>(FNextFont.Get()), TRUE);
    SendMessageW(btnCancel, WM_SETFONT, reinterpret_cast<WPARAM>(FButtonFont.Get()), TRUE);
    SendMessageW(btnOk, WM_SETFONT, reinterpret_cast<WPARAM>(FButtonFont.Get()), TRUE);

    // The three captions in one size, clear of the scroll bars to their right.
    const HWND labels[3] = {lblHeight, lblLvlChg, lblSpeed};
    const int room = dpi(BarPlaces[0].X) - 2 - dpi(LabelLeft);
    FLabelFont = FittingFont(dpi, [&](HFONT font) {
        for (HWND label : labels) {
            const std::wstring text = WindowText(label);
            if (TextWidth(font, text.c_str(), static_cast<int>(text.size())) > room) {
                return false;
            }
        }
        return true;
    });
    const HWND values[3] = {lblHeightV, lblLvlChgV, lblSpeedV};
    for (int i = 0; i < 3; ++i) {
        SendMessageW(labels[i], WM_SETFONT, reinterpret_cast<WPARAM>(FLabelFont.Get()), FALSE);
        SendMessageW(values[i], WM_SETFONT, reinterpret_cast<WPARAM>(FFont.Get()), FALSE);
        const std::wstring text = WindowText(labels[i]);
        // A label is as large as its text; a smaller one stands lower, on
        // the line of its value.
        MoveWindow(labels[i], dpi(LabelLeft),
                   dpi(LabelTops[i]) + Ascent(FFont.Get()) - Ascent(FLabelFont.Get()),
                   TextWidth(FLabelFont.Get(), text.c_str(), static_cast<int>(text.size())),
                   LineHeight(FLabelFont.Get()), TRUE);
    }
    for (HWND bar : {scrlHeight, scrlLvlChg, scrlSpeed}) {
        Changed(bar, Position(bar));
    }
}

void tForm2::FormCreate() {
    ShowSettings();
}

void tForm2::ShowSettings() {
    const TSettingsControls controls = ControlsFor(FSettings);
    SetPosition(scrlHeight, controls.StartingHeight);
    SetPosition(scrlLvlChg, controls.LevelChange);
    SetPosition(scrlSpeed, controls.Speed);
    // A bar already standing at its value ran no change handler: show them all.
    ShowPosition(lblHeightV, Position(scrlHeight));
    ShowPosition(lblLvlChgV, Position(scrlLvlChg));
    ShowPosition(lblSpeedV, Position(scrlSpeed));
    SendMessageW(chkNext, BM_SETCHECK, controls.ShowNext ? BST_CHECKED : BST_UNCHECKED, 0);
}

void tForm2::SetPosition(HWND bar, int position) {
    const TSettingRange range = RangeOf(bar);
    position = std::clamp(position, range.Min, range.Max);
    if (position == Position(bar)) {
        return;
    }
    SCROLLINFO info{sizeof info, SIF_POS, 0, 0, 0, position, 0};
    SetScrollInfo(bar, SB_CTL, &info, TRUE);
    Changed(bar, position);
}

void tForm2::Scrolled(HWND bar, WORD request) {
    const TSettingRange range = RangeOf(bar);
    const int position = Position(bar);
    switch (request) {
    // A line and a page are both one step.
    case SB_LINELEFT:
    case SB_PAGELEFT:
        SetPosition(bar, position - 1);
        break;
    case SB_LINERIGHT:
    case SB_PAGERIGHT:
        SetPosition(bar, position + 1);
        break;
    case SB_LEFT:
        SetPosition(bar, range.Min);
        break;
    case SB_RIGHT:
        SetPosition(bar, range.Max);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        // The value follows the thumb while it is dragged.
        SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
        GetScrollInfo(bar, SB_CTL, &info);
        SetPosition(bar, info.nTrackPos);
        break;
    }
    default: // SB_ENDSCROLL asks for the position the bar has
        break;
    }
}

void tForm2::Changed(HWND bar, int position) {
    if (bar == scrlHeight) {
        scrlHeightChange(position);
    } else if (bar == scrlLvlChg) {
        scrlLvlChgChange(position);
    } else if (bar == scrlSpeed) {
        scrlSpeedChange(position);
    }
}

void tForm2::ShowPosition(HWND label, int position) {
    const std::wstring text = std::to_wstring(position);
    SetWindowTextW(label, text.c_str());
    // The value's left edge stays; it grows to the right with its digits.
    const int top = label == lblHeightV   ? LabelTops[0]
                    : label == lblLvlChgV ? LabelTops[1]
                                          : LabelTops[2];
    MoveWindow(label, FDpi(ValueLeft), FDpi(top),
               TextWidth(FFont.Get(), text.c_str(), static_cast<int>(text.size())),
               LineHeight(FFont.Get()), TRUE);
}

void tForm2::scrlHeightChange(int position) {
    ShowPosition(lblHeightV, position);
}

void tForm2::scrlLvlChgChange(int position) {
    ShowPosition(lblLvlChgV, position);
}

void tForm2::scrlSpeedChange(int position) {
    ShowPosition(lblSpeedV, position);
}

void tForm2::btnOkClick() {
    Guarded([this] {
        // The game uses the new values from now on, even if the save fails.
        TakeControls({Position(scrlHeight), Position(scrlLvlChg), Position(scrlSpeed),
                      SendMessageW(chkNext, BM_GETCHECK, 0, 0) == BST_CHECKED},
                     FSettings);
        TIniFile ini(FProfilePath());
        ini.WriteBatch([this](TCustomIniFile& profile) { FSettings.SaveSettings(profile); });
        // Reached only when every key was written: after a failure the window
        // stays open so that Ok can be tried again.
        Hide();
    });
}

void tForm2::btnCancelClick() {
    Hide();
}

void tForm2::Hide() {
    ShowWindow(FHandle, SW_HIDE);
    // Whatever hides the window (Ok, Cancel, Esc, the close box, the menu)
    // leaves the controls showing the settings in effect, so that a value
    // the player left is never saved by a later Ok.
    ShowSettings();
}

void tForm2::Toggle() {
    if (IsWindowVisible(FHandle)) {
        Hide();
        return;
    }
    ShowWindow(FHandle, SW_SHOW);
    SetForegroundWindow(FHandle);
}

LRESULT CALLBACK tForm2::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* form = reinterpret_cast<tForm2*>(GetWindowLongPtrW(window, GWLP_USERDATA));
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

LRESULT tForm2::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_HSCROLL:
        if (lParam != 0) {
            Scrolled(reinterpret_cast<HWND>(lParam), LOWORD(wParam));
        }
        return 0;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IdOk:
            btnOkClick();
            return 0;
        case IdCancel:
        case IDCANCEL: // Esc
            btnCancelClick();
            return 0;
        }
        break;
    case WM_CTLCOLORSTATIC: {
        // Labels and the check box on the window's own button face.
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_ACTIVATE:
        // The focus comes back to the control that had it.
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (HWND focus = GetFocus(); focus != nullptr && IsChild(FHandle, focus)) {
                FFocus = focus;
            }
        } else {
            SetFocus(FFocus);
            return 0;
        }
        break;
    case WM_CLOSE:
        // The close box acts as Cancel.
        btnCancelClick();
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

#include "win32/GameWindow.h"

#include "frontend/WindowTexts.h"
#include "store/GameSettings.h"
#include "store/IniFile.h"
#include "win32/ErrorBox.h"
#include "win32/HighScoresWindow.h"
#include "win32/KeyInput.h"
#include "win32/KeysBox.h"
#include "win32/MenuBar.h"
#include "win32/ModalScope.h"
#include "win32/Resources.h"
#include "win32/SettingsWindow.h"
#include "win32/Translate.h"

namespace {

constexpr const wchar_t* ClassName = L"Brindlex.TForm1";
// A single border of one size: no maximize button, no sizing frame.
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_CROSS);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = ClassName;
    RegisterClassExW(&windowClass);
}

// The system menu offers no command that would change the window's size.
void KeepSystemMenuToOneSize(HWND window) {
    HMENU menu = GetSystemMenu(window, FALSE);
    DeleteMenu(menu, SC_MAXIMIZE, MF_BYCOMMAND);
    DeleteMenu(menu, SC_SIZE, MF_BYCOMMAND);
}

} // namespace

TForm1::TForm1(HINSTANCE instance, std::string profileFile)
    : TGame({FView, FPump, FSounds, FHighScoreHost}), FPictures(instance), FClient(FPictures),
      FView(FClient), FPump(FClient), FHighScoreHost(FPump, FClient, std::move(profileFile)) {
    RegisterWindowClass(instance, WindowProc);
    FMenu = CreateMainMenu();
    const SIZE size = FClient.Size();
    FHandle = CreateWindowExW(0, ClassName, L"Brindlex", Style, CW_USEDEFAULT, CW_USEDEFAULT,
                              size.cx, size.cy, nullptr, FMenu, instance, this);
    FClient.Attach(FHandle);
    FView.Attach(FMenu);
    FPump.Attach(FHandle);
    FHighScoreHost.Attach(FHandle);
    KeepSystemMenuToOneSize(FHandle);
    SetDpi(DpiOf(FHandle));
    Guarded([this] { FormCreate(); });
}

TForm1::~TForm1() {
    if (IsWindow(FHandle)) {
        DestroyWindow(FHandle);
    }
    for (HICON icon : FIcons) {
        if (icon != nullptr) {
            DestroyIcon(icon);
        }
    }
}

void TForm1::FormCreate() {
    GameOver = true;
    // One reading of the file for all of it: a save by another copy of the
    // game in between cannot give a table half old and half new.
    TIniFile ini(ProfileFileName());
    TMemIniFile profile(ini.FileName(), {});
    ini.ReadSnapshot(profile);
    LoadSettings(profile);
    FSoundOn = ReadSoundSwitch(profile);
    CheckSoundItem(FMenu, FSoundOn);
    LoadHighScores(profile);
}

void TForm1::Show(int showCommand) {
    CentreOnScreen(FHandle);
    ShowWindow(FHandle, showCommand);
    UpdateWindow(FHandle);
}

void TForm1::SetSecondaryWindows(tForm2* settings, TForm3* highScores) {
    FSettings = settings;
    FHighScores = highScores;
}

void TForm1::SetDpi(TDpi dpi) {
    FClient.SetDpi(dpi);
    SetClientSize(FHandle, FClient.Size(), dpi);
    // The icons in the sizes of this density.
    HINSTANCE instance = GetModuleHandleW(nullptr);
    const int sizes[2] = {GetSystemMetricsForDpi(SM_CXICON, dpi.Value),
                          GetSystemMetricsForDpi(SM_CXSMICON, dpi.Value)};
    for (int i = 0; i < 2; ++i) {
        auto* icon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_BRINDLEX),
                                                   IMAGE_ICON, sizes[i], sizes[i], 0));
        SendMessageW(FHandle, WM_SETICON, i == 0 ? ICON_BIG : ICON_SMALL,
                     reinterpret_cast<LPARAM>(icon));
        if (FIcons[i] != nullptr) {
            DestroyIcon(FIcons[i]);
        }
        FIcons[i] = icon;
    }
}

LRESULT CALLBACK TForm1::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr || form->FHandle != window) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // Nothing may pass into Windows' own code on its way up.
    try {
        return form->HandleMessage(message, wParam, lParam);
    } catch (...) {
        ShowCurrentException(std::current_exception());
        return 0;
    }
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(FHandle, &paint);
        FClient.Paint(dc, paint.rcPaint);
        EndPaint(FHandle, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1; // the paint covers everything
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        Key(message, wParam, lParam);
        if (message == WM_SYSKEYDOWN || message == WM_SYSKEYUP) {
            break; // Alt and F10 lead to the menu bar
        }
        return 0;
    case WM_COMMAND:
        if (lParam == 0 && HIWORD(wParam) == 0) {
            Command(LOWORD(wParam));
            return 0;
        }
        break;
    case WM_ENTERMENULOOP:
        FPump.SetMenuLoop(true);
        break;
    case WM_EXITMENULOOP:
        FPump.SetMenuLoop(false);
        break;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            FKeys.Left(); // keys held as the player leaves count as let go
        }
        break;
    case WM_ACTIVATEAPP:
        PresenceChanged(FPresence.SetProgramActive(wParam != FALSE));
        break;
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED || wParam == SIZE_RESTORED) {
            PresenceChanged(FPresence.SetMinimised(wParam == SIZE_MINIMIZED));
        }
        break;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_MAXIMIZE || (wParam & 0xFFF0) == SC_SIZE) {
            return 0;
        }
        break;
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(FHandle, nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        SetDpi({HIWORD(wParam)});
        return 0;
    }
    case WM_CLOSE:
        Close();
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        if (wParam != FALSE) {
            EndSession();
        }
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(FHandle, message, wParam, lParam);
}

void TForm1::Key(UINT message, WPARAM wParam, LPARAM lParam) {
    const MSG key{FHandle, message, wParam, lParam, 0, {}};
    // A key still held from before the window became active is not the
    // player's command to it.
    if (const auto event = FreshKeyEventOf(key); event && FKeys.Drop(*event)) {
        return;
    }
    if (message == WM_KEYDOWN) {
        const uint16_t code = GameKeyOf(wParam, lParam);
        RunCommand([this, code] { FormKeyDown(code); });
    }
}

void TForm1::Command(UINT item) {
    switch (item) {
    case mniNew:
        RunCommand([this] { mniNewClick(); });
        break;
    case mniPause:
        RunCommand([this] { mniPauseClick(); });
        break;
    case mniAbort:
        RunCommand([this] { mniAbortClick(); });
        break;
    case mniHighscores:
        RunCommand([this] { mniHighscoresClick(); });
        break;
    case mniExit:
        RunCommand([this] { mniExitClick(); });
        break;
    case mniKeys:
        RunCommand([this] { mniKeysClick(); });
        break;
    case mniSettings:
        RunCommand([this] { mniSettingsClick(); });
        break;
    case mniSound:
        RunCommand([this] { mniSoundClick(); });
        break;
    }
}

void TForm1::RunCommand(const std::function<void()>& command) {
    Guarded(command);
    // A game that just ended drew its end picture after its last pause.
    FClient.Flush();
    if (FPump.Terminated() && !GameRunning() && IsWindow(FHandle)) {
        Close();
    }
}

void TForm1::Close() {
    if (GameRunning()) {
        // The game ends the ordinary way first; the command that started it
        // closes the window once it has. A box up at this moment is
        // cancelled, as the name prompt is.
        FPump.Terminate();
        CloseModalBoxes();
        return;
    }
    RetryHighScoreSaveAtExit();
    DestroyWindow(FHandle);
}

void TForm1::EndSession() {
    FPump.Terminate();
    try {
        if (GameRunning()) {
            // The game's own end lies further down the stack, where control
            // never returns now: the end is made here, once. Its prompt, if
            // one is up, has not yet taken the entry.
            GameOver = true;
            EnterHighScore();
        } else {
            RetryHighScoreSave();
        }
    } catch (...) {
        // Nobody is left to tell: the session is over.
    }
    ExitProcess(0);
}

void TForm1::PresenceChanged(bool changed) {
    if (changed && FPresenceWatch) {
        FPresenceWatch(FPresence.Present());
    }
    if (changed && !FPresence.Present()) {
        RunCommand([this] { PauseIfPlaying(); });
    }
}

void TForm1::RetryHighScoreSaveAtExit() {
    try {
        RetryHighScoreSave();
    } catch (const std::exception& e) {
        ShowErrorBox(ErrorBoxText(ErrorMessage(e)) + '\n' +
                     Translated(WinTranslate, GameWindowTexts::ScoreLost));
    }
}

void TForm1::mniExitClick() {
    // Exactly as the close box.
    SendMessageW(FHandle, WM_CLOSE, 0, 0);
}

void TForm1::mniHighscoresClick() {
    if (FHighScores != nullptr) {
        FHighScores->Toggle();
    }
}

void TForm1::mniSettingsClick() {
    if (FSettings != nullptr) {
        FSettings->Toggle();
    }
}

void TForm1::mniSoundClick() {
    // The sounds follow the check mark at once, whether or not the profile
    // takes it; a failed write says so, as every failed write does.
    const bool on = !FSoundOn;
    FSoundOn = on;
    CheckSoundItem(FMenu, on);
    if (TSoundOutput* output = FSounds.Output()) {
        output->SetOn(on);
    }
    TIniFile ini(ProfileFileName());
    ini.WriteBatch([on](TCustomIniFile& profile) { WriteSoundSwitch(profile, on); });
}

void TForm1::mniKeysClick() {
    FClient.Flush();
    ShowKeysBox(FHandle);
}

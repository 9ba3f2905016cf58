#include "win32/controller/Controller.h"

#include "win32/ModalScope.h"

#include <dbt.h>

#include <algorithm>

namespace {

constexpr const wchar_t* ClassName = L"Brindlex.TController";

// The device classes a pad comes as: HID (every pad XInput reads has such an
// interface too) and XInput's own (XUSB).
constexpr GUID HidDevices = {
    0x4D1E55B2, 0xF16F, 0x11CF, {0x88, 0xCB, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30}};
constexpr GUID XusbDevices = {
    0xEC87F1E3, 0xC13B, 0x4100, {0xB5, 0xF7, 0x8B, 0x84, 0xD5, 0x42, 0x60, 0xCB}};

HDEVNOTIFY Notify(HWND window, const GUID& devices) {
    DEV_BROADCAST_DEVICEINTERFACE_W filter{};
    filter.dbcc_size = sizeof filter;
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    filter.dbcc_classguid = devices;
    return RegisterDeviceNotificationW(window, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
}

} // namespace

TController::TController(TPadGame& game, bool present, TXInput xinput)
    : FGame(game), FPads(*this, std::move(xinput)), FPresent(present) {
    FPads.Input().SetPresent(present);
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = ClassName;
    RegisterClassExW(&windowClass);
    // A message-only window: never shown, never active, never in the way of
    // the program's own windows.
    FWindow =
        CreateWindowExW(0, ClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, this);
    if (FWindow == nullptr) {
        return; // no pads, then
    }
    FNotices[0] = Notify(FWindow, HidDevices);
    FNotices[1] = Notify(FWindow, XusbDevices);
    PostMessageW(FWindow, StartMessage, 0, 0);
}

TController::~TController() {
    for (HDEVNOTIFY notice : FNotices) {
        if (notice != nullptr) {
            UnregisterDeviceNotification(notice);
        }
    }
    if (FWindow != nullptr) {
        DestroyWindow(FWindow);
    }
}

LRESULT CALLBACK TController::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* controller = reinterpret_cast<TController*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (controller == nullptr || controller->FWindow != window) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return controller->HandleMessage(message, wParam, lParam);
}

LRESULT TController::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case StartMessage:
        Scan();
        return 0;
    case WM_DEVICECHANGE:
        if (wParam == DBT_DEVICEARRIVAL || wParam == DBT_DEVICEREMOVECOMPLETE) {
            DevicesChanged();
        }
        return TRUE;
    case WM_TIMER:
        if (wParam == RepeatTimer) {
            KillTimer(FWindow, RepeatTimer);
        }
        if (wParam == SettleTimer) {
            Scan();
        } else {
            Poll();
        }
        return 0;
    case PressMessage:
        // A press belongs to what was up when it was taken in: one made
        // while a box was up does nothing once it has closed, and the other
        // way round; and none acts once the player has left.
        if (FPresent && ModalBoxUp() == reinterpret_cast<HWND>(lParam)) {
            Act(reinterpret_cast<HWND>(lParam), static_cast<TPadButton>(wParam));
        }
        return 0;
    case UnpluggedMessage:
        FGame.LastPadUnplugged();
        return 0;
    }
    return DefWindowProcW(FWindow, message, wParam, lParam);
}

void TController::Scan() {
    FPads.Scan(FGame.TickCount());
    Arm();
}

void TController::Poll() {
    FPads.Poll(FGame.TickCount());
    Arm();
}

void TController::DevicesChanged() {
    FSettleUntil = FGame.TickCount() + SettleTime;
    Scan();
}

void TController::Arm() {
    const uint32_t now = FGame.TickCount();
    UINT interval = 0;
    if (FPads.Count() > 0 && FPresent) {
        interval = FGame.GameRunning() ? PadPollInterval : PadIdlePollInterval;
    }
    if (interval != FPollInterval) {
        FPollInterval = interval;
        if (interval == 0) {
            KillTimer(FWindow, PollTimer);
        } else {
            SetTimer(FWindow, PollTimer, interval, nullptr);
        }
    }
    // While the player is away nothing is read at all: coming back looks at
    // every slot anyway.
    const bool settling = FPresent && static_cast<int32_t>(FSettleUntil - now) > 0;
    if (settling != FSettleTimer) {
        FSettleTimer = settling;
        if (settling) {
            SetTimer(FWindow, SettleTimer, SettleInterval, nullptr);
        } else {
            KillTimer(FWindow, SettleTimer);
        }
    }
    if (const auto due = FPads.Input().NextRepeat()) {
        const auto wait = static_cast<UINT>(std::max<int32_t>(0, static_cast<int32_t>(*due - now)));
        SetTimer(FWindow, RepeatTimer, wait, nullptr);
    } else {
        KillTimer(FWindow, RepeatTimer);
    }
}

void TController::PresenceChanged(bool present) {
    if (present == FPresent) {
        return;
    }
    if (present) {
        // Pads may have come or gone meanwhile; what they did while the
        // player was away is taken in as such first.
        FPads.Scan(FGame.TickCount());
    }
    FPresent = present;
    FPads.Input().SetPresent(present);
    Arm();
}

// Presses are handled from the message queue, not inside the read: a press
// may play a whole game, and the timers must go on meanwhile.
void TController::PadPressed(TPadButton button) {
    PostMessageW(FWindow, PressMessage, static_cast<WPARAM>(button),
                 reinterpret_cast<LPARAM>(ModalBoxUp()));
}

void TController::LastPadUnplugged() {
    PostMessageW(FWindow, UnpluggedMessage, 0, 0);
}

void TController::Act(HWND box, TPadButton button) {
    TPadScene scene = TPadScene::Game;
    if (box != nullptr) {
        scene = TPadScene::Dialog;
    } else if (FGame.Held()) {
        scene = TPadScene::Held;
    }
    const TPadAction action = PadAction(button, scene, FGame.GameRunning());
    switch (action.Kind) {
    case TPadAction::TKind::Nothing:
        break;
    case TPadAction::TKind::GameKey:
        FGame.Key(action.Key);
        break;
    case TPadAction::TKind::DialogOk:
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        break;
    case TPadAction::TKind::DialogCancel:
        PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
        break;
    }
}

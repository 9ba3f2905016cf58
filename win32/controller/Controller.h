// The game controller of the game window, through XInput. Nothing is read
// while no pad is there: Windows tells when a device comes or goes (a
// notice for the HID and XInput device classes to a window of the
// controller's own), and only then, at the start and when the player comes
// back are XInput's slots looked at. A pad found is read on a timer while the
// player is at the game. Its presses go to the game as its keys, or to the
// modal box that is up (A for OK, B for Cancel; either closes a message).
#pragma once

#include "frontend/PadInput.h"
#include "frontend/PadKeys.h"
#include "win32/controller/XInput.h"
#include "win32/controller/XInputPads.h"

#include <windows.h>

#include <cstdint>

class TController : private TPadListener {
public:
    // After Windows tells of a device, XInput may take a moment to see the
    // pad: the slots are looked at this often, for this long.
    static constexpr UINT SettleInterval = 100;
    static constexpr uint32_t SettleTime = 3000;

    // Reads the pads in XInput's slots for game; present: whether the player
    // is at the game now. The slots are first looked at once the message
    // loop runs, so that the window is up first.
    TController(TPadGame& game, bool present, TXInput xinput = LoadXInput());
    ~TController() override;
    TController(const TController&) = delete;
    TController& operator=(const TController&) = delete;

    // The player came to the game or left it.
    void PresenceChanged(bool present);

    // The window that takes Windows' device notices and the timers.
    HWND Window() const { return FWindow; }
    // How often the pads are read now, in ms; 0 while nothing is read.
    UINT PollInterval() const { return FPollInterval; }
    size_t Pads() const { return FPads.Count(); }

private:
    enum : UINT { PressMessage = WM_APP + 1, UnpluggedMessage, StartMessage };
    enum : UINT_PTR { PollTimer = 1, RepeatTimer, SettleTimer };

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Scan();
    void Poll();
    void DevicesChanged();
    // Sets the timers for what is to be read next: the pads, the repeat of
    // a held direction, the slots while devices settle.
    void Arm();
    void PadPressed(TPadButton button) override;
    void LastPadUnplugged() override;
    void Act(HWND box, TPadButton button);

    TPadGame& FGame;
    TXInputPads FPads;
    HWND FWindow = nullptr;
    HDEVNOTIFY FNotices[2] = {};
    bool FPresent;
    UINT FPollInterval = 0;
    bool FSettleTimer = false;
    uint32_t FSettleUntil = 0;
};

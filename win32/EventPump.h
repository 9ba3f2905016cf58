// The one thread's messages and time, as the game on the game window uses
// them. The game runs nested in the handler that started it: handling all
// pending events is a PeekMessage loop, and an open menu, a dragged window
// or a modal dialog holds the game in Windows' own modal loop.
#pragma once

#include "core/GamePump.h"

#include <windows.h>

#include <optional>

class TClientArea;

class TWindowPump : public TGamePump {
public:
    explicit TWindowPump(TClientArea& client) : FClient(client) {}
    // The game window, once it exists.
    void Attach(HWND gameWindow) { FGameWindow = gameWindow; }

    void ProcessMessages() override;
    void SleepUntilEvent(uint32_t msUntilStep) override;
    // Another window of the program's own (settings, high scores) has the
    // keyboard, where the player cannot steer; or the menu bar is in use.
    bool GameHeld() override;
    uint32_t GetTickCount() override;
    void Sleep(uint32_t ms) override;
    bool QueryPerformanceCounter(int64_t& counter) override;
    bool Terminated() override { return FTerminated; }

    // The program has been asked to end; it is never taken back.
    void Terminate() { FTerminated = true; }
    // WM_ENTERMENULOOP and WM_EXITMENULOOP.
    void SetMenuLoop(bool inLoop) { FMenuLoop = inLoop; }

    // Each game's seed comes from the performance counter. A copy of the
    // program built for the end-to-end tests (tests/lib/seed/) sets this
    // before wWinMain to deal a chosen game; Brindlex.exe never does.
    static inline std::optional<int64_t> ChosenSeed;

private:
    TClientArea& FClient;
    HWND FGameWindow = nullptr;
    bool FTerminated = false;
    bool FMenuLoop = false;
};

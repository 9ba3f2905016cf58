// The one thread's events and time, as the game on the game window uses
// them: Qt's event loop, nested inside the handler that started the game.
#pragma once

#include "core/GamePump.h"

#include <optional>

class TClientArea;
class TMenuBar;

class TWindowPump : public TGamePump {
    // The game window's menu bar holds the game, and so does another window
    // of the game's own (settings, high scores) while it has the keyboard.
public:
    // The window makes its parts after the game that uses them; it hands
    // them over here, before any game starts.
    void Attach(TClientArea* client, TMenuBar* menuBar);

    void ProcessMessages() override;
    void SleepUntilEvent(uint32_t msUntilStep) override;
    bool GameHeld() override;
    // The menu bar is in use: a menu of it is open, or it holds the keyboard.
    bool MenuActive() const;
    uint32_t GetTickCount() override;
    void Sleep(uint32_t ms) override;
    bool QueryPerformanceCounter(int64_t& counter) override;
    bool Terminated() override { return FTerminated; }

    // The program has been asked to end; it is never taken back.
    void Terminate() { FTerminated = true; }

    // Each game's seed comes from the steady clock. A copy of the program
    // built for the end-to-end tests (tests/lib/seed/) sets this before main
    // to deal a chosen game; the game itself never does.
    static inline std::optional<int64_t> ChosenSeed;

private:
    TClientArea* FClient = nullptr;
    TMenuBar* FMenuBar = nullptr;
    bool FTerminated = false;
};

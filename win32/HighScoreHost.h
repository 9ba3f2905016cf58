// The end of a game as the desktop serves it: the name prompt over the game
// window, and the profile's place.
#pragma once

#include "core/HighScoreHost.h"

#include <windows.h>

class TClientArea;
class TWindowPump;

class TWindowHighScoreHost : public THighScoreHost {
public:
    TWindowHighScoreHost(TWindowPump& pump, TClientArea& client) : FPump(pump), FClient(client) {}
    // The game window, which owns the prompt, once it exists.
    void Attach(HWND window) { FWindow = window; }

    std::string InputQuery(int place, uint32_t score, const std::string& value) override;
    std::string ProfileFileName() override;

private:
    TWindowPump& FPump;
    TClientArea& FClient;
    HWND FWindow = nullptr;
};

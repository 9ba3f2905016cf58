// The end of a game as the desktop serves it: the name prompt over the game
// window, and the profile's place.
#pragma once

#include "core/HighScoreHost.h"

#include <windows.h>

#include <string>
#include <utility>

class TClientArea;
class TWindowPump;

class TWindowHighScoreHost : public THighScoreHost {
public:
    // profileFile: where the profile lies; empty for where the store puts it.
    TWindowHighScoreHost(TWindowPump& pump, TClientArea& client, std::string profileFile)
        : FPump(pump), FClient(client), FProfileFile(std::move(profileFile)) {}
    // The game window, which owns the prompt, once it exists.
    void Attach(HWND window) { FWindow = window; }

    std::string InputQuery(int place, uint32_t score, const std::string& value) override;
    std::string ProfileFileName() override;

private:
    TWindowPump& FPump;
    TClientArea& FClient;
    std::string FProfileFile;
    HWND FWindow = nullptr;
};

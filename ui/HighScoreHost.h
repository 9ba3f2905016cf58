// The end of a game on the game window: the name prompt, and the profile's place.
#pragma once

#include "core/HighScoreHost.h"

#include <string>

class QWidget;
class TClientArea;
class TWindowPump;

class TWindowHighScoreHost : public THighScoreHost {
public:
    // profileFile: where the profile lies; empty for where the rule puts it.
    TWindowHighScoreHost(TWindowPump& pump, std::string profileFile);

    // The window the prompt belongs to, and its client area, which shows
    // all that was drawn before the prompt opens.
    void Attach(QWidget* window, TClientArea* client);

    std::string InputQuery(int place, uint32_t score, const std::string& value) override;
    std::string ProfileFileName() override;

private:
    TWindowPump& FPump;
    std::string FProfileFile;
    QWidget* FWindow = nullptr;
    TClientArea* FClient = nullptr;
};

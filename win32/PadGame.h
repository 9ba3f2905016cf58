// The game window as the game controller acts on it.
#pragma once

#include "frontend/PadKeys.h"

class TForm1;

class TWindowPadGame : public TPadGame {
public:
    explicit TWindowPadGame(TForm1& form) : FForm(form) {}

    uint32_t TickCount() override;
    bool GameRunning() override;
    bool Held() override;
    void Key(uint16_t key) override;
    void LastPadUnplugged() override;

private:
    TForm1& FForm;
};

// What the game shows, on the game window: cells and the preview on its
// client area, the counters in its side panel, the game menu's state.
#pragma once

#include "core/GameView.h"

#include <windows.h>

class TClientArea;

class TWindowView : public TGameView {
public:
    explicit TWindowView(TClientArea& client) : FClient(client) {}
    // The window's menu bar, once it exists.
    void Attach(HMENU menu) { FMenu = menu; }

    void PaintCell(int32_t col, int32_t row, TCellPicture picture) override;
    void PaintPreview(int32_t place, uint8_t kind) override;
    void ClearPreview() override;
    void ShowCounters(uint32_t score, uint32_t jewels, uint32_t level) override;
    void EnableGameMenu(bool gameRunning) override;

private:
    TClientArea& FClient;
    HMENU FMenu = nullptr;
};

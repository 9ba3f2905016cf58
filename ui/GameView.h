// What the game shows, on the game window: the well and the preview in its
// client area, the counters in their labels, the game menu's items.
#pragma once

#include "core/GameView.h"

class QAction;
class QLabel;
class TClientArea;

class TWindowView : public TGameView {
public:
    struct TCounters {
        QLabel* Score;
        QLabel* Jewels;
        QLabel* Level;
    };
    struct TGameMenu {
        QAction* New;
        QAction* Pause;
        QAction* Abort;
    };

    // The window makes its parts after the game that draws on them; it
    // hands them over here, before any game starts.
    void Attach(TClientArea* client, TCounters counters, TGameMenu menu);

    void PaintCell(int32_t col, int32_t row, TCellPicture picture) override;
    void PaintPreview(int32_t place, uint8_t kind) override;
    void ClearPreview() override;
    void ShowCounters(uint32_t score, uint32_t jewels, uint32_t level) override;
    void EnableGameMenu(bool gameRunning) override;

private:
    TClientArea* FClient = nullptr;
    TCounters FCounters{};
    TGameMenu FMenu{};
};

/*
 * Relays the game's view calls: cells, the preview and counters go straight to the client area,
 * and the game menu's state to the menu bar.
 */
#include "win32/GameView.h"

#include "win32/ClientArea.h"
#include "win32/MenuBar.h"

void TWindowView::PaintCell(int32_t col, int32_t row, TCellPicture picture) {
    FClient.PaintCell(col, row, picture);
}

void TWindowView::PaintPreview(int32_t place, uint8_t kind) {
    FClient.PaintPreviewCell(place, kind);
}

void TWindowView::ClearPreview() {
    FClient.ClearPreview();
}

void TWindowView::ShowCounters(uint32_t score, uint32_t jewels, uint32_t level) {
    FClient.ShowCounters(score, jewels, level);
}

void TWindowView::EnableGameMenu(bool gameRunning) {
    // Before Attach there is no menu bar, and the call is dropped.
    if (FMenu != nullptr) {
        ::EnableGameMenu(FMenu, gameRunning);
    }
}

/*
 * Answers a game controller from the game window; its keys and last unplugging run through
 * RunCommand, which closes a window closed mid-game.
 */
#include "ui/PadGame.h"

#include "ui/MainWindow.h"

uint32_t TWindowPadGame::TickCount() {
    return FForm.GetTickCount();
}

bool TWindowPadGame::GameRunning() {
    return FForm.GameRunning();
}

bool TWindowPadGame::Held() {
    return FForm.GameHeld();
}

void TWindowPadGame::Key(uint16_t key) {
    FForm.RunCommand([this, key] { FForm.FormKeyDown(key); });
}

void TWindowPadGame::LastPadUnplugged() {
    FForm.RunCommand([this] { FForm.PauseIfPlaying(); });
}

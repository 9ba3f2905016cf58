/*
 * Answers the game controller's queries from the game window and its pump, and passes its key
 * presses and its unplugged-pad pause to the window through RunCommand.
 */
#include "win32/PadGame.h"

#include "win32/GameWindow.h"

uint32_t TWindowPadGame::TickCount() {
    return FForm.Pump().GetTickCount();
}

bool TWindowPadGame::GameRunning() {
    return FForm.GameRunning();
}

bool TWindowPadGame::Held() {
    return FForm.Pump().GameHeld();
}

void TWindowPadGame::Key(uint16_t key) {
    FForm.RunCommand([this, key] { FForm.FormKeyDown(key); });
}

void TWindowPadGame::LastPadUnplugged() {
    FForm.RunCommand([this] { FForm.PauseIfPlaying(); });
}

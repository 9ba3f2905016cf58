/*
 * Builds the game window's menu bar from translated captions and keeps its items' enabled and
 * checked states in step with the game. The state functions find items by command number, so they
 * need only the bar's handle and not the popups'.
 */
#include "win32/MenuBar.h"

#include "frontend/WindowTexts.h"
#include "win32/Translate.h"

namespace {

void Append(HMENU menu, UINT item, TText text) {
    AppendMenuW(menu, MF_STRING, item, Tr(text).c_str());
}

} // namespace

HMENU CreateMainMenu() {
    HMENU game = CreatePopupMenu();
    Append(game, mniNew, GameWindowTexts::NewGame);
    Append(game, mniPause, GameWindowTexts::PauseGame);
    Append(game, mniAbort, GameWindowTexts::AbortGame);
    AppendMenuW(game, MF_SEPARATOR, 0, nullptr);
    Append(game, mniHighscores, GameWindowTexts::HighScores);
    AppendMenuW(game, MF_SEPARATOR, 0, nullptr);
    Append(game, mniExit, GameWindowTexts::Exit);

    HMENU options = CreatePopupMenu();
    Append(options, mniKeys, GameWindowTexts::Keys);
    Append(options, mniSettings, GameWindowTexts::Settings);
    Append(options, mniSound, GameWindowTexts::Sound);

    HMENU bar = CreateMenu();
    // A popup goes into the bar with its handle in the item's id slot, as MF_POPUP requires.
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(game), Tr(GameWindowTexts::Game).c_str());
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(options),
                Tr(GameWindowTexts::Options).c_str());
    // A new bar starts as if no game runs: New on, Pause and Abort grayed.
    EnableGameMenu(bar, false);
    return bar;
}

void EnableGameMenu(HMENU menu, bool gameRunning) {
    const UINT on = MF_BYCOMMAND | MF_ENABLED;
    const UINT off = MF_BYCOMMAND | MF_GRAYED;
    // New and the other two are always set opposite, so exactly one way into a game or out of it
    // is offered.
    EnableMenuItem(menu, mniNew, gameRunning ? off : on);
    EnableMenuItem(menu, mniPause, gameRunning ? on : off);
    EnableMenuItem(menu, mniAbort, gameRunning ? on : off);
}

void CheckSoundItem(HMENU menu, bool on) {
    CheckMenuItem(menu, mniSound, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

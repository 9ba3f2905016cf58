// The game window. It carries the whole game: TGame's operations are its
// own, and it gives the game the desktop's roles (what it shows, the message
// pump, the sounds, the name prompt).
#pragma once

#include "core/Game.h"
#include "frontend/FreshKeys.h"
#include "frontend/Presence.h"
#include "frontend/SoundOutput.h"
#include "win32/ClientArea.h"
#include "win32/EventPump.h"
#include "win32/GameView.h"
#include "win32/HighScoreHost.h"
#include "win32/PadGame.h"
#include "win32/Pictures.h"

#include <windows.h>

#include <functional>
#include <string>

class TForm3;
class tForm2;

class TForm1 : public TGame {
public:
    // Creates the window, hidden, and reads the profile. profileFile: where
    // the profile lies; empty for where the store puts it.
    explicit TForm1(HINSTANCE instance, std::string profileFile = {});
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return FHandle; }
    // Shows the window in the middle of the screen.
    void Show(int showCommand);
    // The settings and high-scores windows, shown and hidden by the menus.
    void SetSecondaryWindows(tForm2* settings, TForm3* highScores);

    // Runs a command of the keys or the menu; a game it played may have
    // ended because the window was closed, and then the window closes now.
    void RunCommand(const std::function<void()>& command);

    TWindowPump& Pump() { return FPump; }
    // Where the profile lies now.
    std::string ProfileFileName() { return FHighScoreHost.ProfileFileName(); }
    // The counters as the side panel shows them.
    const TClientArea& ClientArea() const { return FClient; }

    // The window as a game controller acts on it.
    TPadGame& PadGame() { return FPadGame; }
    // Whether the player is at the game; watch is told each time the player
    // comes or goes.
    bool Present() const { return FPresence.Present(); }
    void WatchPresence(std::function<void(bool present)> watch) {
        FPresenceWatch = std::move(watch);
    }
    // The game's sounds go to output from now on (nullptr: none).
    void SetSoundOutput(TSoundOutput* output) { FSounds.SetOutput(output); }
    // The Options menu's sound switch, as the profile had it at start-up or
    // the player has turned it since.
    bool SoundOn() const { return FSoundOn; }

    void mniExitClick();
    void mniHighscoresClick();
    void mniKeysClick();
    void mniSettingsClick();
    void mniSoundClick();

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void FormCreate();
    void SetDpi(TDpi dpi);
    void Key(UINT message, WPARAM wParam, LPARAM lParam);
    void Command(UINT item);
    void Close();
    // Windows is ending the session: a game ends and its score is saved
    // before this returns, since the process may end at any moment after.
    [[noreturn]] void EndSession();
    void PresenceChanged(bool changed);
    // A high score whose save failed gets its last chance as the program
    // ends; if it fails again, the player is told that it is lost.
    void RetryHighScoreSaveAtExit();

    TPictures FPictures;
    TClientArea FClient;
    // The game's roles. TGame, made before them, only remembers them.
    TWindowView FView;
    TWindowPump FPump;
    TSoundRelay FSounds;
    TWindowHighScoreHost FHighScoreHost;

    HWND FHandle = nullptr;
    HMENU FMenu = nullptr;
    HICON FIcons[2] = {};
    tForm2* FSettings = nullptr;
    TForm3* FHighScores = nullptr;
    TPresence FPresence;
    std::function<void(bool)> FPresenceWatch;
    TFreshKeys FKeys;
    TWindowPadGame FPadGame{*this};
    bool FSoundOn = true;
};

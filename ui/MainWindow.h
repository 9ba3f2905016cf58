// The game window. It carries the whole game: TGame's operations are its
// own, and it gives the game the desktop's roles (what it shows, the event
// pump, the sounds, the name prompt).
#pragma once

#include "core/Game.h"
#include "frontend/SoundOutput.h"
#include "ui/EventPump.h"
#include "ui/GameView.h"
#include "ui/HighScoreHost.h"
#include "ui/PadGame.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QLabel;
class TClientArea;
class TMenuBar;
class TPlayerPresence;

class TForm1 : public QMainWindow, public TGame {
    Q_OBJECT

public:
    // profileFile: where the profile lies; empty for beside the executable.
    explicit TForm1(std::string profileFile = {});

    // The settings and high-scores windows, shown and hidden by the Options
    // and Game menus. Each is made by its maker when first opened: most
    // sessions never open them. An empty maker: no such window.
    using TWindowMaker = std::function<QWidget*()>;
    void SetSecondaryWindows(TWindowMaker settings, TWindowMaker highScores);

    // The menu bar.
    QAction* mniNew;
    QAction* mniPause;
    QAction* mniAbort;
    QAction* mniHighscores;
    QAction* mniExit;
    QAction* mniKeys;
    QAction* mniSettings;
    QAction* mniSound; // checked while the game's sounds are on

    // The counters.
    QLabel* lblScoreHeader;
    QLabel* lblScore;
    QLabel* lblJewelsHeader;
    QLabel* lblJewels;
    QLabel* lblLevelHeader;
    QLabel* lblLevel;
    QLabel* lblNext;

    TClientArea* ClientArea() const { return FClient; }
    // Whether the player is at the game; a game pauses when the player leaves.
    TPlayerPresence* Presence() const { return FPresence; }
    // The window as a game controller acts on it.
    TPadGame& PadGame() { return FPadGame; }

    // The game's sounds go to output from now on (nullptr: none).
    void SetSoundOutput(TSoundOutput* output) { FSounds.SetOutput(output); }
    // The Options menu's sound switch, as the profile had it at start-up or
    // the player has turned it since.
    bool SoundOn() const { return FSoundOn; }

    // Runs a command of the keys, the menu or the game controller; a game it
    // played may have ended because the window was closed, and then the
    // window closes now.
    void RunCommand(const std::function<void()>& command);

    // The window's roles, as its other parts and its tests ask about them.
    bool MenuActive() const { return FPump.MenuActive(); }
    bool GameHeld() { return FPump.GameHeld(); }
    bool Terminated() { return FPump.Terminated(); }
    uint32_t GetTickCount() { return FPump.GetTickCount(); }
    std::string ProfileFileName() { return FHighScoreHost.ProfileFileName(); }

    void mniExitClick();
    void mniHighscoresClick();
    void mniKeysClick();
    void mniSettingsClick();
    void mniSoundClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    void FormCreate();
    void CreateMenu();
    void CreateLabels();
    // A high score whose save failed gets its last chance as the program
    // ends; if it fails again, the player is told that it is lost.
    void RetryHighScoreSaveAtExit();

    // The game's roles. TGame, made before them, only remembers them.
    TWindowView FView;
    TWindowPump FPump;
    TSoundRelay FSounds;
    TWindowHighScoreHost FHighScoreHost;
    TWindowPadGame FPadGame{*this};

    TClientArea* FClient;
    TMenuBar* FMenuBar = nullptr;
    TPlayerPresence* FPresence;
    TWindowMaker FMakeSettingsWindow;
    TWindowMaker FMakeHighScoresWindow;
    QWidget* FSettingsWindow = nullptr;
    QWidget* FHighScoresWindow = nullptr;
    bool FSoundOn = true;
};

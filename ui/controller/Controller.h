// The game controller of the game window. SDL's pads are read whenever the
// device watch tells that something happened to one; their presses go to the
// game as its keys, or to the modal dialog that is up (A for OK, B for
// Cancel; either closes a message), and only while the player is at the game.
#pragma once

#include "frontend/PadInput.h"
#include "frontend/PadKeys.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <memory>

class QWidget;
class TDeviceWatch;
class TGamePads;
class TPlayerPresence;

class TController : public QObject, private TPadListener {
public:
    // Watches for a pad's device file once the event loop runs, so the
    // window is up first; SDL is loaded and started only when one is there
    // (at once, or whenever one comes). The controller belongs to parent.
    TController(TPadGame& game, TPlayerPresence& presence, QObject* parent);
    ~TController() override;

    // Reads the pads now; the first call starts SDL (which finds a pad
    // without a device file too, such as SDL's virtual one).
    void Poll();

private:
    void Watch();
    // Before SDL is started: starts it if a pad's device file is there, and
    // looks again while the devices settle.
    void Look();
    void Start();
    void Arm();
    void PresenceChanged(bool present);
    void PadPressed(TPadButton button) override;
    void LastPadUnplugged() override;
    void Act(QWidget* modal, TPadButton button);

    TPadGame& FGame;
    TPlayerPresence& FPresence;
    std::unique_ptr<TGamePads> FPads;
    TDeviceWatch* FWatch = nullptr;
    QTimer FRepeat;  // the next repeat of a held direction
    QTimer FPolling; // pads without a watched file; devices settling after a change
    uint32_t FSettleUntil = 0;
    uint32_t FWatchedChanges = 0; // the pads' changes when their files were last watched
    bool FUnwatched = false;      // a pad whose file is not watched
};

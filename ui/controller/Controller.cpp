#include "ui/controller/Controller.h"

#include "ui/PlayerPresence.h"
#include "ui/controller/GamePads.h"
#include "ui/platform/DeviceWatch.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace {

// After a device file came or went, the system may take a while (udev's
// rules, the permissions) before SDL sees the pad: it is looked for this
// often, for this long.
constexpr int SettleInterval = 100;
constexpr uint32_t SettleTime = 3000;

} // namespace

TController::TController(TPadGame& game, TPlayerPresence& presence, QObject* parent)
    : QObject(parent), FGame(game), FPresence(presence) {
    FRepeat.setSingleShot(true);
    FRepeat.setTimerType(Qt::PreciseTimer);
    FPolling.setTimerType(Qt::PreciseTimer);
    connect(&FRepeat, &QTimer::timeout, this, &TController::Poll);
    connect(&FPolling, &QTimer::timeout, this, &TController::Look);
    connect(&FPresence, &TPlayerPresence::PresenceChanged, this, &TController::PresenceChanged);
    QTimer::singleShot(0, this, [this] {
        if (FWatch == nullptr) {
            Watch();
            Look();
        }
    });
}

TController::~TController() = default;

void TController::Watch() {
    FWatch = new TDeviceWatch(this);
    connect(FWatch, &TDeviceWatch::DevicesChanged, this, [this] {
        FSettleUntil = FGame.TickCount() + SettleTime;
        Look();
    });
    connect(FWatch, &TDeviceWatch::InputArrived, this, &TController::Poll);
}

void TController::Look() {
    if (FPads || FWatch->GamepadPresent()) {
        Poll();
        return;
    }
    // A pad just plugged in may take a moment to become readable (udev's
    // rules, the permissions).
    if (static_cast<int32_t>(FSettleUntil - FGame.TickCount()) > 0) {
        FPolling.start(SettleInterval);
    } else {
        FPolling.stop();
    }
}

void TController::Start() {
    FPads = std::make_unique<TGamePads>(static_cast<TPadListener&>(*this));
    FPads->Input().SetPresent(FPresence.Present());
}

void TController::Poll() {
    if (FWatch == nullptr) {
        Watch();
    }
    if (!FPads) {
        Start();
    }
    FPads->Pump(FGame.TickCount());
    Arm();
}

// Wakes the next poll: at the next repeat, and while a pad has no watched
// device file or the devices are settling. Otherwise only the watch wakes it.
void TController::Arm() {
    const uint32_t now = FGame.TickCount();
    const bool settling = static_cast<int32_t>(FSettleUntil - now) > 0;
    // A device file that could not be opened yet is tried again while settling.
    if (FPads->Changes() != FWatchedChanges || settling) {
        FWatchedChanges = FPads->Changes();
        FUnwatched = !FWatch->WatchInput(FPads->DeviceFiles());
    }
    int interval = 0;
    if (FUnwatched && FPads->Input().Present()) {
        interval = FGame.GameRunning() ? PadPollInterval : PadIdlePollInterval;
    } else if (settling) {
        interval = SettleInterval;
    }
    if (interval == 0) {
        FPolling.stop();
    } else if (!FPolling.isActive() || FPolling.interval() != interval) {
        FPolling.start(interval);
    }
    if (const auto due = FPads->Input().NextRepeat()) {
        FRepeat.start(std::max(0, static_cast<int32_t>(*due - now)));
    } else {
        FRepeat.stop();
    }
}

void TController::PresenceChanged(bool present) {
    if (!FPads) {
        return;
    }
    if (present) {
        // What happened while the player was away is taken in as such first.
        FPads->Pump(FGame.TickCount());
    }
    FPads->Input().SetPresent(present);
    Arm();
}

// Presses are handled from the event queue, not inside the poll: a press may
// play a whole game, and the watch and the timers must go on meanwhile. Each
// belongs to what was up when it was taken in: a press made while a dialog
// was up does nothing once it has closed, and the other way round.
void TController::PadPressed(TPadButton button) {
    QPointer<QWidget> modal = QApplication::activeModalWidget();
    QMetaObject::invokeMethod(
        this,
        [this, button, modal, inDialog = modal != nullptr] {
            // The dialog may have gone meanwhile: then the press was its.
            if (FPresence.Present() && QApplication::activeModalWidget() == modal &&
                (modal != nullptr) == inDialog) {
                Act(modal, button);
            }
        },
        Qt::QueuedConnection);
}

void TController::LastPadUnplugged() {
    QMetaObject::invokeMethod(
        this, [this] { FGame.LastPadUnplugged(); }, Qt::QueuedConnection);
}

void TController::Act(QWidget* modal, TPadButton button) {
    // A modal dialog holds the game: the key help, the name prompt, an error box.
    TPadScene scene = TPadScene::Game;
    if (modal != nullptr) {
        scene = TPadScene::Dialog;
    } else if (QApplication::activePopupWidget() != nullptr || FGame.Held()) {
        scene = TPadScene::Held;
    }
    const TPadAction action = PadAction(button, scene, FGame.GameRunning());
    auto* dialog = qobject_cast<QDialog*>(modal);
    switch (action.Kind) {
    case TPadAction::TKind::Nothing:
        break;
    case TPadAction::TKind::GameKey:
        FGame.Key(action.Key);
        break;
    case TPadAction::TKind::DialogOk:
        if (dialog != nullptr) {
            dialog->accept();
        }
        break;
    case TPadAction::TKind::DialogCancel:
        if (dialog != nullptr) {
            dialog->reject();
        }
        break;
    }
}

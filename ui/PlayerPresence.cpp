#include "ui/PlayerPresence.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

TPlayerPresence::TPlayerPresence(QWidget& gameWindow)
    : QObject(&gameWindow), FGameWindow(gameWindow),
      FPresence(QGuiApplication::applicationState() == Qt::ApplicationActive,
                gameWindow.isMinimized()) {
    // The program as a whole: a window of its own taking the keyboard from
    // the game window (settings, high scores, a dialog) keeps it active.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                Changed(FPresence.SetProgramActive(state == Qt::ApplicationActive));
            });
    gameWindow.installEventFilter(this);
}

bool TPlayerPresence::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &FGameWindow && event->type() == QEvent::WindowStateChange) {
        Changed(FPresence.SetMinimised(FGameWindow.isMinimized()));
    }
    return false;
}

void TPlayerPresence::Changed(bool changed) {
    if (changed) {
        emit PresenceChanged(FPresence.Present());
    }
}

// Whether the player is at the game, as Qt tells of the program's state and
// the game window's (frontend/Presence.h has the rule).
#pragma once

#include "frontend/Presence.h"

#include <QObject>

class QWidget;

class TPlayerPresence : public QObject {
    Q_OBJECT

public:
    explicit TPlayerPresence(QWidget& gameWindow);

    bool Present() const { return FPresence.Present(); }

signals:
    // Sent when the player leaves (another program became active, the game
    // window was minimised) and when the player comes back.
    void PresenceChanged(bool present);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Changed(bool changed);

    QWidget& FGameWindow;
    TPresence FPresence;
};

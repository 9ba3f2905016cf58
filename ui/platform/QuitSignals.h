// The signals by which the system asks a program to end: SIGTERM (a logout,
// a shutdown, a package upgrade) and SIGHUP (its terminal closed). The
// program ends on them as it does when its window is closed, so a game that
// runs ends the ordinary way and its score is saved.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

class TQuitSignals : public QObject {
public:
    // From now on such a signal runs quit from the event loop (never from
    // the signal handler itself). One object at a time.
    TQuitSignals(std::function<void()> quit, QObject* parent);
    ~TQuitSignals() override;
    TQuitSignals(const TQuitSignals&) = delete;
    TQuitSignals& operator=(const TQuitSignals&) = delete;

private:
    std::function<void()> FQuit;
    QSocketNotifier* FNotifier = nullptr;
};

/*
 * Turns SIGTERM and SIGHUP into a call of the quit function from Qt's event loop through a pipe to
 * itself. The handler writes a byte, and a socket notifier on the pipe's read end drains the pipe
 * and calls quit. The pipe's ends are globals because the handler can reach nothing else, hence
 * one object at a time.
 */
#include "ui/platform/QuitSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The handler may only write a byte; the event loop reads it.
int gWrite = -1;
int gRead = -1;

// errno is put back so that the code the signal interrupted sees its own.
extern "C" void Wake(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(gWrite, &byte, 1);
    errno = saved;
}

} // namespace

TQuitSignals::TQuitSignals(std::function<void()> quit, QObject* parent)
    : QObject(parent), FQuit(std::move(quit)) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        return; // the signals keep ending the program at once
    }
    gRead = ends[0];
    gWrite = ends[1];
    FNotifier = new QSocketNotifier(gRead, QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(gRead, bytes, sizeof bytes) > 0) {
        }
        FQuit();
    });
    struct sigaction action {};
    action.sa_handler = Wake;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

TQuitSignals::~TQuitSignals() {
    if (gRead < 0) {
        return;
    }
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGHUP, SIG_DFL);
    delete FNotifier;
    ::close(gRead);
    ::close(gWrite);
    gRead = gWrite = -1;
}

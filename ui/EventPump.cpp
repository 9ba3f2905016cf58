#include "ui/EventPump.h"

#include "ui/ClientArea.h"
#include "ui/MenuBar.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <limits>
#include <thread>

namespace {

using TClock = std::chrono::steady_clock;

} // namespace

void TWindowPump::Attach(TClientArea* client, TMenuBar* menuBar) {
    FClient = client;
    FMenuBar = menuBar;
}

void TWindowPump::ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    FClient->Flush();
}

void TWindowPump::SleepUntilEvent(uint32_t msUntilStep) {
    FClient->Flush();
    if (msUntilStep == 0) {
        return;
    }
    // Nothing but an event or the step falling due can change what the next
    // turn does, so sleep until the first of them.
    QTimer due;
    due.setSingleShot(true);
    due.setTimerType(Qt::PreciseTimer);
    if (msUntilStep != std::numeric_limits<uint32_t>::max()) {
        due.start(static_cast<int>(msUntilStep));
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    FClient->Flush();
}

bool TWindowPump::MenuActive() const {
    return FMenuBar->InUse();
}

bool TWindowPump::GameHeld() {
    // Only a window of the program's own can be the active one here; a
    // modal dialog holds the game in a loop of its own anyway.
    const QWidget* active = QApplication::activeWindow();
    return MenuActive() || (active != nullptr && active != FMenuBar->window());
}

uint32_t TWindowPump::GetTickCount() {
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(TClock::now().time_since_epoch());
    return static_cast<uint32_t>(now.count());
}

void TWindowPump::Sleep(uint32_t ms) {
    // What was drawn is on the screen before the pause, so it is seen for all of it.
    FClient->Flush();
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool TWindowPump::QueryPerformanceCounter(int64_t& counter) {
    if (ChosenSeed) {
        counter = *ChosenSeed;
        return true;
    }
    counter = std::chrono::duration_cast<std::chrono::nanoseconds>(TClock::now().time_since_epoch())
                  .count();
    return true;
}

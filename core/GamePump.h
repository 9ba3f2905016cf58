// The one thread's events and time, as the game uses them: the drop loop and
// the cascade hand pending events to their handlers, wait, sleep and read the
// tick count through these.
#pragma once

#include <cstdint>

class TGamePump {
public:
    virtual ~TGamePump() = default;

    // Handles every window event that is waiting, then returns; never waits.
    virtual void ProcessMessages() = 0;
    // The pause that ends a waiting turn of the drop loop, after its events
    // have been handled. The plain rule is Sleep(15). A pump that can wait for
    // events may instead return as soon as one has arrived and been handled,
    // or once msUntilStep milliseconds have passed (UINT32_MAX: no step is due).
    virtual void SleepUntilEvent(uint32_t msUntilStep) = 0;
    // True while the desktop holds the game without a modal loop of its
    // own: the window's menu bar is in use (a menu of it is open, or the bar
    // holds the keyboard after Esc in a menu or a lone Alt), or another
    // window of the game's own has the keyboard, where the player cannot
    // steer. Like a modal dialog, it holds the game: the trio takes no step
    // and a cascade waits before its next frame until the hold ends.
    virtual bool GameHeld() = 0;
    // Milliseconds since some fixed moment; wraps after 2^32 - 1.
    virtual uint32_t GetTickCount() = 0;
    // Gives up the thread for ms milliseconds; what was drawn is on the
    // screen for all of them.
    virtual void Sleep(uint32_t ms) = 0;
    // A fast-running counter for seeding; false when there is none.
    virtual bool QueryPerformanceCounter(int64_t& counter) = 0;
    // True once the program has been asked to end.
    virtual bool Terminated() = 0;
};

// What the sound's rules ask of a platform's sound system. The rules decide
// when; a device only does, at once, and says whether it could. Every call
// comes from the one thread that runs the rules.
//
// The shape is that of a mixing engine that plays whole clips handed to it:
// PulseAudio with a stream per channel, SDL_mixer's channels, or XAudio2,
// where the engine is the system, the mastering voice the open device, a
// source voice a channel, submitting a clip's buffer starting it, and a
// voice's queued buffers what is playing.
#pragma once

#include "frontend/sound/SoundClock.h"

#include <cstddef>
#include <string>

class TSoundDevice {
public:
    // Clips that may sound at once; a further one is dropped.
    static constexpr int Channels = 12;

    virtual ~TSoundDevice() = default;

    // The thread that drives the device begins and ends; what the platform
    // wants of such a thread (a name, COM, per-thread state to free) is done
    // here.
    virtual void ThreadBegins() {}
    virtual void ThreadEnds() {}

    // The sound system: libraries loaded, the sound server reached. False,
    // with the reason, when it cannot start; it is then left stopped.
    virtual bool StartSystem(std::string& reason) = 0;
    // Stops the sound system, closed first; the clips made ready are
    // forgotten.
    virtual void StopSystem() = 0;

    // The output device, while the system is started. False, with the
    // reason, when it cannot open.
    virtual bool Open(std::string& reason) = 0;
    // Closes the device; whatever plays stops.
    virtual void Close() = 0;

    // Makes clip number clip ready to play (reads and converts it), while the
    // device is open. False when it cannot be played (no bytes, unreadable).
    virtual bool Prepare(size_t clip) = 0;
    // The length of a clip made ready.
    virtual TSoundDuration Length(size_t clip) const = 0;
    // Starts a clip made ready on a free channel, over whatever else plays.
    // False when every channel is in use.
    virtual bool Start(size_t clip) = 0;
    // Stops every clip that plays.
    virtual void HaltAll() = 0;
    // Whether any clip still plays.
    virtual bool Playing() const = 0;
};

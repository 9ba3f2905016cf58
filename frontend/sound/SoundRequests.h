// What a front end asks of the sound, from the game's thread. Each request is
// carried out in order, soon, on the sound's own thread; none waits for it.
#pragma once

#include "frontend/sound/SoundClock.h"

#include <cstddef>

class TSoundRequests {
public:
    virtual ~TSoundRequests() = default;

    // Off closes the device and stops the sound system; on starts the system
    // again if it had been started, and the device opens with the next sound.
    virtual void SetOn(bool on) = 0;
    // Sounds are coming soon: the sound system starts now, so that the first
    // of them does not wait for it.
    virtual void Ready() = 0;
    // Plays clip number clip unless it cannot start within latest of this
    // request, and keeps the device open for linger after it has ended.
    virtual void Play(size_t clip, TSoundDuration linger, TSoundDuration latest) = 0;
    // Stops every sound that is playing.
    virtual void StopAll() = 0;
    // A sound is likely in about in: the device is opened shortly before,
    // if it is not open then.
    virtual void DueIn(TSoundDuration in) = 0;
    // Clip number clip is likely to be played soon: it is made ready once
    // the device is open and no request waits, so that playing it then, or a
    // sound asked for right after it, does not wait for its reading.
    virtual void Load(size_t clip) = 0;
};

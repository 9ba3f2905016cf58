// Where the game window sends the game's sounds. The player of ui/sound plays
// them through SDL; without one the game is silent.
#pragma once

#include "core/GameHost.h"

#include <cstdint>

class TSoundOutput {
public:
    virtual ~TSoundOutput() = default;
    // Starts a sound at once, or drops it: never late (TGameHost::PlaySound).
    virtual void Play(TSound sound, uint8_t pass) = 0;
    virtual void StopAll() = 0;
    // A sound is likely in about ms milliseconds (TGameHost::SoundDueIn).
    virtual void Prepare(uint32_t ms) = 0;
    // A game starts: sounds are coming. The sound system starts now, not
    // with the program, so a program that plays no game loads nothing of it.
    virtual void Ready() = 0;
    // The Options menu's switch; while it is off, no sound device is open.
    virtual void SetOn(bool on) = 0;
};

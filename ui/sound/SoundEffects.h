// The game window's sounds: the effects tools/sfxgen made, compiled in, and
// played as the game asks for them while the Options menu's switch is on.
// What is played when is the shared layer's (TSoundCues, TSoundMachine);
// this wires it to the clips and to Linux's sound devices.
#pragma once

#include "frontend/SoundOutput.h"

#include <memory>

class TLinuxSoundDevice;
class TSoundThread;
class TSoundCues;

class TSoundEffects : public TSoundOutput {
public:
    // Plays the game's sounds, while on (the Options menu's switch).
    explicit TSoundEffects(bool on);
    ~TSoundEffects() override;
    TSoundEffects(const TSoundEffects&) = delete;
    TSoundEffects& operator=(const TSoundEffects&) = delete;

    void GameStarts() override;
    void Play(TSound sound, uint8_t pass) override;
    void StopAll() override;
    void DueIn(uint32_t ms) override;
    void SetOn(bool on) override;

private:
    std::unique_ptr<TLinuxSoundDevice> FDevice;
    std::unique_ptr<TSoundThread> FThread; // ended before the device goes
    std::unique_ptr<TSoundCues> FCues;
};

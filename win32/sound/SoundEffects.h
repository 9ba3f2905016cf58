// The game window's sounds: the effects tools/sfxgen made, compiled into the
// program as resources, and played through XAudio2 as the game asks for them
// while the Options menu's switch is on. What is played when is the shared
// layer's (TSoundCues, TSoundMachine); this wires it to the clips and to the
// device.
#pragma once

#include "frontend/SoundOutput.h"
#include "frontend/sound/SoundClip.h"
#include "frontend/sound/SoundMachine.h"

#include <windows.h>

#include <memory>

class TXAudio2SoundDevice;
class TSoundThread;
class TSoundCues;

// Clip number n as the resource of the program's module named after it
// ("move", "chime01" ...; type RCDATA); an empty clip where there is none.
TClip CompiledInClip(size_t n);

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

    // What became of the sounds so far, once the requests made are carried out.
    TSoundCounts Settled();

private:
    std::unique_ptr<TXAudio2SoundDevice> FDevice;
    std::unique_ptr<TSoundThread> FThread; // ended before the device goes
    std::unique_ptr<TSoundCues> FCues;
};

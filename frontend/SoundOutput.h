// A front end's sound: the game's sounds, and the player's switch for them.
#pragma once

#include "core/GameSounds.h"

class TSoundOutput : public TGameSounds {
public:
    // The Options menu's switch; while it is off, nothing is heard and no
    // sound device is open.
    virtual void SetOn(bool on) = 0;
};

// The game's sounds go to whichever output is set, or nowhere: a program
// that cannot play sounds, or has not yet started its sound, plays silently.
class TSoundRelay : public TGameSounds {
public:
    void SetOutput(TSoundOutput* output) { FOutput = output; }
    TSoundOutput* Output() const { return FOutput; }

    void GameStarts() override {
        if (FOutput != nullptr) {
            FOutput->GameStarts();
        }
    }
    void Play(TSound sound, uint8_t pass) override {
        if (FOutput != nullptr) {
            FOutput->Play(sound, pass);
        }
    }
    void StopAll() override {
        if (FOutput != nullptr) {
            FOutput->StopAll();
        }
    }
    void DueIn(uint32_t ms) override {
        if (FOutput != nullptr) {
            FOutput->DueIn(ms);
        }
    }

private:
    TSoundOutput* FOutput = nullptr;
};

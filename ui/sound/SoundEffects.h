// The game window's sounds: the effects tools/sfxgen made, compiled in, and
// played by a TSoundPlayer as the game asks for them, while the Options
// menu's switch is on.
#pragma once

#include "frontend/SoundOutput.h"

#include <memory>

class TSoundPlayer;

class TSoundEffects : public TSoundOutput {
public:
    // The chimes of a cascade's passes: no game makes more than 26 passes
    // (each removes at least 3 of the well's 78 jewels).
    static constexpr int Chimes = 26;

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

    TSoundPlayer& Player() { return *FPlayer; }

private:
    std::unique_ptr<TSoundPlayer> FPlayer;
};

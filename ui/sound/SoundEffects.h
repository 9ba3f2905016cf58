// The game window's sounds: the effects tools/sfxgen made, compiled in, and
// played by a TSoundPlayer as the game asks for them, while the Options
// menu's switch is on.
#pragma once

#include "ui/SoundOutput.h"

#include <memory>

class TForm1;
class TSoundPlayer;

class TSoundEffects : public TSoundOutput {
public:
    // The chimes of a cascade's passes: no game makes more than 26 passes
    // (each removes at least 3 of the well's 78 jewels).
    static constexpr int Chimes = 26;

    // Plays the sounds of form's game from now on, as its switch stands.
    explicit TSoundEffects(TForm1& form);
    ~TSoundEffects() override;
    TSoundEffects(const TSoundEffects&) = delete;
    TSoundEffects& operator=(const TSoundEffects&) = delete;

    void Play(TSound sound, uint8_t pass) override;
    void StopAll() override;
    void Prepare(uint32_t ms) override;
    void Ready() override;
    void SetOn(bool on) override;

    TSoundPlayer& Player() { return *FPlayer; }

private:
    TForm1& FForm;
    std::unique_ptr<TSoundPlayer> FPlayer;
};

// What the game makes heard. A front end plays these its own way, or not at
// all; the game never waits for a sound.
#pragma once

#include <cstdint>

enum class TSound : uint8_t {
    Move,      // the trio moved one column
    Rotate,    // the trio's jewels turned
    Land,      // the trio came to rest
    Vanish,    // a pass of a cascade: its jewels vanish
    LevelUp,   // the level rose
    EndOfGame, // the game ended without a new high score
    HighScore, // the game ended with a new high score: the name prompt opens
};

class TGameSounds {
public:
    virtual ~TGameSounds() = default;

    // A game starts: its sounds are coming, and a sound system that takes a
    // moment to start may start now.
    virtual void GameStarts() = 0;
    // Starts a sound, over whatever else is playing. It is heard at once or
    // not at all: a sound is never played late. For TSound::Vanish, pass is
    // the pass of the cascade (1, 2, ...), each a step higher than the one
    // before; otherwise 0.
    virtual void Play(TSound sound, uint8_t pass) = 0;
    // Stops every sound that is playing: the game was paused.
    virtual void StopAll() = 0;
    // A sound is due in about ms milliseconds: the trio rests, and the next
    // step lands it (or ends the game). A sound system that takes a moment
    // to open may get ready now, so that the sound is not late.
    virtual void DueIn(uint32_t ms) = 0;
};

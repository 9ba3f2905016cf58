// The game's sounds as clips: which clip each sound plays, how long the
// device stays open after it, how late it may start, and which clips are
// read ahead because they are likely next. Every front end plays the same
// clips, by the names ClipName gives, while the Options menu's switch is on.
#pragma once

#include "frontend/SoundOutput.h"
#include "frontend/sound/SoundClock.h"
#include "frontend/sound/SoundRequests.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

class TSoundCues : public TSoundOutput {
public:
    // The chimes of a cascade's passes: no game makes more than 26 passes
    // (each removes at least 3 of the well's 78 jewels).
    static constexpr int Chimes = 26;
    // The clips: one for each sound but the vanishing, then a chime for each
    // pass of a cascade.
    static constexpr size_t ClipCount = 7 + Chimes;

    // After a move or a rotation the player is likely to press again soon:
    // the device stays open meanwhile, so that each press is heard at once
    // and the device is not opened and closed at every one. The game's own
    // sounds come seconds apart, and it closes as soon as they end.
    static constexpr TSoundDuration PlayerLinger = std::chrono::milliseconds(1500);
    // A tick or a chime heard late would be out of step with the play, and
    // is dropped; the end of a game marks a moment rather than a beat, and is
    // better heard a little late, where the device is slow to open, than not
    // at all.
    static constexpr TSoundDuration EndLatest = std::chrono::milliseconds(150);

    explicit TSoundCues(TSoundRequests& requests) : FRequests(requests) {}

    // The clip a sound plays; for TSound::Vanish, pass is the cascade's pass
    // (the 26th chime serves any later one).
    static size_t ClipOf(TSound sound, uint8_t pass);
    // A clip's name, the same on every platform: "move", "chime01", ...;
    // empty for a number that is no clip.
    static std::string ClipName(size_t clip);

    void GameStarts() override;
    void Play(TSound sound, uint8_t pass) override;
    void StopAll() override;
    void DueIn(uint32_t ms) override;
    void SetOn(bool on) override;

private:
    TSoundRequests& FRequests;
};

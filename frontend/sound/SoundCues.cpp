/*
 * Maps each game sound to a clip number and forwards it to the shared TSoundRequests with its
 * linger and latest start, reading ahead the clips likely next. Clip numbers run in TSound order,
 * then the chimes, so ClipOf and ClipName must agree with the Effects table.
 */
#include "frontend/sound/SoundCues.h"

#include "frontend/sound/SoundMachine.h"

#include <algorithm>
#include <iterator>

namespace {

// The clips, in the order of TSound; the chimes follow, pass 1 first.
constexpr const char* Effects[] = {"move",    "rotate",   "land",     nullptr,
                                   "levelup", "gameover", "highscore"};
// Chime clips start right after the effects; Vanish's slot is null because it plays a chime
// instead.
constexpr size_t FirstChime = std::size(Effects);
static_assert(TSoundCues::ClipCount == FirstChime + TSoundCues::Chimes);

} // namespace

size_t TSoundCues::ClipOf(TSound sound, uint8_t pass) {
    if (sound == TSound::Vanish) {
        // Pass 0 clamps to 1 and any pass past 26 to 26: pass 30 gives clip FirstChime + 25.
        return FirstChime + static_cast<size_t>(std::clamp<int>(pass, 1, Chimes)) - 1;
    }
    return static_cast<size_t>(sound);
}

std::string TSoundCues::ClipName(size_t clip) {
    if (clip >= ClipCount) {
        return {};
    }
    if (clip >= FirstChime) {
        const size_t pass = clip - FirstChime + 1;
        // Always two digits: clip FirstChime + 2 is pass 3, "chime03".
        return "chime" + std::string(1, static_cast<char>('0' + pass / 10)) +
               static_cast<char>('0' + pass % 10);
    }
    return Effects[clip] != nullptr ? Effects[clip] : "";
}

void TSoundCues::GameStarts() {
    FRequests.Ready();
}

void TSoundCues::Play(TSound sound, uint8_t pass) {
    const bool players = sound == TSound::Move || sound == TSound::Rotate;
    const bool end = sound == TSound::EndOfGame || sound == TSound::HighScore;
    FRequests.Play(ClipOf(sound, pass), players ? PlayerLinger : TSoundDuration{},
                   end ? EndLatest : TSoundMachine::LatestStart);
    // The last chime has no following pass to read ahead.
    if (sound == TSound::Vanish && pass < Chimes) {
        FRequests.Load(ClipOf(sound, static_cast<uint8_t>(pass + 1))); // the next pass's
    }
}

void TSoundCues::StopAll() {
    FRequests.StopAll();
}

void TSoundCues::DueIn(uint32_t ms) {
    // A landing is due: its thump and, if it makes a line, the first chime.
    FRequests.DueIn(std::chrono::milliseconds(ms));
    FRequests.Load(ClipOf(TSound::Land, 0));
    FRequests.Load(ClipOf(TSound::Vanish, 1));
}

void TSoundCues::SetOn(bool on) {
    FRequests.SetOn(on);
}

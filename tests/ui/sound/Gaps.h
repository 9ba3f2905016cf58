// Silent gaps inside clips, in a recording of them played one after another
// with quiet between: where the recording falls silent for longer than
// MinGap while the clip itself, lined up with it, has sound. The clip's own
// pauses are no gaps, and a gap moves the rest of the clip later, as a sound
// server that ran dry plays on where it stopped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gaps {

constexpr int Rate = 48000;
// Samples this close to zero are silence; a clip's sound starts above Onset,
// and a stretch of it where it exceeds Loud cannot be silent.
constexpr int Quiet = 30;
constexpr int Onset = 100;
constexpr int Loud = 300;
// Shorter silences than this, 2 ms, are not told apart from a wave's own.
constexpr size_t MinGap = Rate / 500;
// A clip starts after at least this much silence, 100 ms.
constexpr size_t Lull = Rate / 10;

// A sink that starts a clip at once may have sent on the silence it had
// mixed for that moment before the clip came (PulseAudio's null sink does, to
// its monitor): the clip's first few milliseconds are then not heard. Up to
// this much is no gap.
constexpr size_t MostHeadLost = Rate / 200;

struct TGap {
    double AtMs;     // into the clip
    double LengthMs; // of silence; to the clip's end where it was cut short
};

// Where each clip starts in the recording: a sample above Onset after at
// least Lull without one.
std::vector<size_t> Onsets(const std::vector<int16_t>& recording);

// How much of the clip's start (at Rate) was not heard of the clip heard from
// onset: the recording lined up with the clip.
size_t HeadLost(const std::vector<int16_t>& recording, size_t onset,
                const std::vector<int16_t>& clip);

// The gaps in the clip (at Rate) heard from onset, before end (the next
// clip's onset or the recording's end).
std::vector<TGap> GapsIn(const std::vector<int16_t>& recording, size_t onset, size_t end,
                         const std::vector<int16_t>& clip);

} // namespace gaps

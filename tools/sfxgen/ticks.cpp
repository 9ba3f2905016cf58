#include "scale.h"
#include "sfx.h"
#include "synth.h"

#include <utility>

namespace sfxgen {

// A tap on something small and wooden: a damped body whose pitch drops as it is struck, and a
// grain of noise for the contact. It sits around 1 kHz, where small speakers are at their best,
// and is gone in a few milliseconds so that quick repeats stay apart.
Sound moveTick() {
    Signal mix = silence(0.040);
    const Timbre tap{.partials = {{1.0, 1.0, 0.007}, {2.7, 0.25, 0.003}},
                     .attack = 0.001,
                     .length = 0.040,
                     .release = 0.010,
                     .glideFrom = 1.3,
                     .glideTime = 0.008};
    addNote(mix, 0.0, 820.0, 1.0, tap);
    Signal grain = noiseBurst(1, 0.0005, 0.003, 0.015);
    bandPass(grain, 2500.0, 1.2);
    mixAt(mix, grain, 0.0, 0.6);
    return {"move.wav", finish(std::move(mix), 0.002, 0.010, -20.0)};
}

// Two tiny pitched blips a fourth apart, upwards: tonal where the move is a tap, so a player
// tells them apart without looking, and in the key of the chimes.
Sound rotateTick() {
    Signal mix = silence(0.060);
    const Timbre blip{.partials = {{1.0, 1.0, 0.012}, {2.0, 0.15, 0.006}},
                      .attack = 0.002,
                      .length = 0.026,
                      .release = 0.008};
    Timbre last = blip;
    last.length = 0.036;
    last.release = 0.014;
    addNote(mix, 0.0, noteFrequency(note::D6), 0.7, blip);
    addNote(mix, 0.022, noteFrequency(note::G6), 1.0, last);
    return {"rotate.wav", finish(std::move(mix), 0.002, 0.012, -20.0)};
}

// A soft thud: a low body dropping from about 340 to 210 Hz, with its harmonics and a gentle
// saturation carrying it into the low mids that small speakers can play, a damped knock, and a
// little dull noise on the attack.
Sound landThud() {
    Signal mix = silence(0.170);
    const Timbre body{.partials = {{1.0, 1.0, 0.045}, {2.0, 0.45, 0.030}, {3.0, 0.15, 0.020}},
                      .attack = 0.002,
                      .length = 0.170,
                      .release = 0.040,
                      .glideFrom = 1.6,
                      .glideTime = 0.020};
    addNote(mix, 0.0, 210.0, 1.0, body);
    const Timbre knock{.partials = {{1.0, 1.0, 0.012}, {1.58, 0.5, 0.008}},
                       .attack = 0.001,
                       .length = 0.060,
                       .release = 0.020};
    addNote(mix, 0.0, 560.0, 0.35, knock);
    Signal scuff = noiseBurst(2, 0.001, 0.008, 0.050);
    lowPass(scuff, 1800.0);
    mixAt(mix, scuff, 0.0, 0.5);
    saturate(mix, 1.8);
    return {"land.wav", finish(std::move(mix), 0.002, 0.040, -12.0)};
}

} // namespace sfxgen

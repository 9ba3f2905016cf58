#pragma once

// Synthesis primitives for the sound effects: notes built from decaying sine partials, filtered
// noise bursts, and the finishing step that turns a mix into 16-bit samples.
//
// Everything is computed in double precision from integers and the sample index only, with a
// noise generator of our own, so that a run writes the same bytes as the one before it.

#include <cstdint>
#include <vector>

namespace sfxgen {

inline constexpr int kSampleRate = 22050;

// Partials above this are left out: close to Nyquist (11025 Hz) they would fold back as
// inharmonic whistles, and small speakers hardly play them anyway.
inline constexpr double kHighestPartial = 10000.0;

using Signal = std::vector<double>;

// Silence of the given length, to mix into.
Signal silence(double seconds);

// One sine component of a note: its frequency as a multiple of the note's, its level relative
// to the note's, and the time constant of its exponential decay in seconds.
struct Partial {
    double ratio;
    double amplitude;
    double decay;
};

// How a note sounds. The envelope rises over `attack` (a raised cosine, so the note starts
// without a click), each partial decays on its own, and the last `release` seconds of `length`
// fall to exact zero, so notes may be cut short inside a mix without a click either.
struct Timbre {
    std::vector<Partial> partials;
    double attack = 0.002;
    double length = 0.5;
    double release = 0.02;
    // The pitch starts at `glideFrom` times the note and settles with this time constant: the
    // drop of a struck, damped body.
    double glideFrom = 1.0;
    double glideTime = 0.0;
    // A gentle vibrato, faded in over its first 150 ms.
    double vibratoCents = 0.0;
    double vibratoRate = 5.0;
};

// Adds a note of `frequency` Hz at `start` seconds; what falls past the end of `out` is lost.
void addNote(Signal& out, double start, double frequency, double amplitude, const Timbre& timbre);

// White noise from a fixed seed, shaped by a raised-cosine rise over `attack` and an exponential
// decay, and faded to zero over the last fifth of its `length` seconds. The generator is our own
// (xorshift64*): the standard library's distributions may give other numbers with another library
// version.
Signal noiseBurst(std::uint64_t seed, double attack, double decay, double length);

// Second-order filters (the audio equalizer cookbook's biquads), in place.
void lowPass(Signal& signal, double cutoff);
void highPass(Signal& signal, double cutoff);
void bandPass(Signal& signal, double centre, double q);

// Adds `in` times `gain` into `out` from `start` seconds on.
void mixAt(Signal& out, const Signal& in, double start, double gain);

// A soft saturation that leaves quiet parts alone and rounds the loud ones, giving a low body
// overtones that small speakers can play.
void saturate(Signal& signal, double drive);

// Decibels relative to full scale (a sample of 32768) to a sample value.
double fullScaleFraction(double dbfs);

// The last step of every sound: removes any DC, fades in and out with raised cosines (the
// first and the last sample are exactly zero), scales the loudest sample to `peakDbfs`, and
// rounds to 16 bits.
std::vector<std::int16_t> finish(Signal signal, double fadeIn, double fadeOut, double peakDbfs);

} // namespace sfxgen

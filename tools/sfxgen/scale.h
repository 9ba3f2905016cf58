#pragma once

// Pitches: equal temperament around A4 = 440 Hz, and the key everything plays in. The chimes
// of a chain climb G major from G4, and the tunes keep to the same scale, so a tune that
// sounds over a chime stays consonant with it.

namespace sfxgen {

double noteFrequency(int semitonesFromA4);

namespace note {
inline constexpr int G4 = -2, A4 = 0, B4 = 2, D5 = 5, G5 = 10, B5 = 14, D6 = 17, G6 = 22;
} // namespace note

// A game's longest possible chain.
inline constexpr int kChimePasses = 26;

// How far pass `pass` (1 for the first) lies above the first, in semitones: one step of the
// major scale per pass.
int chimeSemitones(int pass);

} // namespace sfxgen

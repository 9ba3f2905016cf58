/*
 * Maps semitone offsets from A4 to equal-tempered hertz, and sums major-scale steps to place each
 * chime pass.
 */
#include "scale.h"

#include <array>
#include <cmath>

namespace sfxgen {

double noteFrequency(int semitonesFromA4) {
    return 440.0 * std::exp2(static_cast<double>(semitonesFromA4) / 12.0);
}

int chimeSemitones(int pass) {
    constexpr std::array<int, 7> kMajorSteps{2, 2, 1, 2, 2, 2, 1};
    int semitones = 0;
    // The seven steps repeat, so pass 8 lies 12 semitones, an octave, above pass 1; pass 1 sums to
    // 0.
    for (int step = 0; step < pass - 1; ++step)
        semitones += kMajorSteps[static_cast<std::size_t>(step) % kMajorSteps.size()];
    return semitones;
}

} // namespace sfxgen

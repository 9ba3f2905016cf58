#include "scale.h"
#include "sfx.h"
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace sfxgen {
namespace {

constexpr double kPeakDbfs = -10.0;
// The loudest-sounding chimes are turned down by at most this much, so that every chime's
// peak stays near its target. From about the ninth pass on they then sound a dB or two louder
// than the first, which a long chain can bear.
constexpr double kMostTurnDownDb = 4.0;

// Mostly harmonic, so that a climbing chain sounds as a scale, with two inharmonic partials
// that die within a few tens of milliseconds and give the strike of a small bell.
const Timbre kBell{.partials = {{1.0, 1.0, 0.130},
                                {2.0, 0.45, 0.080},
                                {3.0, 0.20, 0.050},
                                {4.2, 0.12, 0.025},
                                {5.4, 0.06, 0.015}},
                   .attack = 0.0015,
                   .length = 0.400,
                   .release = 0.060};

// The A-weighting curve (IEC 61672) as a gain: how much of a partial's level the ear hears, by
// its frequency, relative to 1 kHz.
double aWeighting(double hz) {
    const double f2 = hz * hz;
    const double r = 12194.0 * 12194.0 * f2 * f2 /
                     ((f2 + 20.6 * 20.6) * std::sqrt((f2 + 107.7 * 107.7) * (f2 + 737.9 * 737.9)) *
                      (f2 + 12194.0 * 12194.0));
    return r * std::pow(10.0, 2.0 / 20.0);
}

double pitchOf(int pass) {
    return noteFrequency(note::G4 + chimeSemitones(pass));
}

// How loud a chime sounds for its peak: the weighted energy of the partials it keeps. The
// same peak sounds louder higher up, where the ear is keener and fewer partials share it.
double loudnessPerPeak(int pass, const Signal& rendered) {
    double energy = 0.0;
    for (const Partial& p : kBell.partials) {
        const double hz = p.ratio * pitchOf(pass);
        if (hz <= kHighestPartial)
            energy += std::pow(p.amplitude * aWeighting(hz), 2.0) * p.decay;
    }
    double peak = 0.0;
    for (double s : rendered)
        peak = std::max(peak, std::abs(s));
    return std::sqrt(energy) / peak;
}

} // namespace

std::vector<Sound> chimes() {
    std::vector<Signal> rendered;
    std::vector<double> loudness;
    for (int pass = 1; pass <= kChimePasses; ++pass) {
        Signal mix = silence(kBell.length);
        addNote(mix, 0.0, pitchOf(pass), 1.0, kBell);
        loudness.push_back(loudnessPerPeak(pass, mix));
        rendered.push_back(std::move(mix));
    }
    // Every chime as loud as the quietest-sounding one at full target peak.
    const double quietest = *std::min_element(loudness.begin(), loudness.end());
    std::vector<Sound> sounds;
    for (int pass = 1; pass <= kChimePasses; ++pass) {
        const auto i = static_cast<std::size_t>(pass - 1);
        const double turnDown =
            std::min(kMostTurnDownDb, 20.0 * std::log10(loudness[i] / quietest));
        const std::string name =
            std::string("chime") + (pass < 10 ? "0" : "") + std::to_string(pass) + ".wav";
        sounds.push_back(
            {name, finish(std::move(rendered[i]), 0.0015, kBell.release, kPeakDbfs - turnDown)});
    }
    return sounds;
}

} // namespace sfxgen

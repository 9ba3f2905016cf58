/*
 * Builds sounds as vectors of double samples at kSampleRate: notes summed from decaying sine
 * partials, seeded noise bursts, and biquad filters and saturation that change a signal in place.
 * A caller starts from silence, adds notes or mixes other signals into it, shapes it, and calls
 * finish last to get 16-bit samples. Seconds become sample counts through one rounding helper, so
 * starts and lengths round alike, and the raised-cosine rise and fall shape every edge.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfxgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

std::size_t samplesIn(double seconds) {
    // Rounds to the nearest sample: 0.040 s gives 882 samples.
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// Raised cosines: their slope is zero where they meet the steady part, so neither end of a
// fade is heard as a click.
double rise(double time, double attack) {
    // A zero attack means no fade, and it also keeps the division below from meeting zero.
    if (attack <= 0.0 || time >= attack)
        return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * time / attack);
}

double fall(double time, double releaseStart, double release) {
    // With a zero release this test and the next return before the division, so a zero release is
    // a hard stop.
    if (time <= releaseStart)
        return 1.0;
    if (time >= releaseStart + release)
        return 0.0;
    return 0.5 + 0.5 * std::cos(std::numbers::pi * (time - releaseStart) / release);
}

struct Biquad {
    double b0, b1, b2, a1, a2; // normalised by a0

    void run(Signal& signal) const {
        // The filter state starts at rest on every run, so each call filters the signal as if
        // silence came before it.
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& s : signal) {
            const double y = b0 * s + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            // The input is saved before it is overwritten with the output, which lets the filter
            // work in place.
            x1 = s;
            y2 = y1;
            y1 = y;
            s = y;
        }
    }
};

struct Angle {
    double cosine, alpha;
};

Angle angleOf(double frequency, double q) {
    const double w0 = kTwoPi * frequency / kSampleRate;
    // alpha is sin(w0)/(2q), which sets the filter's bandwidth from q.
    return {std::cos(w0), std::sin(w0) / (2.0 * q)};
}

Biquad normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

constexpr double kButterworthQ = std::numbers::sqrt2 / 2.0;

} // namespace

Signal silence(double seconds) {
    return Signal(samplesIn(seconds), 0.0);
}

void addNote(Signal& out, double start, double frequency, double amplitude, const Timbre& timbre) {
    // Judge aliasing by the highest pitch the note reaches, glide and vibrato included.
    const double highest =
        frequency * std::max(1.0, timbre.glideFrom) * std::exp2(timbre.vibratoCents / 1200.0);
    std::vector<Partial> kept;
    for (const Partial& p : timbre.partials)
        if (p.ratio * highest <= kHighestPartial)
            kept.push_back(p);
    std::vector<double> phases(kept.size(), 0.0);

    const std::size_t first = samplesIn(start);
    const std::size_t count = samplesIn(timbre.length);
    const double releaseStart = timbre.length - timbre.release;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        double pitch = frequency;
        if (timbre.glideTime > 0.0)
            pitch *= 1.0 + (timbre.glideFrom - 1.0) * std::exp(-time / timbre.glideTime);
        if (timbre.vibratoCents > 0.0) {
            // The vibrato depth grows linearly from 0 to vibratoCents over the first 0.15 s.
            const double depth = timbre.vibratoCents * std::min(1.0, time / 0.15);
            pitch *= std::exp2(depth / 1200.0 * std::sin(kTwoPi * timbre.vibratoRate * time));
        }
        double sum = 0.0;
        for (std::size_t k = 0; k < kept.size(); ++k) {
            sum += kept[k].amplitude * std::exp(-time / kept[k].decay) * std::sin(phases[k]);
            // The phase is carried from sample to sample so that a changing pitch stays smooth.
            phases[k] += kTwoPi * kept[k].ratio * pitch / kSampleRate;
            // A single subtraction is enough because each step adds less than 2π: a kept partial
            // stays below the sample rate.
            if (phases[k] >= kTwoPi)
                phases[k] -= kTwoPi;
        }
        out[first + i] +=
            amplitude * rise(time, timbre.attack) * fall(time, releaseStart, timbre.release) * sum;
    }
}

Signal noiseBurst(std::uint64_t seed, double attack, double decay, double length) {
    std::uint64_t state = seed ^ 0x9e3779b97f4a7c15u; // never zero for the small seeds we use
    Signal noise = silence(length);
    for (std::size_t i = 0; i < noise.size(); ++i) {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        const std::uint64_t bits = (state * 0x2545f4914f6cdd1du) >> 11; // the top 53 bits
        // bits is below 2^53, so `white` lies in [-1, 1).
        const double white = static_cast<double>(bits) / 4503599627370496.0 - 1.0; // 2^52
        const double time = static_cast<double>(i) / kSampleRate;
        noise[i] = white * rise(time, attack) * std::exp(-time / decay) *
                   fall(time, 0.8 * length, 0.2 * length);
    }
    return noise;
}

void lowPass(Signal& signal, double cutoff) {
    const Angle a = angleOf(cutoff, kButterworthQ);
    normalised((1 - a.cosine) / 2, 1 - a.cosine, (1 - a.cosine) / 2, 1 + a.alpha, -2 * a.cosine,
               1 - a.alpha)
        .run(signal);
}

void highPass(Signal& signal, double cutoff) {
    const Angle a = angleOf(cutoff, kButterworthQ);
    normalised((1 + a.cosine) / 2, -(1 + a.cosine), (1 + a.cosine) / 2, 1 + a.alpha, -2 * a.cosine,
               1 - a.alpha)
        .run(signal);
}

void bandPass(Signal& signal, double centre, double q) {
    const Angle a = angleOf(centre, q);
    // With b0 equal to alpha, the response peaks at gain 1 at `centre`.
    normalised(a.alpha, 0, -a.alpha, 1 + a.alpha, -2 * a.cosine, 1 - a.alpha).run(signal);
}

void mixAt(Signal& out, const Signal& in, double start, double gain) {
    const std::size_t first = samplesIn(start);
    for (std::size_t i = 0; i < in.size() && first + i < out.size(); ++i)
        out[first + i] += gain * in[i];
}

void saturate(Signal& signal, double drive) {
    double peak = 0.0;
    for (double s : signal)
        peak = std::max(peak, std::abs(s));
    // A silent signal is returned unchanged, avoiding a division by a zero peak.
    if (peak == 0.0)
        return;
    // Relative to the peak, so the amount of rounding does not depend on the mix's level.
    const double norm = std::tanh(drive);
    for (double& s : signal)
        s = peak * std::tanh(drive * s / peak) / norm;
}

double fullScaleFraction(double dbfs) {
    // For example, -10 dBFS gives about 0.316 of full scale.
    return std::pow(10.0, dbfs / 20.0);
}

std::vector<std::int16_t> finish(Signal signal, double fadeIn, double fadeOut, double peakDbfs) {
    // Far below anything a speaker plays; it only takes out an offset the mix may have.
    highPass(signal, 40.0);

    const std::size_t in = std::min(samplesIn(fadeIn), signal.size());
    for (std::size_t i = 0; i < in; ++i)
        signal[i] *= rise(static_cast<double>(i), static_cast<double>(in));
    const std::size_t out = std::min(samplesIn(fadeOut), signal.size());
    for (std::size_t j = 0; j < out; ++j)
        signal[signal.size() - 1 - j] *= rise(static_cast<double>(j), static_cast<double>(out));

    double peak = 0.0;
    for (double s : signal)
        peak = std::max(peak, std::abs(s));
    // At -10 dBFS the loudest sample becomes about 10362. An all-zero mix gets scale 0 and stays
    // zero.
    const double scale = peak > 0.0 ? fullScaleFraction(peakDbfs) * 32768.0 / peak : 0.0;
    std::vector<std::int16_t> samples;
    samples.reserve(signal.size());
    for (double s : signal)
        samples.push_back(
            static_cast<std::int16_t>(std::clamp(std::lround(s * scale), -32767L, 32767L)));
    return samples;
}

} // namespace sfxgen

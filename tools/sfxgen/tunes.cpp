#include "scale.h"
#include "sfx.h"
#include "synth.h"

#include <array>
#include <utility>

namespace sfxgen {
namespace {

// Plucked and bright: six harmonics, the higher ones dying first.
const Timbre kPluck{.partials = {{1.0, 1.0, 0.25},
                                 {2.0, 0.60, 0.18},
                                 {3.0, 0.40, 0.12},
                                 {4.0, 0.25, 0.09},
                                 {5.0, 0.15, 0.07},
                                 {6.0, 0.10, 0.05}},
                    .attack = 0.003,
                    .length = 0.22,
                    .release = 0.05};

// Soft and round, nearly a sine, with an unhurried attack and a slight vibrato: a low flute.
const Timbre kFlute{.partials = {{1.0, 1.0, 0.60}, {2.0, 0.22, 0.35}, {3.0, 0.08, 0.25}},
                    .attack = 0.025,
                    .length = 0.24,
                    .release = 0.06,
                    .vibratoCents = 8.0,
                    .vibratoRate = 5.0};

// Brass-like: many harmonics that fall off slowly and hold.
const Timbre kBrass{.partials = {{1.0, 1.0, 0.8},
                                 {2.0, 0.70, 0.6},
                                 {3.0, 0.50, 0.5},
                                 {4.0, 0.35, 0.4},
                                 {5.0, 0.25, 0.3},
                                 {6.0, 0.15, 0.25},
                                 {7.0, 0.10, 0.2},
                                 {8.0, 0.06, 0.2}},
                    .attack = 0.012,
                    .length = 0.10,
                    .release = 0.03};

struct Step {
    int note;
    double start;
    double amplitude;
};

} // namespace

// The tonic triad upwards, each note ringing on under the next, the top one longest.
Sound levelUp() {
    constexpr double kLength = 0.60;
    constexpr std::array<Step, 4> kSteps{{{note::G5, 0.000, 0.80},
                                          {note::B5, 0.075, 0.85},
                                          {note::D6, 0.150, 0.90},
                                          {note::G6, 0.225, 1.00}}};
    Signal mix = silence(kLength);
    for (const Step& step : kSteps) {
        Timbre timbre = kPluck;
        if (&step == &kSteps.back()) {
            timbre.length = kLength - step.start;
            timbre.release = 0.12;
        }
        addNote(mix, step.start, noteFrequency(step.note), step.amplitude, timbre);
    }
    return {"levelup.wav", finish(std::move(mix), 0.003, 0.05, -9.0)};
}

// Down the scale to the tonic, softly, settling on the last note: an ending, not an alarm.
Sound gameOver() {
    constexpr double kLength = 0.90;
    constexpr std::array<Step, 4> kSteps{{{note::D5, 0.00, 1.00},
                                          {note::B4, 0.19, 0.95},
                                          {note::A4, 0.38, 0.90},
                                          {note::G4, 0.57, 0.90}}};
    Signal mix = silence(kLength);
    for (const Step& step : kSteps) {
        Timbre timbre = kFlute;
        if (&step == &kSteps.back()) {
            timbre.length = kLength - step.start;
            timbre.release = 0.20;
        }
        addNote(mix, step.start, noteFrequency(step.note), step.amplitude, timbre);
    }
    return {"gameover.wav", finish(std::move(mix), 0.005, 0.08, -10.0)};
}

// Three quick calls on the fifth, up to the tonic, then the tonic chord held with a vibrato.
Sound highScore() {
    constexpr double kLength = 1.20;
    constexpr double kChordStart = 0.56;
    Signal mix = silence(kLength);
    for (double start : {0.00, 0.12, 0.24})
        addNote(mix, start, noteFrequency(note::D5), 0.9, kBrass);
    Timbre longer = kBrass;
    longer.length = 0.18;
    addNote(mix, 0.36, noteFrequency(note::G5), 1.0, longer);
    Timbre held = kBrass;
    held.length = kLength - kChordStart;
    held.release = 0.25;
    held.vibratoCents = 10.0;
    for (int chordNote : {note::G5, note::B5, note::D6})
        addNote(mix, kChordStart, noteFrequency(chordNote), 0.5, held);
    return {"highscore.wav", finish(std::move(mix), 0.005, 0.08, -8.0)};
}

} // namespace sfxgen

// WAV files made on the spot for the sound devices' tests.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

// A WAV file of one channel at 22050 Hz, as the game's clips are: a 440 Hz
// tone of ms milliseconds, steady or, like a chime, fading by e every decayMs.
inline std::vector<uint8_t> ToneWav(int ms, double decayMs = 0) {
    const uint32_t frames = 22050u * static_cast<uint32_t>(ms) / 1000u;
    std::vector<uint8_t> wav;
    const auto put = [&wav](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            wav.push_back(static_cast<uint8_t>(value >> (8 * i)));
        }
    };
    const auto tag = [&wav](const char* text) {
        for (int i = 0; i < 4; ++i) {
            wav.push_back(static_cast<uint8_t>(text[i]));
        }
    };
    tag("RIFF");
    put(36 + frames * 2, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // one channel
    put(22050, 4);
    put(22050 * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        const double fade = decayMs > 0 ? std::exp(-(i / 22.05) / decayMs) : 1.0;
        const double s = 8000.0 * fade * std::sin(2 * M_PI * 440.0 * i / 22050.0);
        put(static_cast<uint16_t>(static_cast<int16_t>(std::lround(s))), 2);
    }
    return wav;
}

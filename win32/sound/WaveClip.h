// A clip's WAV file read where it lies: the engine plays the samples from the
// bytes compiled into the program, so nothing is copied or converted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

struct TWaveClip {
    uint32_t Rate = 0;                // samples a second
    const uint8_t* Samples = nullptr; // 16-bit little-endian, one channel
    size_t Bytes = 0;                 // whole samples only
};

// The samples of a WAV file of 16-bit PCM in one channel, as the game's clips
// are made; nothing for a file of any other kind, or one cut short.
std::optional<TWaveClip> ReadWaveClip(const void* wav, size_t size);

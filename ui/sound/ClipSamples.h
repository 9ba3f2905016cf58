// A clip's WAV bytes as the samples a sound server is handed: 16-bit, one
// channel, at a rate of the caller's. SDL (loaded for it) reads and converts them, as
// SDL_mixer does for its own device, so a clip sounds the same either way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The samples of the WAV file in wav, at rate; empty, with the reason, when
// SDL cannot read or convert it.
std::vector<int16_t> ClipSamples(const void* wav, size_t size, int rate, std::string& reason);

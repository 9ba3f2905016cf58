#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sfxgen {

// The bytes of a RIFF WAV file holding `samples` as mono 16-bit PCM at `sampleRate`: the
// canonical 44-byte header and nothing else, which every player and SDL_mixer read.
std::string wavFile(const std::vector<std::int16_t>& samples, int sampleRate);

} // namespace sfxgen

#include "ui/sound/ClipSamples.h"

#include <SDL.h>

#include <cstring>

std::vector<int16_t> ClipSamples(const void* wav, size_t size, int rate, std::string& reason) {
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(wav, static_cast<int>(size)), 1, &spec, &data, &length) ==
        nullptr) {
        reason = SDL_GetError();
        return {};
    }
    SDL_AudioCVT convert{};
    if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, rate) <
        0) {
        reason = SDL_GetError();
        SDL_FreeWAV(data);
        return {};
    }
    std::vector<uint8_t> buffer(static_cast<size_t>(length) *
                                static_cast<size_t>(convert.len_mult));
    std::memcpy(buffer.data(), data, length);
    SDL_FreeWAV(data);
    convert.buf = buffer.data();
    convert.len = static_cast<int>(length);
    if (convert.needed != 0 && SDL_ConvertAudio(&convert) != 0) {
        reason = SDL_GetError();
        return {};
    }
    const size_t bytes = convert.needed != 0 ? static_cast<size_t>(convert.len_cvt) : length;
    std::vector<int16_t> samples(bytes / sizeof(int16_t));
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(int16_t));
    return samples;
}

/*
 * Decodes a WAV held in memory with SDL and converts it to 16-bit, native-endian mono at the given
 * rate, copying the result into a vector of samples.
 */
#include "ui/sound/ClipSamples.h"

#include "ui/sdl/SdlLibrary.h"

#include <cstring>

std::vector<int16_t> ClipSamples(const void* wav, size_t size, int rate, std::string& reason) {
    const TSdl* sdl = LoadSdl(reason);
    if (sdl == nullptr) {
        return {};
    }
    SDL_AudioSpec stored{}; // the clip's format as the file holds it
    Uint8* data = nullptr;
    Uint32 length = 0;
    // The 1 lets SDL free the memory reader it is handed.
    if (sdl->LoadWAV_RW(sdl->RWFromConstMem(wav, static_cast<int>(size)), 1, &stored, &data,
                        &length) == nullptr) {
        reason = sdl->GetError();
        return {};
    }
    SDL_AudioCVT convert{};
    if (sdl->BuildAudioCVT(&convert, stored.format, stored.channels, stored.freq, AUDIO_S16SYS, 1,
                           rate) < 0) {
        reason = sdl->GetError();
        sdl->FreeWAV(data);
        return {};
    }
    // len_mult is how many times the data may grow while converted in place: 1000 bytes with a
    // len_mult of 4 get a 4000-byte buffer, its first 1000 holding the clip.
    std::vector<uint8_t> buffer(static_cast<size_t>(length) *
                                static_cast<size_t>(convert.len_mult));
    std::memcpy(buffer.data(), data, length);
    sdl->FreeWAV(data);
    convert.buf = buffer.data();
    convert.len = static_cast<int>(length);
    if (convert.needed != 0 && sdl->ConvertAudio(&convert) != 0) {
        reason = sdl->GetError();
        return {};
    }
    // With no conversion needed the bytes as loaded are already the samples; an odd last byte is
    // dropped by the division.
    const size_t bytes = convert.needed != 0 ? static_cast<size_t>(convert.len_cvt) : length;
    std::vector<int16_t> samples(bytes / sizeof(int16_t));
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(int16_t));
    return samples;
}

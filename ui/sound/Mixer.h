// SDL_mixer, loaded when the sound first starts rather than with the program.
// Debian's build of it brings a dozen libraries for music (MIDI, MP3, FLAC,
// Ogg) that the game never plays; loaded at start-up they would cost every
// start its time and memory, also with the sound switched off.
#pragma once

#include <SDL_mixer.h>

#include <string>

struct TMixer {
    decltype(&::Mix_OpenAudioDevice) OpenAudioDevice;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_Playing) Playing;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_CloseAudio) CloseAudio;
};

// The library, loaded at the first call and kept; nullptr, with the reason,
// when it cannot be loaded. Safe from any one thread at a time.
const TMixer* LoadMixer(std::string& reason);

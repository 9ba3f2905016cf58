#include "ui/sound/Mixer.h"

#include "ui/platform/SharedLibrary.h"

namespace {

// The library's file as its package installs it; SDL_MIXER_MAJOR_VERSION
// is 2 for every SDL_mixer that builds against SDL 2.
constexpr const char* Library = "libSDL2_mixer-2.0.so.0";

} // namespace

const TMixer* LoadMixer(std::string& reason) {
    static TMixer mixer{};
    static const TSharedLibrary* loaded = nullptr;
    if (loaded) {
        return &mixer;
    }
    std::unique_ptr<TSharedLibrary> library = TSharedLibrary::Open(Library, reason);
    if (!library) {
        return nullptr;
    }
    const bool complete = library->Take("Mix_OpenAudioDevice", mixer.OpenAudioDevice, reason) &&
                          library->Take("Mix_AllocateChannels", mixer.AllocateChannels, reason) &&
                          library->Take("Mix_LoadWAV_RW", mixer.LoadWAV_RW, reason) &&
                          library->Take("Mix_PlayChannelTimed", mixer.PlayChannelTimed, reason) &&
                          library->Take("Mix_HaltChannel", mixer.HaltChannel, reason) &&
                          library->Take("Mix_Playing", mixer.Playing, reason) &&
                          library->Take("Mix_FreeChunk", mixer.FreeChunk, reason) &&
                          library->Take("Mix_CloseAudio", mixer.CloseAudio, reason);
    if (!complete) {
        return nullptr;
    }
    // Kept for the rest of the run: the sounds loaded through it live as long.
    loaded = library.release();
    return &mixer;
}

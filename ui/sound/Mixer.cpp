#include "ui/sound/Mixer.h"

#include "ui/platform/SharedLibrary.h"

namespace {

// The library's file as its package installs it; SDL_MIXER_MAJOR_VERSION
// is 2 for every SDL_mixer that builds against SDL 2.
constexpr const char* Library = "libSDL2_mixer-2.0.so.0";

template <typename TFunction>
bool Take(const TSharedLibrary& library, const char* name, TFunction& function,
          std::string& reason) {
    if (!library.Take(name, function)) {
        reason = std::string(Library) + " has no " + name;
        return false;
    }
    return true;
}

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
    const bool complete = Take(*library, "Mix_OpenAudioDevice", mixer.OpenAudioDevice, reason) &&
                          Take(*library, "Mix_AllocateChannels", mixer.AllocateChannels, reason) &&
                          Take(*library, "Mix_LoadWAV_RW", mixer.LoadWAV_RW, reason) &&
                          Take(*library, "Mix_PlayChannelTimed", mixer.PlayChannelTimed, reason) &&
                          Take(*library, "Mix_HaltChannel", mixer.HaltChannel, reason) &&
                          Take(*library, "Mix_Playing", mixer.Playing, reason) &&
                          Take(*library, "Mix_FreeChunk", mixer.FreeChunk, reason) &&
                          Take(*library, "Mix_CloseAudio", mixer.CloseAudio, reason);
    if (!complete) {
        return nullptr;
    }
    // Kept for the rest of the run: the sounds loaded through it live as long.
    loaded = library.release();
    return &mixer;
}

#include "ui/sound/Mixer.h"

#include <dlfcn.h>

namespace {

// The library's file as its package installs it; SDL_MIXER_MAJOR_VERSION
// is 2 for every SDL_mixer that builds against SDL 2.
constexpr const char* Library = "libSDL2_mixer-2.0.so.0";

template <typename TFunction>
bool Take(void* library, const char* name, TFunction& function, std::string& reason) {
    function = reinterpret_cast<TFunction>(::dlsym(library, name));
    if (function == nullptr) {
        reason = std::string(Library) + " has no " + name;
    }
    return function != nullptr;
}

} // namespace

const TMixer* LoadMixer(std::string& reason) {
    static TMixer mixer{};
    static bool loaded = false;
    if (loaded) {
        return &mixer;
    }
    void* library = ::dlopen(Library, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        reason = ::dlerror();
        return nullptr;
    }
    loaded = Take(library, "Mix_OpenAudioDevice", mixer.OpenAudioDevice, reason) &&
             Take(library, "Mix_AllocateChannels", mixer.AllocateChannels, reason) &&
             Take(library, "Mix_LoadWAV_RW", mixer.LoadWAV_RW, reason) &&
             Take(library, "Mix_PlayChannelTimed", mixer.PlayChannelTimed, reason) &&
             Take(library, "Mix_HaltChannel", mixer.HaltChannel, reason) &&
             Take(library, "Mix_Playing", mixer.Playing, reason) &&
             Take(library, "Mix_FreeChunk", mixer.FreeChunk, reason) &&
             Take(library, "Mix_CloseAudio", mixer.CloseAudio, reason);
    if (!loaded) {
        ::dlclose(library);
        return nullptr;
    }
    return &mixer;
}

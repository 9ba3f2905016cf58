#include "ui/sdl/SdlLibrary.h"

#include "ui/platform/SharedLibrary.h"

#include <memory>
#include <mutex>

namespace {

// The library's file as its package installs it.
constexpr const char* Library = "libSDL2-2.0.so.0";

template <typename TFunction>
bool Take(const TSharedLibrary& library, const char* name, TFunction& function,
          std::string& reason) {
    if (!library.Take(name, function)) {
        reason = std::string(Library) + " has no " + name;
        return false;
    }
    return true;
}

bool TakeAll(const TSharedLibrary& library, TSdl& sdl, std::string& reason) {
    return Take(library, "SDL_GetError", sdl.GetError, reason) &&
           Take(library, "SDL_SetHint", sdl.SetHint, reason) &&
           Take(library, "SDL_InitSubSystem", sdl.InitSubSystem, reason) &&
           Take(library, "SDL_QuitSubSystem", sdl.QuitSubSystem, reason) &&
           Take(library, "SDL_TLSCleanup", sdl.TLSCleanup, reason) &&
           Take(library, "SDL_PeepEvents", sdl.PeepEvents, reason) &&
           Take(library, "SDL_FlushEvents", sdl.FlushEvents, reason) &&
           Take(library, "SDL_GameControllerUpdate", sdl.GameControllerUpdate, reason) &&
           Take(library, "SDL_GameControllerOpen", sdl.GameControllerOpen, reason) &&
           Take(library, "SDL_GameControllerClose", sdl.GameControllerClose, reason) &&
           Take(library, "SDL_GameControllerGetJoystick", sdl.GameControllerGetJoystick, reason) &&
           Take(library, "SDL_GameControllerPath", sdl.GameControllerPath, reason) &&
           Take(library, "SDL_JoystickInstanceID", sdl.JoystickInstanceID, reason) &&
           Take(library, "SDL_GetCurrentAudioDriver", sdl.GetCurrentAudioDriver, reason) &&
           Take(library, "SDL_GetNumAudioDevices", sdl.GetNumAudioDevices, reason) &&
           Take(library, "SDL_OpenAudioDevice", sdl.OpenAudioDevice, reason) &&
           Take(library, "SDL_CloseAudioDevice", sdl.CloseAudioDevice, reason) &&
           Take(library, "SDL_RWFromConstMem", sdl.RWFromConstMem, reason) &&
           Take(library, "SDL_LoadWAV_RW", sdl.LoadWAV_RW, reason) &&
           Take(library, "SDL_FreeWAV", sdl.FreeWAV, reason) &&
           Take(library, "SDL_BuildAudioCVT", sdl.BuildAudioCVT, reason) &&
           Take(library, "SDL_ConvertAudio", sdl.ConvertAudio, reason);
}

// The controller (the game's thread) and the sound (a thread of its own)
// may ask at the same moment.
std::mutex gLock;
TSdl gSdl{};
const TSharedLibrary* gLoaded = nullptr;

} // namespace

const TSdl* LoadedSdl() {
    const std::lock_guard<std::mutex> guard(gLock);
    return gLoaded ? &gSdl : nullptr;
}

const TSdl* LoadSdl(std::string& reason) {
    TSdl& sdl = gSdl;
    const std::lock_guard<std::mutex> guard(gLock);
    if (gLoaded) {
        return &sdl;
    }
    std::unique_ptr<TSharedLibrary> library = TSharedLibrary::Open(Library, reason);
    if (!library || !TakeAll(*library, sdl, reason)) {
        return nullptr;
    }
    // Kept for the rest of the run: SDL keeps threads and state of its own.
    gLoaded = library.release();
    return &sdl;
}

/*
 * Loads SDL 2 once per run and fills one global table of its functions, under a mutex so that the
 * controller and the sound may both ask. LoadSdl loads at the first call and LoadedSdl only looks.
 * Both go by gLoaded, which is set only once every function was found.
 */
#include "ui/sdl/SdlLibrary.h"

#include "ui/platform/SharedLibrary.h"

#include <memory>
#include <mutex>

namespace {

// The library's file as its package installs it.
constexpr const char* Library = "libSDL2-2.0.so.0";

// The chain stops at the first function missing, with reason naming it; the pointers filled before
// it stay in gSdl unused, since gLoaded stays null.
bool TakeAll(const TSharedLibrary& library, TSdl& sdl, std::string& reason) {
    return library.Take("SDL_GetError", sdl.GetError, reason) &&
           library.Take("SDL_SetHint", sdl.SetHint, reason) &&
           library.Take("SDL_InitSubSystem", sdl.InitSubSystem, reason) &&
           library.Take("SDL_QuitSubSystem", sdl.QuitSubSystem, reason) &&
           library.Take("SDL_TLSCleanup", sdl.TLSCleanup, reason) &&
           library.Take("SDL_PeepEvents", sdl.PeepEvents, reason) &&
           library.Take("SDL_FlushEvents", sdl.FlushEvents, reason) &&
           library.Take("SDL_GameControllerUpdate", sdl.GameControllerUpdate, reason) &&
           library.Take("SDL_GameControllerOpen", sdl.GameControllerOpen, reason) &&
           library.Take("SDL_GameControllerClose", sdl.GameControllerClose, reason) &&
           library.Take("SDL_GameControllerGetJoystick", sdl.GameControllerGetJoystick, reason) &&
           library.Take("SDL_GameControllerPath", sdl.GameControllerPath, reason) &&
           library.Take("SDL_JoystickInstanceID", sdl.JoystickInstanceID, reason) &&
           library.Take("SDL_GetCurrentAudioDriver", sdl.GetCurrentAudioDriver, reason) &&
           library.Take("SDL_GetNumAudioDevices", sdl.GetNumAudioDevices, reason) &&
           library.Take("SDL_OpenAudioDevice", sdl.OpenAudioDevice, reason) &&
           library.Take("SDL_CloseAudioDevice", sdl.CloseAudioDevice, reason) &&
           library.Take("SDL_RWFromConstMem", sdl.RWFromConstMem, reason) &&
           library.Take("SDL_LoadWAV_RW", sdl.LoadWAV_RW, reason) &&
           library.Take("SDL_FreeWAV", sdl.FreeWAV, reason) &&
           library.Take("SDL_BuildAudioCVT", sdl.BuildAudioCVT, reason) &&
           library.Take("SDL_ConvertAudio", sdl.ConvertAudio, reason);
}

// The controller (the game's thread) and the sound (a thread of its own)
// may ask at the same moment.
std::mutex gLock;
TSdl gSdl{};
// Set once and never reset; the library it points to is never unloaded.
const TSharedLibrary* gLoaded = nullptr;

} // namespace

// The lock makes this read of gLoaded wait for a LoadSdl under way.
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
    // On failure the unique_ptr unloads the library again, so a later call tries afresh.
    if (!library || !TakeAll(*library, sdl, reason)) {
        return nullptr;
    }
    // Kept for the rest of the run: SDL keeps threads and state of its own.
    gLoaded = library.release();
    return &sdl;
}

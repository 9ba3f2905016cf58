// SDL 2, loaded the first time a part of the program needs it (a game with
// the sound on, or a game controller's device appearing) rather than with
// the program: it brings its own score of libraries (PulseAudio's, ALSA's,
// udev's), which most players, who never plug in a pad, would otherwise load
// at every start.
#pragma once

#include <SDL.h>

#include <string>

struct TSdl {
    decltype(&::SDL_GetError) GetError;
    decltype(&::SDL_SetHint) SetHint;
    decltype(&::SDL_InitSubSystem) InitSubSystem;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem;
    decltype(&::SDL_TLSCleanup) TLSCleanup;
    decltype(&::SDL_PeepEvents) PeepEvents;
    decltype(&::SDL_FlushEvents) FlushEvents;
    // The game controller.
    decltype(&::SDL_GameControllerUpdate) GameControllerUpdate;
    decltype(&::SDL_GameControllerOpen) GameControllerOpen;
    decltype(&::SDL_GameControllerClose) GameControllerClose;
    decltype(&::SDL_GameControllerGetJoystick) GameControllerGetJoystick;
    decltype(&::SDL_GameControllerPath) GameControllerPath;
    decltype(&::SDL_JoystickInstanceID) JoystickInstanceID;
    // The sound.
    decltype(&::SDL_GetCurrentAudioDriver) GetCurrentAudioDriver;
    decltype(&::SDL_GetNumAudioDevices) GetNumAudioDevices;
    decltype(&::SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&::SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&::SDL_RWFromConstMem) RWFromConstMem;
    decltype(&::SDL_LoadWAV_RW) LoadWAV_RW;
    decltype(&::SDL_FreeWAV) FreeWAV;
    decltype(&::SDL_BuildAudioCVT) BuildAudioCVT;
    decltype(&::SDL_ConvertAudio) ConvertAudio;
};

// The library, loaded at the first call (from any thread) and kept for the
// rest of the run; nullptr, with the reason, when it cannot be loaded.
const TSdl* LoadSdl(std::string& reason);

// The library if it has been loaded; nullptr, without loading it, if not.
const TSdl* LoadedSdl();

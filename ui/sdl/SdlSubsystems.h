// SDL 2 serves two parts of the program, each on a subsystem of its own: the
// game controller (on the main thread) and the sound (on a thread of its
// own). SDL's start and stop of its subsystems are not safe from two threads
// at once, so both go through here, one at a time.
#pragma once

#include "ui/sdl/SdlLibrary.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

// Loads SDL if need be, sets the hints, then starts the subsystems of flags
// (SDL_INIT_...). The program's signals stay its own whoever starts SDL
// first. SDL's functions, or nullptr with the reason: SDL is missing, or
// refused.
const TSdl* StartSdlSubsystems(uint32_t flags,
                               std::initializer_list<std::pair<const char*, const char*>> hints,
                               std::string& reason);
// Stops subsystems that StartSdlSubsystems started.
void StopSdlSubsystems(const TSdl& sdl, uint32_t flags);

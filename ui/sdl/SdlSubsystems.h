// SDL 2 serves two parts of the program, each on a subsystem of its own: the
// game controller (on the main thread) and the sound (on a thread of its
// own). SDL's start and stop of its subsystems are not safe from two threads
// at once, so both go through here, one at a time.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

// Sets the hints, then starts the subsystems of flags (SDL_INIT_...). The
// program's signals stay its own whoever starts SDL first. False when SDL
// refused; SDL_GetError() says why.
bool StartSdlSubsystems(uint32_t flags,
                        std::initializer_list<std::pair<const char*, const char*>> hints = {});
void StopSdlSubsystems(uint32_t flags);

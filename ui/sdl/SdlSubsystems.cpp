#include "ui/sdl/SdlSubsystems.h"

#include <SDL.h>

#include <mutex>

namespace {

std::mutex& SdlLock() {
    static std::mutex lock;
    return lock;
}

} // namespace

bool StartSdlSubsystems(uint32_t flags,
                        std::initializer_list<std::pair<const char*, const char*>> hints) {
    const std::lock_guard<std::mutex> guard(SdlLock());
    // Ctrl+C and the program's other signals stay the program's own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    for (const auto& [name, value] : hints) {
        SDL_SetHint(name, value);
    }
    return SDL_InitSubSystem(flags) == 0;
}

void StopSdlSubsystems(uint32_t flags) {
    const std::lock_guard<std::mutex> guard(SdlLock());
    SDL_QuitSubSystem(flags);
}

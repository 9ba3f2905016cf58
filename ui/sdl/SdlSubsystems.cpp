/*
 * Starts and stops SDL subsystems under one lock, so that calls from the controller and the sound
 * never overlap; LoadSdl runs before that lock, behind a lock of its own.
 */
#include "ui/sdl/SdlSubsystems.h"

#include <mutex>

namespace {

// A function-local static, built at the first call from whichever thread makes it.
std::mutex& SdlLock() {
    static std::mutex lock;
    return lock;
}

} // namespace

const TSdl* StartSdlSubsystems(uint32_t flags,
                               std::initializer_list<std::pair<const char*, const char*>> hints,
                               std::string& reason) {
    const TSdl* sdl = LoadSdl(reason);
    if (sdl == nullptr) {
        return nullptr;
    }
    const std::lock_guard<std::mutex> guard(SdlLock());
    // Ctrl+C and the program's other signals stay the program's own.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    for (const auto& [name, value] : hints) {
        sdl->SetHint(name, value);
    }
    // Non-zero means SDL refused, and its error text becomes the reason.
    if (sdl->InitSubSystem(flags) != 0) {
        reason = sdl->GetError();
        return nullptr;
    }
    return sdl;
}

void StopSdlSubsystems(const TSdl& sdl, uint32_t flags) {
    const std::lock_guard<std::mutex> guard(SdlLock());
    sdl.QuitSubSystem(flags);
}

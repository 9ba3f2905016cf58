/*
 * Chooses PulseAudio or SDL each time the sound system starts and hands every other call to the
 * one chosen; both devices get the thread's begin and end, whichever is chosen.
 */
#include "ui/sound/LinuxSoundDevice.h"

#include "ui/platform/ThreadName.h"

#include <cstdlib>

TLinuxSoundDevice::TLinuxSoundDevice(const TClipSource& clips, size_t count)
    : FPulse(clips, count), FSdl(clips, count) {}

void TLinuxSoundDevice::ThreadBegins() {
    NameThisThread("brindlex-sound");
    FPulse.ThreadBegins();
    FSdl.ThreadBegins();
}

void TLinuxSoundDevice::ThreadEnds() {
    FPulse.ThreadEnds();
    FSdl.ThreadEnds();
}

bool TLinuxSoundDevice::StartSystem(std::string& reason) {
    FChosen = nullptr;
    // A driver of SDL's named by the player (or a test) is SDL's to use.
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    std::string pulseReason;
    // PulseAudio is skipped when SDL_AUDIODRIVER is set. Its reason is kept, to be joined with
    // SDL's as "pulse reason; SDL reason" if both fail.
    if ((driver == nullptr || *driver == '\0') && FPulse.StartSystem(pulseReason)) {
        FChosen = &FPulse;
        return true;
    }
    if (FSdl.StartSystem(reason)) {
        FChosen = &FSdl;
        return true;
    }
    if (!pulseReason.empty()) {
        reason = pulseReason + "; " + reason;
    }
    return false;
}

void TLinuxSoundDevice::StopSystem() {
    if (FChosen != nullptr) {
        FChosen->StopSystem();
        FChosen = nullptr;
    }
}

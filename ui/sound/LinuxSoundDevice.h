// The Qt front end's sound device on Linux: a PulseAudio server where one
// answers (PipeWire's too), SDL's audio where none does, or where
// SDL_AUDIODRIVER asks for one of SDL's drivers. Chosen anew each time the
// sound system starts, so that a server started since is found.
#pragma once

#include "frontend/sound/SoundClip.h"
#include "frontend/sound/SoundDevice.h"
#include "ui/sound/PulseSoundDevice.h"
#include "ui/sound/SdlSoundDevice.h"

#include <string>

class TLinuxSoundDevice : public TSoundDevice {
public:
    TLinuxSoundDevice(const TClipSource& clips, size_t count);

    // The sound's thread is named brindlex-sound, to be told apart from the
    // game's in a profiler and in /proc.
    void ThreadBegins() override;
    void ThreadEnds() override;
    bool StartSystem(std::string& reason) override;
    void StopSystem() override;
    bool Open(std::string& reason) override { return FChosen->Open(reason); }
    void Close() override { FChosen->Close(); }
    bool Prepare(size_t clip) override { return FChosen->Prepare(clip); }
    TSoundDuration Length(size_t clip) const override { return FChosen->Length(clip); }
    bool Start(size_t clip) override { return FChosen->Start(clip); }
    void HaltAll() override { FChosen->HaltAll(); }
    bool Playing() const override { return FChosen->Playing(); }

    // Which was chosen at the last start: nullptr while none is started.
    const TSoundDevice* Chosen() const { return FChosen; }

private:
    TPulseSoundDevice FPulse;
    TSdlSoundDevice FSdl;
    TSoundDevice* FChosen = nullptr;
};

// The sound device through SDL 2's audio and SDL_mixer: where no PulseAudio
// server answers (ALSA alone, say), or where SDL_AUDIODRIVER names SDL's
// driver. SDL_mixer mixes on SDL's audio thread, which must run every 10 ms:
// on a busy machine a late run is heard as a gap, which the PulseAudio device
// does not have.
#pragma once

#include "frontend/sound/SoundClip.h"
#include "frontend/sound/SoundDevice.h"

#include <string>
#include <vector>

struct Mix_Chunk;
struct TMixer;
struct TSdl;

class TSdlSoundDevice : public TSoundDevice {
public:
    // One channel at 48 kHz, mixed 10 ms at a time, so a sound starts
    // within about 20 ms of its request.
    static constexpr int Frequency = 48000;
    static constexpr int BufferFrames = 480;

    // Clips 0 to count - 1, read from clips when first made ready.
    TSdlSoundDevice(TClipSource clips, size_t count);
    ~TSdlSoundDevice() override;
    TSdlSoundDevice(const TSdlSoundDevice&) = delete;
    TSdlSoundDevice& operator=(const TSdlSoundDevice&) = delete;

    void ThreadEnds() override;
    bool StartSystem(std::string& reason) override;
    void StopSystem() override;
    bool Open(std::string& reason) override;
    void Close() override;
    bool Prepare(size_t clip) override;
    TSoundDuration Length(size_t clip) const override;
    bool Start(size_t clip) override;
    void HaltAll() override;
    bool Playing() const override;

private:
    // Whether the sound system started has a device to play to, before
    // SDL_mixer is loaded for it.
    bool SomeDeviceOpens(std::string& reason) const;

    const TClipSource FClips;
    const TMixer* FMix = nullptr;
    const TSdl* FSdl = nullptr; // while SDL's audio is started
    bool FStarted = false;
    bool FOpen = false;
    std::vector<Mix_Chunk*> FChunks;
};

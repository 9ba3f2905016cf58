#include "ui/sound/SdlSoundDevice.h"

#include "ui/platform/SharedLibrary.h"
#include "ui/sdl/SdlSubsystems.h"
#include "ui/sound/Mixer.h"

#include <cstring>
#include <memory>

namespace {

extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card, ALSA's library writes a dozen lines of its own to
// standard error at every attempt to open it; the player gets one line of
// ours instead. SDL loads the library itself, so it is reached through SDL's
// copy, never loaded here.
void QuietAlsa(const TSdl& sdl) {
    const char* driver = sdl.GetCurrentAudioDriver();
    if (driver == nullptr || std::strcmp(driver, "alsa") != 0) {
        return;
    }
    const std::unique_ptr<TSharedLibrary> alsa = TSharedLibrary::IfLoaded("libasound.so.2");
    if (!alsa) {
        return;
    }
    using THandler = void (*)(const char*, int, const char*, int, const char*, ...);
    int (*setHandler)(THandler) = nullptr;
    if (alsa->Take("snd_lib_error_set_handler", setHandler)) {
        setHandler(&IgnoreAlsaError);
    }
}

} // namespace

TSdlSoundDevice::TSdlSoundDevice(TClipSource clips, size_t count)
    : FClips(std::move(clips)), FChunks(count, nullptr) {}

TSdlSoundDevice::~TSdlSoundDevice() {
    StopSystem();
}

void TSdlSoundDevice::ThreadEnds() {
    // SDL keeps a thread's error text for it, and frees it itself only on
    // the threads it made. Not loaded, it kept none.
    if (const TSdl* sdl = LoadedSdl()) {
        sdl->TLSCleanup();
    }
}

bool TSdlSoundDevice::StartSystem(std::string& reason) {
    FSdl = StartSdlSubsystems(SDL_INIT_AUDIO,
                              {{SDL_HINT_AUDIO_DEVICE_APP_NAME, "Brindlex"},
                               {SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Game sounds"},
                               {SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "game"}},
                              reason);
    if (FSdl == nullptr) {
        return false;
    }
    FStarted = true;
    QuietAlsa(*FSdl);
    // SDL_mixer brings a dozen libraries with it (3 MB): where no device
    // can play, it is not loaded at all.
    if (FMix == nullptr && !SomeDeviceOpens(reason)) {
        StopSystem();
        return false;
    }
    FMix = LoadMixer(reason);
    if (FMix == nullptr) {
        StopSystem();
        return false;
    }
    return true;
}

bool TSdlSoundDevice::SomeDeviceOpens(std::string& reason) const {
    // A sound system lists its devices; one that lists none (ALSA without a
    // sound card) may still have a default device: try it.
    if (FSdl->GetNumAudioDevices(0) > 0) {
        return true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = Frequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = BufferFrames;
    const SDL_AudioDeviceID device = FSdl->OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        reason = FSdl->GetError();
        return false;
    }
    FSdl->CloseAudioDevice(device);
    return true;
}

void TSdlSoundDevice::StopSystem() {
    Close();
    for (Mix_Chunk*& chunk : FChunks) {
        if (chunk != nullptr) {
            FMix->FreeChunk(chunk);
            chunk = nullptr;
        }
    }
    if (FStarted) {
        StopSdlSubsystems(*FSdl, SDL_INIT_AUDIO);
        FStarted = false;
    }
}

bool TSdlSoundDevice::Open(std::string& reason) {
    // SDL converts to whatever the sound system takes, so the clips once
    // made ready stay good for every later opening.
    if (FMix->OpenAudioDevice(Frequency, AUDIO_S16SYS, 1, BufferFrames, nullptr, 0) != 0) {
        reason = FSdl->GetError();
        return false;
    }
    FMix->AllocateChannels(Channels);
    // SDL tells of devices that come and go on its event queue, which the
    // game controller reads only for its own events: these would pile up.
    FSdl->FlushEvents(SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED);
    FOpen = true;
    return true;
}

void TSdlSoundDevice::Close() {
    if (!FOpen) {
        return;
    }
    FMix->HaltChannel(-1);
    FMix->CloseAudio();
    FOpen = false;
}

bool TSdlSoundDevice::Prepare(size_t clip) {
    Mix_Chunk*& chunk = FChunks.at(clip);
    if (chunk == nullptr) {
        const TClip wav = FClips(clip);
        if (wav.data == nullptr || wav.size == 0) {
            return false;
        }
        // SDL_mixer converts a clip to the format of the open device.
        chunk = FMix->LoadWAV_RW(FSdl->RWFromConstMem(wav.data, static_cast<int>(wav.size)), 1);
    }
    return chunk != nullptr;
}

TSoundDuration TSdlSoundDevice::Length(size_t clip) const {
    const Mix_Chunk* chunk = FChunks.at(clip);
    if (chunk == nullptr) {
        return {};
    }
    return std::chrono::duration_cast<TSoundDuration>(std::chrono::duration<double>(
        static_cast<double>(chunk->alen) / (Frequency * sizeof(int16_t))));
}

bool TSdlSoundDevice::Start(size_t clip) {
    return FMix->PlayChannelTimed(-1, FChunks.at(clip), 0, -1) >= 0;
}

void TSdlSoundDevice::HaltAll() {
    FMix->HaltChannel(-1);
}

bool TSdlSoundDevice::Playing() const {
    return FMix->Playing(-1) > 0;
}

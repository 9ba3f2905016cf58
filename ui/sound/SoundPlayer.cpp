#include "ui/sound/SoundPlayer.h"

#include "ui/platform/SharedLibrary.h"
#include "ui/platform/ThreadName.h"
#include "ui/sdl/SdlSubsystems.h"
#include "ui/sound/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The first retry after a failure comes RetryAfter later; each further one
// waits twice as long, up to this.
constexpr auto LongestRetry = std::chrono::minutes(10);

extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card, ALSA's library writes a dozen lines of its own to
// standard error at every attempt to open it; the player gets one line of
// ours instead. SDL loads the library itself, so it is reached through SDL's
// copy, never loaded here.
void QuietAlsa() {
    const char* driver = SDL_GetCurrentAudioDriver();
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

TSoundPlayer::TSoundPlayer(TClipSource clips, size_t count, bool on)
    : FClips(std::move(clips)), FOn(on), FChunks(count, nullptr) {
    FThread = std::thread(&TSoundPlayer::Run, this);
}

TSoundPlayer::~TSoundPlayer() {
    {
        const std::lock_guard<std::mutex> guard(FLock);
        FQuit = true;
    }
    FWake.notify_one();
    FThread.join();
}

void TSoundPlayer::SetOn(bool on) {
    Post({on ? TRequest::TKind::On : TRequest::TKind::Off, 0, {}, TClock::now()});
}

void TSoundPlayer::Play(size_t clip, TClock::duration linger, TClock::duration latest,
                        TClock::time_point at) {
    Post({TRequest::TKind::Play, clip, linger, at, latest});
}

void TSoundPlayer::StopAll() {
    Post({TRequest::TKind::Stop, 0, {}, TClock::now()});
}

void TSoundPlayer::Ready() {
    Post({TRequest::TKind::Ready, 0, {}, TClock::now()});
}

void TSoundPlayer::Prepare(TClock::time_point due) {
    Post({TRequest::TKind::Prepare, 0, {}, due});
}

void TSoundPlayer::Load(size_t clip) {
    Post({TRequest::TKind::Load, clip, {}, TClock::now()});
}

TSoundPlayer::TCounts TSoundPlayer::Counts() const {
    const std::lock_guard<std::mutex> guard(FLock);
    return FCounts;
}

bool TSoundPlayer::DeviceOpen() const {
    const std::lock_guard<std::mutex> guard(FLock);
    return FDeviceOpen;
}

void TSoundPlayer::Settle() {
    std::unique_lock<std::mutex> lock(FLock);
    FSettled.wait(lock, [this] { return FCarried == FPosted; });
}

void TSoundPlayer::Post(const TRequest& request) {
    {
        const std::lock_guard<std::mutex> guard(FLock);
        FRequests.push_back(request);
        ++FPosted;
    }
    FWake.notify_one();
}

void TSoundPlayer::Run() {
    // Told apart from the game's thread in a profiler and in /proc.
    NameThisThread("brindlex-sound");
    std::unique_lock<std::mutex> lock(FLock);
    for (;;) {
        const auto ready = [this] { return FQuit || !FRequests.empty(); };
        std::optional<TClock::time_point> until = FLookAt;
        if (FWarmAt && (!until || *FWarmAt < *until)) {
            until = FWarmAt;
        }
        if (until) {
            FWake.wait_until(lock, *until, ready);
        } else {
            FWake.wait(lock, ready);
        }
        if (FQuit) {
            break;
        }
        std::vector<TRequest> requests;
        requests.swap(FRequests);
        lock.unlock();
        for (const TRequest& request : requests) {
            Carry(request);
        }
        const TClock::time_point now = TClock::now();
        if (FWarmAt && now >= *FWarmAt) {
            Warm(now);
        }
        if (FLookAt && now >= *FLookAt) {
            Look(now);
        }
        LoadAhead();
        lock.lock();
        FCarried += requests.size();
        FSettled.notify_all();
    }
    lock.unlock();
    StopAudio();
    // SDL keeps a thread's error text for it, and frees it itself only on
    // the threads it made.
    SDL_TLSCleanup();
}

void TSoundPlayer::Carry(const TRequest& request) {
    switch (request.Kind) {
    case TRequest::TKind::Play:
        Start(request);
        break;
    case TRequest::TKind::Stop:
        if (FDeviceOpen) {
            FMix->HaltChannel(-1);
        }
        break;
    case TRequest::TKind::Ready:
        if (FOn) {
            StartAudio();
        }
        break;
    case TRequest::TKind::Load:
        if (request.Clip < FChunks.size() && FChunks[request.Clip] == nullptr &&
            std::find(FAhead.begin(), FAhead.end(), request.Clip) == FAhead.end()) {
            FAhead.push_back(request.Clip);
        }
        break;
    case TRequest::TKind::Prepare:
        FDue = request.At;
        if (FDeviceOpen) {
            FLookAt = std::max(FLookAt.value_or(FDue), FDue + PrepareGrace); // open till then
        } else {
            FWarmAt = request.At - PrepareLead;
        }
        break;
    case TRequest::TKind::On:
        if (!FOn) {
            FOn = true;
            FRetryAt.reset(); // the player asks for sound now: try at once
            FRetryDelay = RetryAfter;
            if (FAudioWanted) {
                StartAudio();
            }
        }
        break;
    case TRequest::TKind::Off:
        FOn = false;
        FWarmAt.reset();
        StopAudio();
        break;
    }
}

void TSoundPlayer::Start(const TRequest& request) {
    if (!FOn || request.Clip >= FChunks.size()) {
        return;
    }
    if (!StartAudio() || !OpenDevice()) {
        return;
    }
    const TClock::time_point now = TClock::now();
    Mix_Chunk* chunk = Chunk(request.Clip);
    if (chunk == nullptr) {
        return;
    }
    const auto count = [this](uint32_t TCounts::*field) {
        const std::lock_guard<std::mutex> guard(FLock);
        ++(FCounts.*field);
    };
    if (now - request.At > request.Latest) {
        count(&TCounts::Late);
        return;
    }
    if (FMix->PlayChannelTimed(-1, chunk, 0, -1) < 0) {
        count(&TCounts::Busy);
        return;
    }
    count(&TCounts::Started);
    // The device is looked at again once this sound and its linger are
    // over; a later sound may put that off.
    const auto length = std::chrono::milliseconds(chunk->alen * 1000ll / (Frequency * 2));
    FLookAt = std::max(FLookAt.value_or(now), now + length + request.Linger);
}

void TSoundPlayer::Warm(TClock::time_point now) {
    FWarmAt.reset();
    if (FOn && StartAudio() && OpenDevice()) {
        FLookAt = std::max(FLookAt.value_or(now), FDue + PrepareGrace);
    }
}

void TSoundPlayer::Look(TClock::time_point now) {
    if (FMix->Playing(-1) > 0) {
        // The device took longer than the sound's length to play it.
        FLookAt = now + std::chrono::milliseconds(50);
        return;
    }
    CloseDevice();
}

bool TSoundPlayer::StartAudio() {
    if (FAudioStarted) {
        return true;
    }
    FAudioWanted = true;
    const TClock::time_point now = TClock::now();
    if (FRetryAt && now < *FRetryAt) {
        return false;
    }
    if (!StartSdlSubsystems(SDL_INIT_AUDIO, {{SDL_HINT_AUDIO_DEVICE_APP_NAME, "Brindlex"},
                                             {SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Game sounds"},
                                             {SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "game"}})) {
        Fail(SDL_GetError());
        return false;
    }
    FAudioStarted = true;
    QuietAlsa();
    std::string reason;
    // SDL_mixer brings a dozen libraries with it (3 MB): where no device
    // can play, it is not loaded at all.
    if (FMix == nullptr && !SomeDeviceOpens(reason)) {
        StopAudio();
        Fail(reason.c_str());
        return false;
    }
    FMix = LoadMixer(reason);
    if (FMix == nullptr) {
        StopAudio();
        Fail(reason.c_str());
        return false;
    }
    return true;
}

bool TSoundPlayer::SomeDeviceOpens(std::string& reason) {
    // A sound system lists its devices; one that lists none (ALSA without a
    // sound card) may still have a default device: try it.
    if (SDL_GetNumAudioDevices(0) > 0) {
        return true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = Frequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = BufferFrames;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        reason = SDL_GetError();
        return false;
    }
    SDL_CloseAudioDevice(device);
    return true;
}

void TSoundPlayer::StopAudio() {
    CloseDevice();
    for (Mix_Chunk*& chunk : FChunks) {
        if (chunk != nullptr) {
            FMix->FreeChunk(chunk);
            chunk = nullptr;
        }
    }
    if (FAudioStarted) {
        StopSdlSubsystems(SDL_INIT_AUDIO);
        FAudioStarted = false;
    }
}

bool TSoundPlayer::OpenDevice() {
    if (FDeviceOpen) {
        return true;
    }
    // SDL converts to whatever the sound system takes, so the sounds once
    // loaded stay good for every later opening.
    if (FMix->OpenAudioDevice(Frequency, AUDIO_S16SYS, 1, BufferFrames, nullptr, 0) != 0) {
        const std::string reason = SDL_GetError();
        // Started afresh at the retry, SDL looks for a sound system anew.
        StopAudio();
        Fail(reason.c_str());
        return false;
    }
    FMix->AllocateChannels(Channels);
    // SDL tells of devices that come and go on its event queue, which the
    // game controller reads only for its own events: these would pile up.
    SDL_FlushEvents(SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED);
    // Whatever comes of the sound it was opened for, it is looked at again.
    FLookAt = TClock::now() + PrepareGrace;
    const std::lock_guard<std::mutex> guard(FLock);
    FDeviceOpen = true;
    ++FCounts.Opened;
    return true;
}

void TSoundPlayer::CloseDevice() {
    FLookAt.reset();
    if (!FDeviceOpen) {
        return;
    }
    FMix->HaltChannel(-1);
    FMix->CloseAudio();
    const std::lock_guard<std::mutex> guard(FLock);
    FDeviceOpen = false;
}

void TSoundPlayer::Fail(const char* reason) {
    if (!FFailed) {
        FFailed = true;
        std::fprintf(stderr, "brindlex: no sound: %s\n", reason);
    }
    FRetryAt = TClock::now() + FRetryDelay;
    FRetryDelay = std::min<TClock::duration>(FRetryDelay * 2, LongestRetry);
}

void TSoundPlayer::LoadAhead() {
    if (!FDeviceOpen) {
        return; // the clips wait for the device: SDL_mixer reads them for it
    }
    // One at a time, and none while a request waits: a sound asked for
    // meanwhile comes first.
    while (!FAhead.empty()) {
        {
            const std::lock_guard<std::mutex> guard(FLock);
            if (!FRequests.empty()) {
                return;
            }
        }
        Chunk(FAhead.front());
        FAhead.erase(FAhead.begin());
    }
}

Mix_Chunk* TSoundPlayer::Chunk(size_t clip) {
    Mix_Chunk*& chunk = FChunks[clip];
    if (chunk == nullptr) {
        const TClip wav = FClips(clip);
        if (wav.data == nullptr || wav.size == 0) {
            return nullptr;
        }
        chunk = FMix->LoadWAV_RW(SDL_RWFromConstMem(wav.data, static_cast<int>(wav.size)), 1);
    }
    return chunk;
}

// Plays short sounds through SDL 2's audio and SDL_mixer, on a thread of its
// own, so that the game never waits for the sound system: opening and closing
// the audio device take milliseconds (closing it lets the last buffers drain),
// and a sound server that hangs must not hold the game.
//
// The device is open only while sounds play, and after a sound of the
// player's for as long as more are likely to follow: an open device wakes the
// program a hundred times a second even when it plays nothing, so between
// sounds it is closed. A sound is heard at once or not at all: one that
// cannot start within the latest start of its request (LatestStart unless
// the request gives its own) is dropped, and so is one for which every
// channel is busy; nothing waits in a queue.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct Mix_Chunk;
struct TMixer;

// A sound as the bytes of its WAV file, which outlive the player.
struct TClip {
    const void* data;
    size_t size;
};
// Gives clip number n; asked on the player's thread when the clip is first
// played or read ahead (and again after the sound was switched off and on),
// so that the bytes of a sound never played are never read. An empty clip is
// not played.
using TClipSource = std::function<TClip(size_t n)>;

class TSoundPlayer {
public:
    using TClock = std::chrono::steady_clock;

    // The audio device: one channel at 48 kHz, mixed 10 ms at a time, so a
    // sound starts within about 20 ms of its request.
    static constexpr int Frequency = 48000;
    static constexpr int BufferFrames = 480;
    // Sounds that may sound at once; a further one is dropped.
    static constexpr int Channels = 12;
    static constexpr auto LatestStart = std::chrono::milliseconds(20);
    // A sound known to be coming (Prepare) finds the device open: it is
    // opened this long before, which covers the slowest opening seen on a
    // loaded machine, and closed this long after, unless a sound came.
    static constexpr auto PrepareLead = std::chrono::milliseconds(60);
    static constexpr auto PrepareGrace = std::chrono::milliseconds(150);
    // After the sound system failed, it is tried again at the first sound
    // after this long (a server started meanwhile is then used).
    static constexpr auto RetryAfter = std::chrono::seconds(10);

    // Nothing of SDL's audio is started before the first Ready, Prepare or
    // Play while on.
    TSoundPlayer(TClipSource clips, size_t count, bool on);
    ~TSoundPlayer();
    TSoundPlayer(const TSoundPlayer&) = delete;
    TSoundPlayer& operator=(const TSoundPlayer&) = delete;

    // Off closes the device and stops SDL's audio; on starts SDL's audio
    // again if it had been started, and the device opens with the next sound.
    void SetOn(bool on);
    // Sounds are coming soon (a game starts): SDL's audio and SDL_mixer are
    // started now, so that the first of them does not wait for them.
    void Ready();
    // Plays clip number clip, asked for at the moment at, unless it cannot
    // start within latest of that, and keeps the device open for linger after
    // it has ended.
    void Play(size_t clip, TClock::duration linger, TClock::duration latest = LatestStart,
              TClock::time_point at = TClock::now());
    // Stops every sound that is playing.
    void StopAll();
    // A sound is likely at the moment due: the device is opened shortly
    // before, if it is not open then.
    void Prepare(TClock::time_point due);
    // Clip number clip is likely to be played soon: it is made ready to play
    // once the device is open and no sound waits, so that playing it then,
    // or a sound asked for right after it, does not wait for its reading.
    void Load(size_t clip);

    // What became of the sounds asked for, for the tests and the bench.
    struct TCounts {
        uint32_t Started = 0;
        uint32_t Late = 0;   // dropped: they could not start in time
        uint32_t Busy = 0;   // dropped: every channel was in use
        uint32_t Opened = 0; // times the device was opened
    };
    TCounts Counts() const;
    bool DeviceOpen() const;
    // Returns once every request made so far has been carried out.
    void Settle();

private:
    struct TRequest {
        enum class TKind : uint8_t { Play, Stop, Prepare, Load, Ready, On, Off } Kind;
        size_t Clip;
        TClock::duration Linger;
        TClock::time_point At;
        TClock::duration Latest{};
    };
    void Post(const TRequest& request);
    void Run();
    void Carry(const TRequest& request);
    void Start(const TRequest& request);
    bool StartAudio();
    void StopAudio();
    // Whether the sound system started has a device to play to, before
    // SDL_mixer is loaded for it.
    bool SomeDeviceOpens(std::string& reason);
    bool OpenDevice();
    void CloseDevice();
    // The sound system failed: said once on standard error, tried again later.
    void Fail(const char* reason);
    // The device's moment to be looked at again has come: it closes unless
    // a sound still plays.
    void Look(TClock::time_point now);
    // The moment to open the device for a prepared sound has come.
    void Warm(TClock::time_point now);
    Mix_Chunk* Chunk(size_t clip);
    // Reads the clips asked for by Load, while the device is open.
    void LoadAhead();

    const TClipSource FClips;

    // Shared with the player's thread.
    mutable std::mutex FLock;
    std::condition_variable FWake;
    std::condition_variable FSettled;
    std::vector<TRequest> FRequests;
    uint64_t FPosted = 0;
    uint64_t FCarried = 0;
    bool FQuit = false;
    TCounts FCounts;
    bool FDeviceOpen = false;

    // The player's thread alone.
    bool FOn;
    bool FAudioStarted = false;
    bool FAudioWanted = false; // started once: started again when turned on
    const TMixer* FMix = nullptr;
    bool FFailed = false; // the sound system failed; said once on standard error
    std::optional<TClock::time_point> FRetryAt;
    TClock::duration FRetryDelay = RetryAfter;
    std::optional<TClock::time_point> FLookAt; // while the device is open
    std::optional<TClock::time_point> FWarmAt; // a prepared sound's opening
    TClock::time_point FDue;                   // and its moment
    std::vector<Mix_Chunk*> FChunks;
    std::vector<size_t> FAhead; // asked for by Load, not yet read

    std::thread FThread;
};

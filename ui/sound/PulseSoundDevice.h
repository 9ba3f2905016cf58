// The sound device through a PulseAudio server (or PipeWire's, which speaks
// its protocol): each channel a stream of its own, and each clip handed to
// the server whole when it starts. The server then plays it to the end on
// its own, so a busy machine that holds up the program cannot cut a gap into
// a sound, as it can where the program must feed the server every few
// milliseconds. A sound starts a millisecond or two after it is written: the
// server mixes a stream that was silent into what it plays at once.
#pragma once

#include "frontend/sound/SoundClip.h"
#include "frontend/sound/SoundDevice.h"

#include <pulse/pulseaudio.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TPulseLibrary;

class TPulseSoundDevice : public TSoundDevice {
public:
    // The streams' format; clips are converted to it when made ready.
    static constexpr int Rate = 48000;
    // How long the server may take to answer before it is given up.
    static constexpr auto Patience = std::chrono::seconds(5);

    // Clips 0 to count - 1, read from clips when first made ready.
    TPulseSoundDevice(TClipSource clips, size_t count);
    ~TPulseSoundDevice() override;
    TPulseSoundDevice(const TPulseSoundDevice&) = delete;
    TPulseSoundDevice& operator=(const TPulseSoundDevice&) = delete;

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
    struct TChannel {
        pa_stream* Stream = nullptr;
        // From its clip's start until the server says the stream ran dry; in
        // case a server never says so, for at most the clip and a margin.
        bool Busy = false;
        std::chrono::steady_clock::time_point Until{};
        uint32_t Prebuffer = 0; // what the server waits for before it plays
    };
    // Connects a new stream for channel; it is ready once the server says so.
    bool Connect(TChannel& channel, std::string& reason);
    void Disconnect(TChannel& channel);
    bool Free(const TChannel& channel, std::chrono::steady_clock::time_point now) const;
    // Waits, with the main loop locked, until done() holds; false, with the
    // reason, when the server fails or does not answer in time.
    bool Await(const std::function<bool()>& done, std::string& reason);
    std::string Error() const;

    struct TTimer {
        TPulseSoundDevice* Device;
        bool Up = false;
    };

    static void Wake(pa_context* context, void* device);
    static void TimeUp(pa_mainloop_api* api, pa_time_event* event, const struct timeval* at,
                       void* timer);
    static void WakeForStream(pa_stream* stream, void* device);
    static void RanDry(pa_stream* stream, void* channel);

    const TClipSource FClips;
    const TPulseLibrary* FPulse = nullptr;
    pa_threaded_mainloop* FLoop = nullptr;
    pa_context* FContext = nullptr;
    bool FOpen = false;
    std::array<TChannel, Channels> FChannels;
    std::vector<std::vector<int16_t>> FSamples; // by clip; empty until made ready
};

/*
 * Plays clips through a PulseAudio server, one playback stream per channel. StartSystem loads the
 * library, starts a threaded main loop and connects a context; Open then connects each channel's
 * stream, and Close and StopSystem undo these in reverse order. Each wait for the server goes
 * through Await, which sleeps on the main loop with its lock held and is woken by the static
 * callbacks Wake, WakeForStream and TimeUp. Prepare converts a clip to samples once; Start writes
 * the whole clip to the first free channel, which stays busy until RanDry reports an underflow or
 * the clip's length plus DryMargin has passed.
 */
#include "ui/sound/PulseSoundDevice.h"

#include "ui/sound/ClipSamples.h"
#include "ui/sound/PulseLibrary.h"

#include <algorithm>

namespace {

using TSteady = std::chrono::steady_clock;

// Signed 16-bit native-endian mono at Rate, matching the int16_t samples that Prepare stores.
const pa_sample_spec Format{PA_SAMPLE_S16NE, TPulseSoundDevice::Rate, 1};

// What the server is to keep of a stream ahead of what is heard, from which
// it also sets its device's latency (as from SDL's 10 ms buffers). A clip is
// written whole, far beyond it, and starts about as soon as it is written.
constexpr uint32_t Ahead = TPulseSoundDevice::Rate / 100 * sizeof(int16_t);

// A stream whose server never says it ran dry is free again this long after
// its clip's end.
constexpr auto DryMargin = std::chrono::milliseconds(500);

} // namespace

// Each clip starts as an empty sample vector; nothing is loaded or connected before StartSystem.
TPulseSoundDevice::TPulseSoundDevice(TClipSource clips, size_t count)
    : FClips(std::move(clips)), FSamples(count) {}

TPulseSoundDevice::~TPulseSoundDevice() {
    // Harmless on a device that never started: Close returns when not open, and StopSystem returns
    // when FLoop is null.
    StopSystem();
}

bool TPulseSoundDevice::StartSystem(std::string& reason) {
    FPulse = LoadPulseLibrary(reason);
    if (FPulse == nullptr) {
        return false;
    }
    FLoop = FPulse->MainloopNew();
    if (FLoop == nullptr) {
        reason = "PulseAudio: no main loop";
        return false;
    }
    pa_proplist* properties = FPulse->ProplistNew();
    FPulse->ProplistSets(properties, PA_PROP_APPLICATION_NAME, "Brindlex");
    FPulse->ProplistSets(properties, PA_PROP_MEDIA_ROLE, "game");
    FContext = FPulse->ContextNew(FPulse->MainloopApi(FLoop), "Brindlex", properties);
    FPulse->ProplistFree(properties);
    if (FContext == nullptr) {
        reason = "PulseAudio: no context";
        StopSystem();
        return false;
    }
    // Each context state change signals the loop, which wakes the Await below.
    FPulse->ContextSetStateCallback(FContext, &TPulseSoundDevice::Wake, this);
    if (FPulse->ContextConnect(FContext, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) {
        reason = "PulseAudio: " + Error();
        StopSystem();
        return false;
    }
    // Held from before the loop's thread starts until the wait ends, so no state change can slip
    // in between Await's check and its wait.
    FPulse->MainloopLock(FLoop);
    bool ready = false;
    if (FPulse->MainloopStart(FLoop) < 0) {
        reason = "PulseAudio: no main loop thread";
    } else {
        ready =
            Await([this] { return FPulse->ContextGetState(FContext) == PA_CONTEXT_READY; }, reason);
    }
    FPulse->MainloopUnlock(FLoop);
    if (!ready) {
        // A failed start undoes its partial work, leaving FLoop and FContext null.
        StopSystem();
    }
    return ready;
}

void TPulseSoundDevice::StopSystem() {
    // The streams go before the context they were made on.
    Close();
    for (std::vector<int16_t>& samples : FSamples) {
        // Freed samples are converted again by Prepare after a restart.
        samples = {};
    }
    if (FLoop == nullptr) {
        return;
    }
    // Stopped first: the loop's thread calls back into the context.
    FPulse->MainloopStop(FLoop);
    if (FContext != nullptr) {
        // Cleared so the disconnect does not call back into this device.
        FPulse->ContextSetStateCallback(FContext, nullptr, nullptr);
        FPulse->ContextDisconnect(FContext);
        FPulse->ContextUnref(FContext);
        FContext = nullptr;
    }
    FPulse->MainloopFree(FLoop);
    FLoop = nullptr;
}

bool TPulseSoundDevice::Open(std::string& reason) {
    FOpen = true; // from here on, Close lets go of whatever was connected
    FPulse->MainloopLock(FLoop);
    bool connected = true;
    // The first channel that fails stops the loop; later channels keep a null Stream.
    for (TChannel& channel : FChannels) {
        if (!Connect(channel, reason)) {
            connected = false;
            break;
        }
    }
    const auto allReady = [this] {
        return std::all_of(FChannels.begin(), FChannels.end(), [this](const TChannel& channel) {
            return FPulse->StreamGetState(channel.Stream) == PA_STREAM_READY;
        });
    };
    // Await also fails as soon as any stream reaches a bad state.
    connected = connected && Await(allReady, reason);
    FPulse->MainloopUnlock(FLoop);
    if (!connected) {
        Close();
    }
    return connected;
}

bool TPulseSoundDevice::Connect(TChannel& channel, std::string& reason) {
    pa_proplist* properties = FPulse->ProplistNew();
    FPulse->ProplistSets(properties, PA_PROP_MEDIA_ROLE, "game");
    channel.Stream = FPulse->StreamNew(FContext, "Game sounds", &Format, nullptr, properties);
    FPulse->ProplistFree(properties);
    if (channel.Stream == nullptr) {
        reason = "PulseAudio: " + Error();
        return false;
    }
    channel.Busy = false;
    channel.Prebuffer = 0;
    FPulse->StreamSetStateCallback(channel.Stream, &TPulseSoundDevice::WakeForStream, this);
    // The underflow callback gets the channel itself, so RanDry clears only that channel's Busy;
    // FChannels is an array member, so the address stays valid.
    FPulse->StreamSetUnderflowCallback(channel.Stream, &TPulseSoundDevice::RanDry, &channel);
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<uint32_t>(-1);
    // Every field but tlength is left to the server. Ahead is 48000 / 100 × 2 = 960 bytes, or 10
    // ms.
    buffer.tlength = Ahead;
    buffer.prebuf = static_cast<uint32_t>(-1);
    buffer.minreq = static_cast<uint32_t>(-1);
    buffer.fragsize = static_cast<uint32_t>(-1);
    if (FPulse->StreamConnectPlayback(channel.Stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY,
                                      nullptr, nullptr) < 0) {
        // The failed stream stays in channel.Stream, so Close still releases it.
        reason = "PulseAudio: " + Error();
        return false;
    }
    return true;
}

void TPulseSoundDevice::Close() {
    if (!FOpen) {
        return;
    }
    FPulse->MainloopLock(FLoop);
    for (TChannel& channel : FChannels) {
        Disconnect(channel);
    }
    FPulse->MainloopUnlock(FLoop);
    FOpen = false;
}

void TPulseSoundDevice::Disconnect(TChannel& channel) {
    if (channel.Stream == nullptr) {
        return;
    }
    // Cleared first so no late event reaches a channel that is reused.
    FPulse->StreamSetStateCallback(channel.Stream, nullptr, nullptr);
    FPulse->StreamSetUnderflowCallback(channel.Stream, nullptr, nullptr);
    FPulse->StreamDisconnect(channel.Stream);
    FPulse->StreamUnref(channel.Stream);
    channel.Stream = nullptr;
    channel.Busy = false;
}

bool TPulseSoundDevice::Prepare(size_t clip) {
    // at() throws for a clip of count or more. An empty result is converted again at the next
    // call.
    std::vector<int16_t>& samples = FSamples.at(clip);
    if (samples.empty()) {
        const TClip wav = FClips(clip);
        // The clip source has no data for this clip.
        if (wav.data == nullptr || wav.size == 0) {
            return false;
        }
        std::string reason;
        samples = ClipSamples(wav.data, wav.size, Rate, reason);
    }
    return !samples.empty();
}

TSoundDuration TPulseSoundDevice::Length(size_t clip) const {
    // The int64_t product avoids overflow: 12,000 samples give 12,000 × 1,000,000 / 48,000 =
    // 250,000 millionths of a second.
    return TSoundDuration(static_cast<int64_t>(FSamples.at(clip).size()) * 1000000 / Rate);
}

bool TPulseSoundDevice::Free(const TChannel& channel, TSteady::time_point now) const {
    // A channel whose server never reported running dry becomes free once its deadline passes.
    return channel.Stream != nullptr && FPulse->StreamGetState(channel.Stream) == PA_STREAM_READY &&
           (!channel.Busy || now >= channel.Until);
}

bool TPulseSoundDevice::Start(size_t clip) {
    const std::vector<int16_t>& samples = FSamples.at(clip);
    // Start never converts a clip itself: the caller must Prepare it first.
    if (samples.empty()) {
        return false; // not made ready
    }
    const size_t bytes = samples.size() * sizeof(int16_t);
    // Read before the lock, so Free and Until use the same instant.
    const TSteady::time_point now = TSteady::now();
    FPulse->MainloopLock(FLoop);
    const auto channel = std::find_if(FChannels.begin(), FChannels.end(),
                                      [&](const TChannel& each) { return Free(each, now); });
    bool started = false;
    // The whole clip goes in one write, appended after anything already written.
    if (channel != FChannels.end() && FPulse->StreamWrite(channel->Stream, samples.data(), bytes,
                                                          nullptr, 0, PA_SEEK_RELATIVE) == 0) {
        if (channel->Prebuffer == 0) {
            // Read once per stream; Connect resets it to 0 for each new stream.
            channel->Prebuffer = FPulse->StreamGetBufferAttr(channel->Stream)->prebuf;
        }
        // A clip shorter than what the server waits for would wait for more.
        if (bytes < channel->Prebuffer) {
            // If prebuf were 960 bytes, an 800-byte clip of 400 samples would be triggered here.
            // The operation is released at once because its result is not awaited.
            if (pa_operation* trigger = FPulse->StreamTrigger(channel->Stream, nullptr, nullptr)) {
                FPulse->OperationUnref(trigger);
            }
        }
        channel->Busy = true;
        // For example, a 250 ms clip keeps the channel busy for at most 750 ms.
        channel->Until =
            now + std::chrono::duration_cast<TSteady::duration>(Length(clip)) + DryMargin;
        started = true;
    }
    FPulse->MainloopUnlock(FLoop);
    return started;
}

void TPulseSoundDevice::HaltAll() {
    // A stream is let go of and a new one connected in its place: what the
    // server still holds of it goes with it, and no word of the old one can
    // free the new one's channel too early.
    FPulse->MainloopLock(FLoop);
    std::string reason;
    for (TChannel& channel : FChannels) {
        // Idle channels keep their streams.
        if (channel.Busy) {
            Disconnect(channel);
            // A failed Connect leaves a null or failed stream, which Free never reports as free.
            Connect(channel, reason);
        }
    }
    // The new streams are ready for the next clip (a round trip or two).
    Await(
        [this] {
            // Streams that failed outright also end the wait, through Await's own check; its
            // result is ignored.
            return std::none_of(
                FChannels.begin(), FChannels.end(), [this](const TChannel& channel) {
                    return channel.Stream != nullptr &&
                           FPulse->StreamGetState(channel.Stream) == PA_STREAM_CREATING;
                });
        },
        reason);
    FPulse->MainloopUnlock(FLoop);
}

bool TPulseSoundDevice::Playing() const {
    const TSteady::time_point now = TSteady::now();
    FPulse->MainloopLock(FLoop);
    const bool playing =
        std::any_of(FChannels.begin(), FChannels.end(), [now](const TChannel& channel) {
            // The deadline also counts, so a busy flag the server never cleared stops reporting
            // play.
            return channel.Stream != nullptr && channel.Busy && now < channel.Until;
        });
    FPulse->MainloopUnlock(FLoop);
    return playing;
}

bool TPulseSoundDevice::Await(const std::function<bool()>& done, std::string& reason) {
    // The timer lives on this stack; its event is freed before returning, so TimeUp never sees a
    // dead timer. The caller must hold the loop's lock.
    TTimer timer{this};
    // Five seconds become 5,000,000 microseconds added to the loop's clock.
    const pa_usec_t patience = std::chrono::microseconds(Patience).count();
    pa_time_event* event = FPulse->ContextRttimeNew(FContext, FPulse->RtclockNow() + patience,
                                                    &TPulseSoundDevice::TimeUp, &timer);
    bool answered = false;
    for (;;) {
        // Checked before any wait, so a condition that already holds returns at once.
        if (done()) {
            answered = true;
            break;
        }
        const bool streamFailed =
            std::any_of(FChannels.begin(), FChannels.end(), [this](const TChannel& channel) {
                return channel.Stream != nullptr &&
                       !PA_STREAM_IS_GOOD(FPulse->StreamGetState(channel.Stream));
            });
        if (!PA_CONTEXT_IS_GOOD(FPulse->ContextGetState(FContext)) || streamFailed) {
            reason = "PulseAudio: " + Error();
            break;
        }
        // Checked after done(), so an answer that arrives together with the timeout still counts.
        if (timer.Up) {
            reason = "PulseAudio: the server did not answer";
            break;
        }
        // Woken at each change of the server's state, and by the timer.
        FPulse->MainloopWait(FLoop);
    }
    if (event != nullptr) {
        FPulse->MainloopApi(FLoop)->time_free(event);
    }
    return answered;
}

std::string TPulseSoundDevice::Error() const {
    // Only meaningful after a context or stream call has just failed.
    return FPulse->Strerror(FPulse->ContextErrno(FContext));
}

void TPulseSoundDevice::Wake(pa_context*, void* device) {
    auto* self = static_cast<TPulseSoundDevice*>(device);
    // Runs on the loop's thread; a signal of 0 does not wait for the woken thread to accept it.
    self->FPulse->MainloopSignal(self->FLoop, 0);
}

void TPulseSoundDevice::WakeForStream(pa_stream*, void* device) {
    auto* self = static_cast<TPulseSoundDevice*>(device);
    self->FPulse->MainloopSignal(self->FLoop, 0);
}

void TPulseSoundDevice::TimeUp(pa_mainloop_api*, pa_time_event*, const struct timeval*,
                               void* timer) {
    auto* up = static_cast<TTimer*>(timer);
    // Set before the signal, so the woken Await sees it.
    up->Up = true;
    up->Device->FPulse->MainloopSignal(up->Device->FLoop, 0);
}

void TPulseSoundDevice::RanDry(pa_stream*, void* channel) {
    // Runs on the loop's thread with the lock held, the same lock under which Start and Playing
    // read Busy.
    static_cast<TChannel*>(channel)->Busy = false;
}

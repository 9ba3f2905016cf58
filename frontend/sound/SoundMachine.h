// When the sound system starts and stops, when the device opens and closes,
// and whether a sound is played at all: the rules of the game's sound, on a
// time source of their own and a device that does what they say. The thread
// that runs them hands over each request and calls Tick after each batch and
// at NextTick.
//
// The device is open only while sounds play, and after a sound of the
// player's for as long as more are likely to follow: an open device keeps the
// sound server (and often the program) awake even when it plays nothing, so
// between sounds it is closed. A sound is heard at once or not at all: one
// that cannot start within the latest start of its request is dropped, and so
// is one for which every channel is busy; nothing waits in a queue.
#pragma once

#include "frontend/sound/SoundClock.h"
#include "frontend/sound/SoundDevice.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What became of the sounds asked for.
struct TSoundCounts {
    uint32_t Started = 0;
    uint32_t Late = 0;   // dropped: they could not start in time
    uint32_t Busy = 0;   // dropped: every channel was in use
    uint32_t Opened = 0; // times the device was opened

    bool operator==(const TSoundCounts&) const = default;
};

// Told once, the first time the sound system fails, why there is no sound.
using TSoundComplaint = std::function<void(const std::string& reason)>;

class TSoundMachine {
public:
    // A sound starts within this of its request, or not at all.
    static constexpr TSoundDuration LatestStart = std::chrono::milliseconds(20);
    // A sound known to be coming (Prepare) finds the device open: it is
    // opened this long before, which covers the slowest opening seen on a
    // loaded machine, and closed this long after, unless a sound came.
    static constexpr TSoundDuration PrepareLead = std::chrono::milliseconds(60);
    static constexpr TSoundDuration PrepareGrace = std::chrono::milliseconds(150);
    // A device still playing when it was due to close is looked at again
    // this much later.
    static constexpr TSoundDuration LookAgain = std::chrono::milliseconds(50);
    // After the sound system failed, it is tried again at the first sound
    // after this long (a server started meanwhile is then used); each further
    // failure doubles the wait, up to LongestRetry.
    static constexpr TSoundDuration RetryAfter = std::chrono::seconds(10);
    static constexpr TSoundDuration LongestRetry = std::chrono::minutes(10);

    // Nothing of the sound system is started before the first Ready, Prepare
    // or Play while on.
    TSoundMachine(TSoundDevice& device, const TSoundTimeSource& time, size_t clips, bool on,
                  TSoundComplaint complaint);
    TSoundMachine(const TSoundMachine&) = delete;
    TSoundMachine& operator=(const TSoundMachine&) = delete;

    // The requests of TSoundRequests; a sound's request carries the moment
    // it was made, and a due sound its moment.
    void SetOn(bool on);
    void Ready();
    void Play(size_t clip, TSoundDuration linger, TSoundDuration latest, TSoundTime asked);
    void StopAll();
    void Prepare(TSoundTime due);
    void Load(size_t clip);

    // Opens the device for a due sound, or closes it, when the moment has
    // come; then makes the clips asked for by Load ready, one at a time,
    // until requestWaits says a request has come meanwhile.
    void Tick(const std::function<bool()>& requestWaits);
    // When Tick is next needed, if no request comes first.
    std::optional<TSoundTime> NextTick() const;
    // The thread ends: everything stops.
    void Shutdown();

    TSoundCounts Counts() const { return FCounts; }
    bool DeviceOpen() const { return FDeviceOpen; }

private:
    bool StartSystem();
    void StopSystem();
    bool OpenDevice();
    void CloseDevice();
    bool MakeReady(size_t clip);
    // The sound system failed: told once, tried again later.
    void Fail(const std::string& reason);
    // The device's moment to be looked at again has come: it closes unless
    // a sound still plays.
    void Look(TSoundTime now);
    // The moment to open the device for a due sound has come.
    void Warm(TSoundTime now);

    TSoundDevice& FDevice;
    const TSoundTimeSource& FTime;
    const TSoundComplaint FComplaint;

    bool FOn;
    bool FSystemStarted = false;
    bool FSystemWanted = false; // started once: started again when turned on
    bool FDeviceOpen = false;
    bool FFailed = false; // told once
    std::optional<TSoundTime> FRetryAt;
    TSoundDuration FRetryDelay = RetryAfter;
    std::optional<TSoundTime> FLookAt; // while the device is open
    std::optional<TSoundTime> FWarmAt; // a due sound's opening
    TSoundTime FDue{};                 // and its moment
    std::vector<bool> FReady;          // clips the device has made ready
    std::vector<size_t> FAhead;        // asked for by Load, not yet ready
    TSoundCounts FCounts;
};

// Runs the sound's rules on a thread of their own, so that the game never
// waits for the sound system: starting it, opening and closing the device and
// reading a clip take milliseconds, and a sound server that hangs must not
// hold the game. Requests are stamped with the moment they are made and
// carried out in order; between them the thread sleeps until the rules next
// need it.
#pragma once

#include "frontend/sound/SoundClock.h"
#include "frontend/sound/SoundDevice.h"
#include "frontend/sound/SoundMachine.h"
#include "frontend/sound/SoundRequests.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

class TSoundThread : public TSoundRequests {
public:
    // Drives device, which outlives the thread, for clips clips.
    TSoundThread(TSoundDevice& device, size_t clips, bool on, TSoundComplaint complaint);
    ~TSoundThread() override;
    TSoundThread(const TSoundThread&) = delete;
    TSoundThread& operator=(const TSoundThread&) = delete;

    void SetOn(bool on) override;
    void Ready() override;
    void Play(size_t clip, TSoundDuration linger, TSoundDuration latest) override;
    void StopAll() override;
    void DueIn(TSoundDuration in) override;
    void Load(size_t clip) override;

    // What became of the sounds asked for, for the tests and the bench, as
    // of the last request carried out.
    TSoundCounts Counts() const;
    bool DeviceOpen() const;
    // Returns once every request made so far has been carried out.
    void Settle();

private:
    struct TRequest {
        enum class TKind : uint8_t { On, Off, Ready, Play, Stop, Prepare, Load } Kind;
        size_t Clip = 0;
        TSoundTime At{}; // when it was asked, or for Prepare the sound's moment
        TSoundDuration Linger{};
        TSoundDuration Latest{};
    };
    void Post(const TRequest& request);
    void Run();
    void Carry(const TRequest& request);

    TSteadySoundTime FTime;
    TSoundDevice& FDevice;
    TSoundMachine FMachine; // the thread's alone

    mutable std::mutex FLock;
    std::condition_variable FWake;
    std::condition_variable FSettled;
    std::vector<TRequest> FRequests;
    uint64_t FPosted = 0;
    uint64_t FCarried = 0;
    bool FQuit = false;
    TSoundCounts FCounts;     // the machine's, copied for other threads
    bool FDeviceOpen = false; // likewise

    std::thread FThread;
};

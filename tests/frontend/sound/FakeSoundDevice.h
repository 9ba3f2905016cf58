// A virtual clock that a test turns, and a sound device that records what it
// is told on it: the sound's rules tested in microseconds, without a device.
#pragma once

#include "frontend/sound/SoundClock.h"
#include "frontend/sound/SoundDevice.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

class TFakeSoundTime : public TSoundTimeSource {
public:
    TSoundTime Now() const override { return FNow; }
    void Set(TSoundTime now) { FNow = now; }
    void Pass(TSoundDuration span) { FNow += span; }

private:
    // Far from the clock's start, as a steady clock is.
    TSoundTime FNow = TSoundTime(std::chrono::hours(1000));
};

class TFakeSoundDevice : public TSoundDevice {
public:
    explicit TFakeSoundDevice(TFakeSoundTime& time) : FTime(time) {}

    // What the device was told, in order: "start system", "open",
    // "prepare 3", "start 3", "halt", "close", "stop system", "thread begins"...
    std::vector<std::string> Calls;

    // How it behaves. A reason makes starting the system or opening fail.
    std::string SystemFails;
    std::string OpenFails;
    // The clock moves on this much while the device opens.
    TSoundDuration OpenTakes{};
    // Each clip lasts this long, but for those given their own length.
    TSoundDuration ClipLength = std::chrono::milliseconds(100);
    std::map<size_t, TSoundDuration> Lengths;
    std::set<size_t> Unplayable;
    // Plays on, whatever the lengths of its clips.
    bool Stuck = false;

    void ThreadBegins() override { Calls.push_back("thread begins"); }
    void ThreadEnds() override { Calls.push_back("thread ends"); }
    bool StartSystem(std::string& reason) override {
        Calls.push_back("start system");
        reason = SystemFails;
        return SystemFails.empty();
    }
    void StopSystem() override { Calls.push_back("stop system"); }
    bool Open(std::string& reason) override {
        Calls.push_back("open");
        FTime.Pass(OpenTakes);
        reason = OpenFails;
        return OpenFails.empty();
    }
    void Close() override {
        Calls.push_back("close");
        FEnds.clear();
    }
    bool Prepare(size_t clip) override {
        Calls.push_back("prepare " + std::to_string(clip));
        return Unplayable.count(clip) == 0;
    }
    TSoundDuration Length(size_t clip) const override {
        const auto own = Lengths.find(clip);
        return own != Lengths.end() ? own->second : ClipLength;
    }
    bool Start(size_t clip) override {
        const TSoundTime now = FTime.Now();
        std::erase_if(FEnds, [now](TSoundTime end) { return end <= now; });
        if (FEnds.size() >= static_cast<size_t>(Channels)) {
            Calls.push_back("busy " + std::to_string(clip));
            return false;
        }
        Calls.push_back("start " + std::to_string(clip));
        FEnds.push_back(now + Length(clip));
        return true;
    }
    void HaltAll() override {
        Calls.push_back("halt");
        FEnds.clear();
    }
    bool Playing() const override {
        const TSoundTime now = FTime.Now();
        return Stuck ||
               std::any_of(FEnds.begin(), FEnds.end(), [now](TSoundTime end) { return end > now; });
    }

private:
    TFakeSoundTime& FTime;
    std::vector<TSoundTime> FEnds; // of the clips playing
};

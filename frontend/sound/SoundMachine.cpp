#include "frontend/sound/SoundMachine.h"

#include <algorithm>

TSoundMachine::TSoundMachine(TSoundDevice& device, const TSoundTimeSource& time, size_t clips,
                             bool on, TSoundComplaint complaint)
    : FDevice(device), FTime(time), FComplaint(std::move(complaint)), FOn(on),
      FReady(clips, false) {}

void TSoundMachine::SetOn(bool on) {
    if (on) {
        if (!FOn) {
            FOn = true;
            FRetryAt.reset(); // the player asks for sound now: try at once
            FRetryDelay = RetryAfter;
            if (FSystemWanted) {
                StartSystem();
            }
        }
        return;
    }
    FOn = false;
    FWarmAt.reset();
    StopSystem();
}

void TSoundMachine::Ready() {
    if (FOn) {
        StartSystem();
    }
}

void TSoundMachine::Play(size_t clip, TSoundDuration linger, TSoundDuration latest,
                         TSoundTime asked) {
    if (!FOn || clip >= FReady.size()) {
        return;
    }
    if (!StartSystem() || !OpenDevice()) {
        return;
    }
    // Starting the system and opening the device count against the latest
    // start; reading the clip does not (it is read ahead where it can be).
    const TSoundTime now = FTime.Now();
    if (!MakeReady(clip)) {
        return;
    }
    if (now - asked > latest) {
        ++FCounts.Late;
        return;
    }
    if (!FDevice.Start(clip)) {
        ++FCounts.Busy;
        return;
    }
    ++FCounts.Started;
    // The device is looked at again once this sound and its linger are
    // over; a later sound may put that off.
    FLookAt = std::max(FLookAt.value_or(now), now + FDevice.Length(clip) + linger);
}

void TSoundMachine::StopAll() {
    if (FDeviceOpen) {
        FDevice.HaltAll();
    }
}

void TSoundMachine::Prepare(TSoundTime due) {
    FDue = due;
    if (FDeviceOpen) {
        FLookAt = std::max(FLookAt.value_or(due), due + PrepareGrace); // open till then
    } else {
        FWarmAt = due - PrepareLead;
    }
}

void TSoundMachine::Load(size_t clip) {
    if (clip < FReady.size() && !FReady[clip] &&
        std::find(FAhead.begin(), FAhead.end(), clip) == FAhead.end()) {
        FAhead.push_back(clip);
    }
}

void TSoundMachine::Tick(const std::function<bool()>& requestWaits) {
    const TSoundTime now = FTime.Now();
    if (FWarmAt && now >= *FWarmAt) {
        Warm(now);
    }
    if (FLookAt && now >= *FLookAt) {
        Look(now);
    }
    if (!FDeviceOpen) {
        return; // clips are made ready for an open device
    }
    // One at a time, and none while a request waits: a sound asked for
    // meanwhile comes first.
    while (!FAhead.empty()) {
        if (requestWaits && requestWaits()) {
            return;
        }
        MakeReady(FAhead.front());
        FAhead.erase(FAhead.begin());
    }
}

std::optional<TSoundTime> TSoundMachine::NextTick() const {
    if (FWarmAt && (!FLookAt || *FWarmAt < *FLookAt)) {
        return FWarmAt;
    }
    return FLookAt;
}

void TSoundMachine::Shutdown() {
    StopSystem();
}

bool TSoundMachine::StartSystem() {
    if (FSystemStarted) {
        return true;
    }
    FSystemWanted = true;
    if (FRetryAt && FTime.Now() < *FRetryAt) {
        return false;
    }
    std::string reason;
    if (!FDevice.StartSystem(reason)) {
        Fail(reason);
        return false;
    }
    FSystemStarted = true;
    return true;
}

void TSoundMachine::StopSystem() {
    CloseDevice();
    std::fill(FReady.begin(), FReady.end(), false);
    if (FSystemStarted) {
        FDevice.StopSystem();
        FSystemStarted = false;
    }
}

bool TSoundMachine::OpenDevice() {
    if (FDeviceOpen) {
        return true;
    }
    std::string reason;
    if (!FDevice.Open(reason)) {
        // Started afresh at the retry, the system looks for a device anew.
        StopSystem();
        Fail(reason);
        return false;
    }
    FDeviceOpen = true;
    ++FCounts.Opened;
    // Whatever comes of the sound it was opened for, it is looked at again.
    FLookAt = FTime.Now() + PrepareGrace;
    return true;
}

void TSoundMachine::CloseDevice() {
    FLookAt.reset();
    if (!FDeviceOpen) {
        return;
    }
    FDevice.Close();
    FDeviceOpen = false;
}

bool TSoundMachine::MakeReady(size_t clip) {
    if (!FReady[clip]) {
        FReady[clip] = FDevice.Prepare(clip);
    }
    return FReady[clip];
}

void TSoundMachine::Fail(const std::string& reason) {
    if (!FFailed) {
        FFailed = true;
        if (FComplaint) {
            FComplaint(reason);
        }
    }
    FRetryAt = FTime.Now() + FRetryDelay;
    FRetryDelay = std::min(FRetryDelay * 2, LongestRetry);
}

void TSoundMachine::Look(TSoundTime now) {
    if (FDevice.Playing()) {
        // The device took longer than the sound's length to play it.
        FLookAt = now + LookAgain;
        return;
    }
    CloseDevice();
}

void TSoundMachine::Warm(TSoundTime now) {
    FWarmAt.reset();
    if (FOn && StartSystem() && OpenDevice()) {
        FLookAt = std::max(FLookAt.value_or(now), FDue + PrepareGrace);
    }
}

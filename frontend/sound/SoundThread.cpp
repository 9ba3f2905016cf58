/*
 * Requests from any thread are stamped, queued under FLock and announced on FWake. Run takes the
 * whole queue at once and carries each request into the machine without holding the lock. It then
 * calls Tick and copies the counts and device state out for other threads. Settle waits until the
 * number of requests carried catches up with the number posted. The machine itself is touched only
 * by Run's thread.
 */
#include "frontend/sound/SoundThread.h"

TSoundThread::TSoundThread(TSoundDevice& device, size_t clips, bool on, TSoundComplaint complaint)
    : FDevice(device), FMachine(device, FTime, clips, on, std::move(complaint)) {
    // The thread starts only after every member is built, so Run never sees a half-made object.
    FThread = std::thread(&TSoundThread::Run, this);
}

TSoundThread::~TSoundThread() {
    {
        const std::lock_guard<std::mutex> guard(FLock);
        // FQuit is set under the lock so the wait's predicate cannot miss it between its check and
        // its sleep.
        FQuit = true;
    }
    FWake.notify_one();
    // The join comes before any member goes, because Run still calls Shutdown and ThreadEnds on
    // its way out.
    FThread.join();
}

void TSoundThread::SetOn(bool on) {
    Post({on ? TRequest::TKind::On : TRequest::TKind::Off});
}

void TSoundThread::Ready() {
    Post({TRequest::TKind::Ready});
}

void TSoundThread::Play(size_t clip, TSoundDuration linger, TSoundDuration latest) {
    // The moment is taken on the caller's thread, so time spent in the queue counts against
    // latest.
    Post({TRequest::TKind::Play, clip, FTime.Now(), linger, latest});
}

void TSoundThread::StopAll() {
    Post({TRequest::TKind::Stop});
}

void TSoundThread::DueIn(TSoundDuration in) {
    // The due moment is absolute, computed here. Clip is unused.
    Post({TRequest::TKind::Prepare, 0, FTime.Now() + in});
}

void TSoundThread::Load(size_t clip) {
    Post({TRequest::TKind::Load, clip});
}

TSoundCounts TSoundThread::Counts() const {
    const std::lock_guard<std::mutex> guard(FLock);
    return FCounts;
}

bool TSoundThread::DeviceOpen() const {
    const std::lock_guard<std::mutex> guard(FLock);
    return FDeviceOpen;
}

void TSoundThread::Settle() {
    std::unique_lock<std::mutex> lock(FLock);
    // FCarried grows only after the Tick that follows a batch, so Settle also waits for that Tick.
    FSettled.wait(lock, [this] { return FCarried == FPosted; });
}

void TSoundThread::Post(const TRequest& request) {
    {
        const std::lock_guard<std::mutex> guard(FLock);
        FRequests.push_back(request);
        ++FPosted;
    }
    FWake.notify_one();
}

void TSoundThread::Run() {
    FDevice.ThreadBegins();
    // Tick calls this while Run has released the lock, so it takes the lock itself.
    const auto requestWaits = [this] {
        const std::lock_guard<std::mutex> guard(FLock);
        return !FRequests.empty();
    };
    std::unique_lock<std::mutex> lock(FLock);
    for (;;) {
        const auto ready = [this] { return FQuit || !FRequests.empty(); };
        // With nothing asked, the thread still wakes at NextTick, and then runs Tick on an empty
        // batch.
        if (const std::optional<TSoundTime> until = FMachine.NextTick()) {
            FWake.wait_until(lock, *until, ready);
        } else {
            FWake.wait(lock, ready);
        }
        // Quitting wins: requests still queued at that moment are not carried.
        if (FQuit) {
            break;
        }
        std::vector<TRequest> requests;
        // The swap leaves the queue empty, so requests posted while this batch is carried form the
        // next batch.
        requests.swap(FRequests);
        // Posting threads do not wait on the device calls that follow.
        lock.unlock();
        for (const TRequest& request : requests) {
            Carry(request);
        }
        FMachine.Tick(requestWaits);
        lock.lock();
        FCounts = FMachine.Counts();
        FDeviceOpen = FMachine.DeviceOpen();
        // For example, three posted and a batch of three carried makes FCarried equal FPosted,
        // unless more were posted meanwhile.
        FCarried += requests.size();
        FSettled.notify_all();
    }
    lock.unlock();
    // Runs on this thread after the loop, so the machine is still touched by one thread only.
    FMachine.Shutdown();
    FDevice.ThreadEnds();
}

void TSoundThread::Carry(const TRequest& request) {
    switch (request.Kind) {
    case TRequest::TKind::On:
        FMachine.SetOn(true);
        break;
    case TRequest::TKind::Off:
        FMachine.SetOn(false);
        break;
    case TRequest::TKind::Ready:
        FMachine.Ready();
        break;
    case TRequest::TKind::Play:
        FMachine.Play(request.Clip, request.Linger, request.Latest, request.At);
        break;
    case TRequest::TKind::Stop:
        FMachine.StopAll();
        break;
    case TRequest::TKind::Prepare:
        FMachine.Prepare(request.At);
        break;
    case TRequest::TKind::Load:
        FMachine.Load(request.Clip);
        break;
    }
}

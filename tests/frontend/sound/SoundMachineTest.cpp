// The sound's rules on a virtual clock: when the sound system starts, when
// the device opens and closes, what is dropped rather than played late, the
// clips read ahead, the retries after a failure, and the player's switch.
#include "frontend/sound/SoundMachine.h"
#include "tests/frontend/sound/FakeSoundDevice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using TCalls = std::vector<std::string>;

// The machine is built with this many clips; Load(Clips) and Play(Clips) below name an index past
// the last and expect no device call for it.
constexpr size_t Clips = 40;

class SoundMachineTest : public ::testing::Test {
protected:
    TFakeSoundTime Time;
    TFakeSoundDevice Device{Time};
    std::vector<std::string> Complaints;
    // Built in its initializer, so Time, Device and Complaints, declared above it, are already
    // constructed when Make hands them to the machine; declared above them, it would be given
    // objects not yet constructed.
    std::unique_ptr<TSoundMachine> Machine = Make(true);

    // A test replaces Machine with a fresh one to start a case over; Device keeps its Calls, so
    // such tests drain them with NewCalls.
    std::unique_ptr<TSoundMachine> Make(bool on) {
        return std::make_unique<TSoundMachine>(
            Device, Time, Clips, on,
            [this](const std::string& reason) { Complaints.push_back(reason); });
    }

    // Each request as the sound's thread carries it: stamped with the moment
    // it was asked, and followed by a Tick.
    void Play(size_t clip, TSoundDuration linger = {},
              TSoundDuration latest = TSoundMachine::LatestStart, TSoundDuration askedAgo = {}) {
        // The stamp lies askedAgo before now: asked 50 ms ago with a latest start of 20 ms, the
        // sound is already late before the device opens.
        Machine->Play(clip, linger, latest, Time.Now() - askedAgo);
        Machine->Tick({});
    }
    void Ready() {
        Machine->Ready();
        Machine->Tick({});
    }
    void DueIn(TSoundDuration in) {
        Machine->Prepare(Time.Now() + in);
        Machine->Tick({});
    }
    void Load(size_t clip) {
        Machine->Load(clip);
        Machine->Tick({});
    }
    void SetOn(bool on) {
        Machine->SetOn(on);
        Machine->Tick({});
    }
    // The clock moves on to at; the machine is ticked at every moment it
    // asks for on the way, as its thread wakes for them.
    void RunUntil(TSoundTime at) {
        // Each moment the machine asks for up to at gets its own tick; std::max keeps the clock
        // from moving back when the asked moment is already behind it, as after a slow opening.
        for (std::optional<TSoundTime> next = Machine->NextTick(); next && *next <= at;
             next = Machine->NextTick()) {
            Time.Set(std::max(Time.Now(), *next));
            Machine->Tick({});
        }
        // The clock lands on at even when no tick falls there, so a test reads the state at
        // exactly that moment.
        Time.Set(at);
    }
    void Wait(TSoundDuration span) { RunUntil(Time.Now() + span); }
    // The calls made to the device from now on.
    TCalls NewCalls() {
        // Only the calls made since the last look; the cast matches the iterator's signed
        // difference type.
        TCalls calls(Device.Calls.begin() + static_cast<long>(FSeen), Device.Calls.end());
        FSeen = Device.Calls.size();
        return calls;
    }

private:
    size_t FSeen = 0;
};

// A fresh machine asks for no tick, and an hour passes with no device call: constructing it starts
// nothing.
TEST_F(SoundMachineTest, NothingOfTheSoundSystemStartsBeforeItIsAskedFor) {
    EXPECT_TRUE(Device.Calls.empty());
    EXPECT_FALSE(Machine->NextTick().has_value());
    Wait(1h);
    EXPECT_TRUE(Device.Calls.empty());
}

// A second Ready starts nothing more, and the device opens only for the first sound.
TEST_F(SoundMachineTest, AGameStartingStartsTheSystemAndLeavesTheDeviceClosed) {
    Ready();
    Ready();
    EXPECT_EQ(NewCalls(), (TCalls{"start system"}));
    EXPECT_FALSE(Machine->DeviceOpen());
    Play(1);
    EXPECT_EQ(NewCalls(), (TCalls{"open", "prepare 1", "start 1"}));
}

// The cases show the closing moment as the later of the opening's grace and the clip's end plus
// its linger: 40 ms with no linger waits out the grace, 400 ms closes at 400 ms, and 40 ms with
// 1500 ms of linger closes at 1540 ms.
TEST_F(SoundMachineTest, TheDeviceClosesOnceASoundAndItsLingerAreOverButNotBeforeItsOpeningsGrace) {
    struct TCase {
        TSoundDuration Length, Linger, ClosesAfter;
    };
    const TCase cases[] = {
        {40ms, {}, TSoundMachine::PrepareGrace}, // a tick: the opening's grace
        {400ms, {}, 400ms},                      // a chime: its own length
        {40ms, 1500ms, 1540ms},                  // a player's tick: and its linger
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.ClosesAfter.count());
        Machine = Make(true);
        Device.ClipLength = c.Length;
        const TSoundTime start = Time.Now();
        Play(0, c.Linger);
        EXPECT_EQ(NewCalls(), (TCalls{"start system", "open", "prepare 0", "start 0"}));
        // NextTick names exactly the closing moment, and one microsecond before it the device is
        // still open.
        EXPECT_EQ(Machine->NextTick(), start + c.ClosesAfter);
        RunUntil(start + c.ClosesAfter - 1us);
        EXPECT_TRUE(Machine->DeviceOpen());
        RunUntil(start + c.ClosesAfter);
        EXPECT_FALSE(Machine->DeviceOpen());
        EXPECT_EQ(NewCalls(), (TCalls{"close"}));
        EXPECT_FALSE(Machine->NextTick().has_value());
        // Shutdown and the drained calls leave the record empty for the next case's fresh machine.
        Machine->Shutdown();
        NewCalls();
    }
}

// The second opening starts clip 0 without preparing it again: a close leaves a prepared clip
// prepared, unlike a stopped system.
TEST_F(SoundMachineTest, TheNextSoundOpensTheDeviceAgain) {
    Play(0);
    Wait(1s);
    Play(0);
    Wait(1s);
    EXPECT_EQ(Device.Calls, (TCalls{"start system", "open", "prepare 0", "start 0", "close", "open",
                                    "start 0", "close"}));
    EXPECT_EQ(Machine->Counts(), (TSoundCounts{.Started = 2, .Opened = 2}));
}

// The first sound would close at 1.6 s; the second, started at 1 s, ends at 1.1 s, so with its
// linger the close moves to 2.6 s and both share one opening.
TEST_F(SoundMachineTest, SoundsWithinALingerShareOneOpeningAndTheLastPutsTheClosingOff) {
    const TSoundTime start = Time.Now();
    Play(0, 1500ms);
    Wait(1s);
    Play(1, 1500ms);
    RunUntil(start + 1s + 100ms + 1500ms - 1us);
    EXPECT_TRUE(Machine->DeviceOpen());
    RunUntil(start + 1s + 100ms + 1500ms);
    EXPECT_FALSE(Machine->DeviceOpen());
    EXPECT_EQ(Machine->Counts(), (TSoundCounts{.Started = 2, .Opened = 1}));
}

// While the device still reports playing at the closing moment, the machine keeps it open and
// looks again LookAgain later.
TEST_F(SoundMachineTest, ADeviceStillPlayingWhenDueToCloseIsLookedAtAgainLater) {
    Device.ClipLength = 400ms;
    const TSoundTime start = Time.Now();
    Play(0);
    Device.Stuck = true;
    RunUntil(start + 400ms);
    EXPECT_TRUE(Machine->DeviceOpen());
    EXPECT_EQ(Machine->NextTick(), start + 400ms + TSoundMachine::LookAgain);
    Device.Stuck = false;
    RunUntil(start + 400ms + TSoundMachine::LookAgain);
    EXPECT_FALSE(Machine->DeviceOpen());
}

// The opening moves the clock by OpenTakes, and the sound starts only if it is at most its latest
// start past its stamp: an opening that takes exactly LatestStart still starts it, one microsecond
// more drops it, and so does a stamp 50 ms old.
TEST_F(SoundMachineTest, ASoundThatCannotStartInTimeIsDroppedNotPlayedLate) {
    struct TCase {
        const char* What;
        TSoundDuration OpenTakes, AskedAgo, Latest;
        bool Started;
    };
    const TCase cases[] = {
        {"at once", {}, {}, TSoundMachine::LatestStart, true},
        {"just in time", 20ms, {}, TSoundMachine::LatestStart, true},
        {"a microsecond late", 20ms + 1us, {}, TSoundMachine::LatestStart, false},
        {"asked long before it was carried out", {}, 50ms, TSoundMachine::LatestStart, false},
        {"late for a tick, in time for the end of a game", 150ms, {}, 150ms, true},
        {"late even for the end of a game", 150ms + 1us, {}, 150ms, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Machine = Make(true);
        Device.OpenTakes = c.OpenTakes;
        // Clip 3 is prepared even when dropped: lateness is judged after the preparing, just
        // before the start.
        Play(3, {}, c.Latest, c.AskedAgo);
        // Taken after the opening moved the clock, so the grace below counts from the opening's
        // end.
        const TSoundTime opened = Time.Now();
        const TCalls started{"start system", "open", "prepare 3", "start 3"};
        const TCalls dropped{"start system", "open", "prepare 3"};
        EXPECT_EQ(NewCalls(), c.Started ? started : dropped);
        EXPECT_EQ(Machine->Counts().Late, c.Started ? 0u : 1u);
        // The device opened for a dropped sound does not stay open for
        // nothing: it closes after the grace of its opening.
        if (!c.Started) {
            EXPECT_EQ(Machine->NextTick(), opened + TSoundMachine::PrepareGrace);
        }
        Machine->Shutdown();
        NewCalls();
    }
}

// All Channels + 1 sounds are asked at one moment with 1 s clips, so the fake device refuses the
// last as busy; the machine counts it and does not try it again, as the two seconds after show.
TEST_F(SoundMachineTest, ASoundForWhichNoChannelIsFreeIsDroppedNotKeptWaiting) {
    Device.ClipLength = 1s;
    for (int i = 0; i < TSoundDevice::Channels + 1; ++i) {
        Play(2);
    }
    EXPECT_EQ(Machine->Counts(),
              (TSoundCounts{.Started = TSoundDevice::Channels, .Busy = 1, .Opened = 1}));
    Wait(2s);
    const TCalls calls = NewCalls();
    // With no earlier NewCalls, this counts every start since the fixture began.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "start 2"), TSoundDevice::Channels);
    EXPECT_EQ(calls.back(), "close");
}

// StopAll is called here without a tick. On a closed device it makes no call and on an open one it
// halts; the close after the wait comes from the grace running out, and the last StopAll adds
// nothing to it.
TEST_F(SoundMachineTest, StopAllHaltsWhatPlaysAndAsksNothingOfAClosedDevice) {
    Machine->StopAll();
    EXPECT_TRUE(NewCalls().empty());
    Play(0);
    Machine->StopAll();
    EXPECT_EQ(NewCalls(), (TCalls{"start system", "open", "prepare 0", "start 0", "halt"}));
    Wait(1s);
    Machine->StopAll();
    EXPECT_EQ(NewCalls(), (TCalls{"close"}));
}

// The device opens at the due moment less PrepareLead, not a microsecond sooner, so the sound at
// its moment needs only its clip prepared and started.
TEST_F(SoundMachineTest, ADueSoundFindsTheDeviceOpenedShortlyBefore) {
    const TSoundTime due = Time.Now() + 2s;
    DueIn(2s);
    EXPECT_EQ(Machine->NextTick(), due - TSoundMachine::PrepareLead);
    RunUntil(due - TSoundMachine::PrepareLead - 1us);
    EXPECT_TRUE(Device.Calls.empty());
    RunUntil(due - TSoundMachine::PrepareLead);
    EXPECT_EQ(NewCalls(), (TCalls{"start system", "open"}));
    RunUntil(due);
    Play(2);
    EXPECT_EQ(NewCalls(), (TCalls{"prepare 2", "start 2"}));
    EXPECT_EQ(Machine->Counts(), (TSoundCounts{.Started = 1, .Opened = 1}));
}

// With no sound coming, the device opened ahead closes PrepareGrace after the due moment.
TEST_F(SoundMachineTest, ADueSoundThatNeverComesLeavesTheDeviceOpenOnlyForTheGrace) {
    const TSoundTime due = Time.Now() + 1s;
    DueIn(1s);
    RunUntil(due + TSoundMachine::PrepareGrace - 1us);
    EXPECT_TRUE(Machine->DeviceOpen());
    RunUntil(due + TSoundMachine::PrepareGrace);
    EXPECT_FALSE(Machine->DeviceOpen());
    EXPECT_EQ(Device.Calls, (TCalls{"start system", "open", "close"}));
}

// The due moment outlasts the earlier close: the device stays open until PrepareGrace past the due
// moment, without a second opening.
TEST_F(SoundMachineTest, ADueSoundKeepsAnOpenDeviceOpenTillAfterItsMoment) {
    const TSoundTime start = Time.Now();
    Play(0); // would close after the grace of its opening
    DueIn(1s);
    RunUntil(start + 1s + TSoundMachine::PrepareGrace - 1us);
    EXPECT_TRUE(Machine->DeviceOpen());
    RunUntil(start + 1s + TSoundMachine::PrepareGrace);
    EXPECT_FALSE(Machine->DeviceOpen());
    EXPECT_EQ(Machine->Counts().Opened, 1u);
}

// While off, a due sound neither starts the system nor opens the device.
TEST_F(SoundMachineTest, ADueSoundOpensNothingWhileTheSoundIsOff) {
    SetOn(false);
    DueIn(1s);
    Wait(2s);
    EXPECT_EQ(Device.Calls, (TCalls{}));
}

// Loads before any opening make no call. Once a sound opens the device, clips 5 and 6 are prepared
// after it in the order asked, 5 only once and the index Clips not at all; a prepared clip is
// prepared neither again for its own sound nor for a later Load.
TEST_F(SoundMachineTest, ClipsAskedForAheadAreMadeReadyOnceTheDeviceIsOpenAndOnlyOnce) {
    Load(5);
    Load(6);
    Load(5);
    Load(Clips);                     // no such clip
    EXPECT_TRUE(NewCalls().empty()); // a clip is made ready for an open device
    Play(0);
    EXPECT_EQ(NewCalls(),
              (TCalls{"start system", "open", "prepare 0", "start 0", "prepare 5", "prepare 6"}));
    Play(5);
    Load(6);
    EXPECT_EQ(NewCalls(), (TCalls{"start 5"}));
}

// The predicate answers no on its first call and yes after that; only clip 5 is prepared in that
// tick, so reading ahead stops for a waiting request, and the next tick takes up clip 6.
TEST_F(SoundMachineTest, ClipsAreReadAheadOneAtATimeAndNotWhileARequestWaits) {
    Play(0);
    Machine->Load(5);
    Machine->Load(6);
    NewCalls();
    int asked = 0;
    Machine->Tick([&asked] { return ++asked > 1; }); // a request came after the first
    EXPECT_EQ(NewCalls(), (TCalls{"prepare 5"}));
    Machine->Tick({});
    EXPECT_EQ(NewCalls(), (TCalls{"prepare 6"}));
}

// A failed Prepare starts nothing and counts no start, and an index past the last makes no device
// call, so only the opening is counted.
TEST_F(SoundMachineTest, AClipThatCannotBePlayedIsNotCounted) {
    Device.Unplayable = {3};
    Play(3);
    Play(Clips); // no such clip
    EXPECT_EQ(NewCalls(), (TCalls{"start system", "open", "prepare 3"}));
    EXPECT_EQ(Machine->Counts(), (TSoundCounts{.Opened = 1}));
}

// Made switched off, the machine makes no device call and counts nothing, whatever it is asked.
TEST_F(SoundMachineTest, SwitchedOffFromTheStartItStartsNothing) {
    Machine = Make(false);
    Ready();
    Play(0);
    DueIn(0s);
    Load(4);
    Wait(1s);
    EXPECT_TRUE(Device.Calls.empty());
    EXPECT_EQ(Machine->Counts(), TSoundCounts{});
}

// Switched off, it closes the device and stops the system at once, though the 1500 ms clip is
// still playing, and a sound asked while off makes no call.
TEST_F(SoundMachineTest, SwitchedOffItClosesAtOnceAndSwitchedOnItStartsAgain) {
    Device.ClipLength = 1500ms;
    Play(0);
    SetOn(false);
    EXPECT_FALSE(Machine->DeviceOpen());
    Play(0);
    EXPECT_EQ(NewCalls(),
              (TCalls{"start system", "open", "prepare 0", "start 0", "close", "stop system"}));
    // The system had been started, so it starts again at once; the clips
    // made ready were forgotten with it.
    SetOn(true);
    EXPECT_EQ(NewCalls(), (TCalls{"start system"}));
    Play(0);
    EXPECT_EQ(NewCalls(), (TCalls{"open", "prepare 0", "start 0"}));
    // The counts run on across the switch: two starts and two openings in all.
    EXPECT_EQ(Machine->Counts(), (TSoundCounts{.Started = 2, .Opened = 2}));
}

// With no system ever started, switching on starts nothing: only a system that had been started
// restarts at once.
TEST_F(SoundMachineTest, SwitchedOnBeforeAnySoundItStillStartsNothing) {
    Machine = Make(false);
    SetOn(true);
    EXPECT_TRUE(Device.Calls.empty());
}

// Each wait counts from the last failed try: 10 s, doubled each time up to 10 min, so after 320 s
// the next is 10 min, not 640 s. Sounds and Ready asked a microsecond early make no call, and
// there is one complaint and no count throughout.
TEST_F(SoundMachineTest, AFailingSystemIsToldOnceAndTriedAgainAfterLongerAndLongerWaits) {
    Device.SystemFails = "no server";
    Play(0);
    EXPECT_EQ(NewCalls(), (TCalls{"start system"}));
    const TSoundDuration waits[] = {10s, 20s, 40s, 80s, 160s, 320s, 10min, 10min};
    for (const TSoundDuration wait : waits) {
        SCOPED_TRACE(wait.count());
        Wait(wait - 1us);
        Play(0);
        Ready();
        EXPECT_TRUE(NewCalls().empty());
        Wait(1us);
        Play(0);
        EXPECT_EQ(NewCalls(), (TCalls{"start system"}));
    }
    EXPECT_EQ(Complaints, (std::vector<std::string>{"no server"}));
    EXPECT_EQ(Machine->Counts(), TSoundCounts{});
}

// The first try fails at the start and the second 20 s on; switching off and on tries at once
// instead of waiting out the next 20 s, and no stop system comes between, since the system never
// started.
TEST_F(SoundMachineTest, TheSwitchTurnedOnAgainTriesAFailedSystemAtOnce) {
    Device.SystemFails = "no server";
    Play(0);
    Wait(20s);
    Play(0); // the second failure: the next try would be 20 s away
    Device.SystemFails.clear();
    SetOn(false);
    SetOn(true);
    EXPECT_EQ(NewCalls(), (TCalls{"start system", "start system", "start system"}));
    Play(0);
    EXPECT_EQ(NewCalls(), (TCalls{"open", "prepare 0", "start 0"}));
}

// A failed opening stops the system it started, and the whole start is tried again RetryAfter
// later, not a microsecond sooner; the opening's failure is told once.
TEST_F(SoundMachineTest, ADeviceThatWillNotOpenStopsTheSystemUntilTheRetry) {
    Device.OpenFails = "no device";
    Play(0);
    EXPECT_EQ(NewCalls(), (TCalls{"start system", "open", "stop system"}));
    Wait(TSoundMachine::RetryAfter - 1us);
    Play(0);
    EXPECT_TRUE(NewCalls().empty());
    Device.OpenFails.clear();
    Wait(1us);
    Play(0);
    EXPECT_EQ(NewCalls(), (TCalls{"start system", "open", "prepare 0", "start 0"}));
    EXPECT_EQ(Complaints, (std::vector<std::string>{"no device"}));
}

// The open that fails on the retry is not told, since the system's failure was told first.
TEST_F(SoundMachineTest, OnlyTheFirstFailureIsTold) {
    Device.SystemFails = "no server";
    Play(0);
    Device.SystemFails.clear();
    Device.OpenFails = "no device";
    Wait(TSoundMachine::RetryAfter);
    Play(0);
    EXPECT_EQ(Complaints, (std::vector<std::string>{"no server"}));
}

// Shutdown during a linger closes the device and stops the system without waiting, and the machine
// asks for no tick afterward.
TEST_F(SoundMachineTest, ShutdownClosesTheDeviceAndStopsTheSystem) {
    Play(0, 1500ms);
    NewCalls();
    Machine->Shutdown();
    EXPECT_EQ(NewCalls(), (TCalls{"close", "stop system"}));
    EXPECT_FALSE(Machine->NextTick().has_value());
}

} // namespace

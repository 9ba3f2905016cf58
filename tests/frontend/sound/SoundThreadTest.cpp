// The thread that runs the sound's rules: requests carried out in the order
// they were made, stamped with their moment, and everything stopped on the
// thread itself when it ends. Every sound here lingers and may start for an
// hour, so that no moment of the rules comes while a test runs.
#include "frontend/sound/SoundThread.h"
#include "tests/frontend/sound/FakeSoundDevice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using TCalls = std::vector<std::string>;

class SoundThreadTest : public ::testing::Test {
protected:
    TFakeSoundTime DeviceTime; // never moves: what starts plays on
    TFakeSoundDevice Device{DeviceTime};
};

TEST_F(SoundThreadTest, RequestsAreCarriedOutInTheOrderTheyWereMade) {
    TSoundThread thread(Device, 10, true, {});
    thread.Ready();
    thread.Play(3, 1h, 1h);
    thread.StopAll();
    thread.Settle();
    EXPECT_EQ(Device.Calls,
              (TCalls{"thread begins", "start system", "open", "prepare 3", "start 3", "halt"}));
    EXPECT_EQ(thread.Counts(), (TSoundCounts{.Started = 1, .Opened = 1}));
    EXPECT_TRUE(thread.DeviceOpen());
}

TEST_F(SoundThreadTest, ItsEndClosesTheDeviceAndStopsTheSystemOnTheThreadItself) {
    {
        TSoundThread thread(Device, 10, true, {});
        thread.Play(1, 1h, 1h);
        thread.Settle();
    }
    EXPECT_EQ(Device.Calls, (TCalls{"thread begins", "start system", "open", "prepare 1", "start 1",
                                    "close", "stop system", "thread ends"}));
}

TEST_F(SoundThreadTest, ADueSoundsMomentIsCountedFromItsRequest) {
    {
        TSoundThread thread(Device, 10, true, {});
        thread.DueIn(1h);
        thread.Settle();
        EXPECT_FALSE(thread.DeviceOpen());
    }
    EXPECT_EQ(Device.Calls, (TCalls{"thread begins", "thread ends"}));
}

TEST_F(SoundThreadTest, TheFirstFailureIsToldFromTheThread) {
    Device.SystemFails = "no server";
    std::vector<std::string> told;
    {
        TSoundThread thread(Device, 10, true,
                            [&told](const std::string& reason) { told.push_back(reason); });
        thread.Ready();
        thread.Play(0, 1h, 1h);
        thread.Settle();
    }
    EXPECT_EQ(told, (std::vector<std::string>{"no server"}));
}

} // namespace

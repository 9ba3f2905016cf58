// The XAudio2 device under Wine, against a PulseAudio server of the test's
// own (with_pulse.sh: a null sink) or none (BRINDLEX_TEST_SOUND=none): what
// the device does when told, and nothing of when. What is heard of it is the
// end-to-end test's (tests/e2e-windows/sound.sh).
#include "win32/sound/XAudio2SoundDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Waits for what a test checks rather than for a time: the bound is one only
// a hang reaches.
bool Eventually(const std::function<bool()>& condition) {
    const auto giveUp = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// A WAV file of a 440 Hz tone at 22050 Hz, one channel, ms long.
std::vector<uint8_t> ToneWav(int ms, uint32_t rate = 22050) {
    const uint32_t frames = rate * static_cast<uint32_t>(ms) / 1000u;
    std::vector<uint8_t> wav;
    const auto put = [&wav](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            wav.push_back(static_cast<uint8_t>(value >> (8 * i)));
        }
    };
    const auto tag = [&wav](const char* text) {
        for (int i = 0; i < 4; ++i) {
            wav.push_back(static_cast<uint8_t>(text[i]));
        }
    };
    tag("RIFF");
    put(36 + frames * 2, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        const double s = 8000.0 * std::sin(2 * 3.14159265358979 * 440.0 * i / rate);
        put(static_cast<uint16_t>(static_cast<int16_t>(std::lround(s))), 2);
    }
    return wav;
}

bool WithServer() {
    const char* sound = std::getenv("BRINDLEX_TEST_SOUND");
    return sound == nullptr || std::strcmp(sound, "none") != 0;
}

class XAudio2SoundDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!WithServer()) {
            GTEST_SKIP() << "no sound server: only the test of that runs";
        }
        Device.ThreadBegins();
    }
    void TearDown() override {
        Device.StopSystem();
        Device.ThreadEnds();
    }
    void Open() {
        std::string reason;
        ASSERT_TRUE(Device.StartSystem(reason)) << reason;
        ASSERT_TRUE(Device.Open(reason)) << reason;
    }
    TClip Clip(size_t n) {
        const std::vector<uint8_t>& wav = Wavs.at(n);
        return {wav.empty() ? nullptr : wav.data(), wav.size()};
    }

    static constexpr size_t Short = 0, Long = 1, Fast = 2, Empty = 3, Noise = 4;
    const std::vector<std::vector<uint8_t>> Wavs = {
        ToneWav(200), ToneWav(10000), ToneWav(200, 48000), {}, {'R', 'I', 'F', 'F', 1, 2, 3}};
    TXAudio2SoundDevice Device{[this](size_t n) { return Clip(n); }, Wavs.size()};
};

TEST_F(XAudio2SoundDeviceTest, TheSystemIsXAudio2Of2_9) {
    std::string reason;
    ASSERT_TRUE(Device.StartSystem(reason)) << reason;
    EXPECT_EQ(Device.Library(), L"xaudio2_9.dll");
    Device.StopSystem();
    EXPECT_EQ(Device.Library(), L"");
}

TEST_F(XAudio2SoundDeviceTest, AClipPlaysForItsLengthAndItsChannelIsFreeAgain) {
    Open();
    ASSERT_TRUE(Device.Prepare(Short));
    EXPECT_EQ(Device.Length(Short), 200ms);
    EXPECT_FALSE(Device.Playing());
    ASSERT_TRUE(Device.Start(Short));
    EXPECT_TRUE(Device.Playing());
    EXPECT_TRUE(Eventually([&] { return !Device.Playing(); }));
    // A clip at a rate of its own plays on the same voices.
    ASSERT_TRUE(Device.Prepare(Fast));
    EXPECT_EQ(Device.Length(Fast), 200ms);
    for (int i = 0; i < TSoundDevice::Channels; ++i) {
        EXPECT_TRUE(Device.Start(i % 2 == 0 ? Fast : Short)) << i;
    }
    EXPECT_TRUE(Eventually([&] { return !Device.Playing(); }));
}

TEST_F(XAudio2SoundDeviceTest, AClipBeyondTheChannelsIsRefusedUntilHaltFreesThem) {
    Open();
    ASSERT_TRUE(Device.Prepare(Long));
    for (int i = 0; i < TSoundDevice::Channels; ++i) {
        EXPECT_TRUE(Device.Start(Long)) << i;
    }
    EXPECT_FALSE(Device.Start(Long));
    Device.HaltAll();
    // The engine lets go of what was queued at its next pass.
    ASSERT_TRUE(Eventually([&] { return !Device.Playing(); }));
    for (int i = 0; i < TSoundDevice::Channels; ++i) {
        EXPECT_TRUE(Device.Start(Long)) << i;
    }
}

TEST_F(XAudio2SoundDeviceTest, OnlyWavFilesPlayAndWhatIsReadyStaysReadyWhileTheSystemRuns) {
    Open();
    EXPECT_FALSE(Device.Prepare(Empty));
    EXPECT_FALSE(Device.Prepare(Noise));
    EXPECT_FALSE(Device.Start(Noise));
    ASSERT_TRUE(Device.Prepare(Short));
    Device.Close();
    EXPECT_FALSE(Device.Start(Short)); // no device
    std::string reason;
    ASSERT_TRUE(Device.Open(reason)) << reason;
    EXPECT_TRUE(Device.Start(Short));
    Device.StopSystem();
    ASSERT_TRUE(Device.StartSystem(reason)) << reason;
    ASSERT_TRUE(Device.Open(reason)) << reason;
    EXPECT_FALSE(Device.Start(Short)); // forgotten with the system
}

TEST(XAudio2SoundDeviceNoServerTest, TheDeviceDoesNotOpenAndSaysWhy) {
    if (WithServer()) {
        GTEST_SKIP() << "run with BRINDLEX_TEST_SOUND=none and no sound server";
    }
    TXAudio2SoundDevice device([](size_t) { return TClip{nullptr, 0}; }, 1);
    device.ThreadBegins();
    std::string reason;
    ASSERT_TRUE(device.StartSystem(reason)) << reason; // the engine needs no output
    EXPECT_FALSE(device.Open(reason));
    EXPECT_EQ(reason.rfind("XAudio2: opening the sound output failed", 0), 0u) << reason;
    EXPECT_FALSE(device.Playing());
    device.StopSystem();
    device.ThreadEnds();
}

} // namespace

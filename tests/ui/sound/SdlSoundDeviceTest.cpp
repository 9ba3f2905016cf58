// The SDL device on SDL's disk driver, which writes what the device plays to
// a file: what the device does when told, and nothing of when (that is the
// rules', tested on a virtual clock). Each test waits for what it checks.
#include "ui/sound/SdlSoundDevice.h"
#include "tests/TestFiles.h"
#include "tests/ui/sound/Eventually.h"
#include "tests/ui/sound/ToneWav.h"
#include "ui/sound/LinuxSoundDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <pthread.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

class SdlSoundDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", Output.c_str(), 1);
    }
    void TearDown() override { Device.StopSystem(); }

    TClip Clip(size_t n) {
        const std::vector<uint8_t>& wav = Wavs.at(n);
        return {wav.empty() ? nullptr : wav.data(), wav.size()};
    }
    void Open() {
        std::string reason;
        ASSERT_TRUE(Device.StartSystem(reason)) << reason;
        ASSERT_TRUE(Device.Open(reason)) << reason;
    }

    // The samples the device has played so far.
    std::vector<int16_t> Played() const {
        const std::string bytes = testfiles::ReadFileIfAny(Output).value_or("");
        std::vector<int16_t> samples(bytes.size() / 2);
        for (size_t i = 0; i < samples.size(); ++i) {
            samples[i] = static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) |
                                              static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
        }
        return samples;
    }
    // The first and one past the last sample of the tone's amplitude.
    static std::pair<size_t, size_t> Loud(const std::vector<int16_t>& samples, size_t from = 0) {
        size_t first = samples.size(), last = samples.size();
        for (size_t i = from; i < samples.size(); ++i) {
            if (std::abs(samples[i]) > 1000) {
                first = std::min(first, i);
                last = i + 1;
            }
        }
        return {first, first == samples.size() ? first : last};
    }
    static bool Heard(const std::vector<int16_t>& samples, size_t from = 0) {
        return Loud(samples, from).first < samples.size();
    }

    testfiles::TempDirectory Folder{"brindlex-sound"};
    const std::string Output = Folder / "played.raw";
    static constexpr size_t Short = 0, Long = 1, Garbled = 2, Empty = 3;
    const std::vector<std::vector<uint8_t>> Wavs = {
        ToneWav(40), ToneWav(10000), {'R', 'I', 'F', 'F', 0, 1, 2, 3, 'W', 'A', 'V', 'E'}, {}};
    TSdlSoundDevice Device{[this](size_t n) { return Clip(n); }, Wavs.size()};
};

TEST_F(SdlSoundDeviceTest, TheSystemIsSdlsAudioStartedAndStopped) {
    std::string reason;
    ASSERT_TRUE(Device.StartSystem(reason)) << reason;
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    Device.StopSystem();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(SdlSoundDeviceTest, AClipsSamplesReachTheDeviceAtItsRate) {
    Open();
    ASSERT_TRUE(Device.Prepare(Short));
    EXPECT_EQ(Device.Length(Short), 40ms);
    ASSERT_TRUE(Device.Start(Short));
    EXPECT_TRUE(Device.Playing());
    ASSERT_TRUE(Eventually([&] { return !Device.Playing(); }));
    // SDL_mixer is done with it once it has mixed it; the disk driver writes
    // each buffer after mixing it.
    std::vector<int16_t> played;
    ASSERT_TRUE(Eventually([&] {
        played = Played();
        return Heard(played) && played.size() > Loud(played).second + 2 * 480;
    }));
    const auto [first, last] = Loud(played);
    // 40 ms at 48 kHz, but for the tone's first and last quarter waves.
    EXPECT_NEAR(static_cast<double>(last - first), 1920.0, 60.0);
}

TEST_F(SdlSoundDeviceTest, HaltStopsWhatPlays) {
    Open();
    ASSERT_TRUE(Device.Prepare(Long));
    ASSERT_TRUE(Device.Start(Long));
    ASSERT_TRUE(Eventually([&] { return Heard(Played()); }));
    Device.HaltAll();
    EXPECT_FALSE(Device.Playing());
    const size_t halted = Played().size();
    // Two buffers may have been mixed before the halt, and the disk driver's
    // file buffers 4 KB more than the file shows; after them, silence, though
    // the clip had seconds to go.
    const size_t from = halted + 2 * TSdlSoundDevice::BufferFrames + 4096 / sizeof(int16_t);
    std::vector<int16_t> played;
    ASSERT_TRUE(Eventually([&] {
        played = Played();
        return played.size() > from + 4800;
    }));
    EXPECT_FALSE(Heard(played, from));
}

TEST_F(SdlSoundDeviceTest, AClipBeyondTheChannelsIsRefusedUntilAChannelIsFree) {
    Open();
    ASSERT_TRUE(Device.Prepare(Long));
    for (int i = 0; i < TSoundDevice::Channels; ++i) {
        EXPECT_TRUE(Device.Start(Long)) << i;
    }
    EXPECT_FALSE(Device.Start(Long));
    Device.HaltAll();
    EXPECT_TRUE(Device.Start(Long));
}

TEST_F(SdlSoundDeviceTest, ClipsMadeReadyStayReadyWhenTheDeviceClosesAndOpensAgain) {
    Open();
    ASSERT_TRUE(Device.Prepare(Short));
    Device.Close();
    std::string reason;
    ASSERT_TRUE(Device.Open(reason)) << reason;
    ASSERT_TRUE(Device.Start(Short));
    EXPECT_TRUE(Eventually([&] { return Heard(Played()); }));
}

TEST_F(SdlSoundDeviceTest, AClipWithoutSoundCannotBeMadeReady) {
    Open();
    EXPECT_FALSE(Device.Prepare(Garbled));
    EXPECT_FALSE(Device.Prepare(Empty));
}

TEST_F(SdlSoundDeviceTest, WithoutItsDriverTheSystemSaysWhyAndLeavesSdlsAudioStopped) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::string reason;
    EXPECT_FALSE(Device.StartSystem(reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(SdlSoundDeviceTest, SdlsDriverNamedByThePlayerIsSdlsToUse) {
    TLinuxSoundDevice device([this](size_t n) { return Clip(n); }, Wavs.size());
    std::string reason;
    ASSERT_TRUE(device.StartSystem(reason)) << reason;
    EXPECT_NE(dynamic_cast<const TSdlSoundDevice*>(device.Chosen()), nullptr);
    device.StopSystem();
    EXPECT_EQ(device.Chosen(), nullptr);

    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(device.StartSystem(reason));
    EXPECT_EQ(reason.find("PulseAudio"), std::string::npos) << reason;
}

TEST_F(SdlSoundDeviceTest, TheSoundsThreadIsNamedForAProfiler) {
    TLinuxSoundDevice device([this](size_t n) { return Clip(n); }, Wavs.size());
    char name[16] = {};
    std::thread([&] {
        device.ThreadBegins();
        pthread_getname_np(pthread_self(), name, sizeof name);
        device.ThreadEnds();
    }).join();
    EXPECT_STREQ(name, "brindlex-sound");
}

} // namespace

// The PulseAudio device against a server of the test's own (with_pulse.sh:
// a null sink, recorded from its monitor): what the device does when told,
// and nothing of when. Each test waits for what it checks.
#include "ui/sound/PulseSoundDevice.h"
#include "tests/ui/sound/Eventually.h"
#include "tests/ui/sound/Gaps.h"
#include "tests/ui/sound/Recording.h"
#include "tests/ui/sound/ToneWav.h"
#include "ui/sound/ClipSamples.h"
#include "ui/sound/LinuxSoundDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// How many the server lists of what, e.g. "sink-inputs" or "clients".
int Listed(const char* what) {
    const std::string command = std::string("pactl list short ") + what + " | wc -l";
    FILE* pipe = ::popen(command.c_str(), "r");
    int count = -1;
    if (pipe != nullptr) {
        if (std::fscanf(pipe, "%d", &count) != 1) {
            count = -1;
        }
        ::pclose(pipe);
    }
    return count;
}

class PulseSoundDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("PULSE_SERVER"), nullptr) << "run by with_pulse.sh";
        ::unsetenv("SDL_AUDIODRIVER");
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
    static bool Heard(const std::vector<int16_t>& samples, size_t from = 0) {
        return std::any_of(samples.begin() + static_cast<long>(std::min(from, samples.size())),
                           samples.end(), [](int16_t s) { return std::abs(s) > 1000; });
    }

    static constexpr size_t Short = 0, Long = 1, Empty = 2;
    // The short clip fades, as a chime does, so that it is lined up with
    // what is heard of it by its shape, not a period off.
    const std::vector<std::vector<uint8_t>> Wavs = {ToneWav(200, 100), ToneWav(10000), {}};
    TPulseSoundDevice Device{[this](size_t n) { return Clip(n); }, Wavs.size()};
};

TEST_F(PulseSoundDeviceTest, TheSystemIsAClientOfTheServerAndTheDeviceAStreamPerChannel) {
    const int clients = Listed("clients");
    std::string reason;
    ASSERT_TRUE(Device.StartSystem(reason)) << reason;
    EXPECT_TRUE(Eventually([&] { return Listed("clients") == clients + 1; }));
    ASSERT_TRUE(Device.Open(reason)) << reason;
    EXPECT_EQ(Listed("sink-inputs"), TSoundDevice::Channels);
    Device.Close();
    EXPECT_TRUE(Eventually([] { return Listed("sink-inputs") == 0; }));
    Device.StopSystem();
    EXPECT_TRUE(Eventually([&] { return Listed("clients") == clients; }));
}

TEST_F(PulseSoundDeviceTest, AClipReachesTheSinkWhole) {
    TRecording recording;
    Open();
    ASSERT_TRUE(Device.Prepare(Short));
    EXPECT_EQ(Device.Length(Short), 200ms);
    const size_t before = recording.Size();
    ASSERT_TRUE(Device.Start(Short));
    EXPECT_TRUE(Device.Playing());
    // The server says when the stream has run dry.
    ASSERT_TRUE(Eventually([&] { return !Device.Playing(); }));

    std::string reason;
    const std::vector<int16_t> clip =
        ClipSamples(Wavs[Short].data(), Wavs[Short].size(), TPulseSoundDevice::Rate, reason);
    ASSERT_EQ(clip.size(), 9600u) << reason;
    std::vector<int16_t> heard;
    std::vector<size_t> onsets;
    ASSERT_TRUE(Eventually([&] {
        heard = recording.Samples();
        onsets = gaps::Onsets({heard.begin() + static_cast<long>(before), heard.end()});
        return !onsets.empty() && before + onsets[0] + clip.size() <= heard.size();
    }));
    // Heard whole: no gap, as loud as it is, and as long, but for what the
    // null sink's monitor may not have had of its first milliseconds (the
    // sink starts a clip at once, mixing it into what it had mixed ahead).
    const size_t onset = before + onsets[0];
    const size_t lost = gaps::HeadLost(heard, onset, clip);
    EXPECT_LE(lost, gaps::MostHeadLost);
    EXPECT_TRUE(gaps::GapsIn(heard, onset, heard.size(), clip).empty());
    const auto loud = [](const std::vector<int16_t>& samples, size_t from) {
        size_t first = samples.size(), last = 0;
        for (size_t i = from; i < samples.size(); ++i) {
            if (std::abs(samples[i]) > gaps::Onset) {
                first = std::min(first, i);
                last = i;
            }
        }
        return last - first + 1;
    };
    EXPECT_NEAR(static_cast<double>(loud(heard, onset) + lost), static_cast<double>(loud(clip, 0)),
                2.0);
    // Its second half, faded to a third and less, as high as the clip's.
    const auto peak = [](const std::vector<int16_t>& samples, size_t from, size_t to) {
        int highest = 0;
        for (size_t i = from; i < to; ++i) {
            highest = std::max(highest, std::abs(static_cast<int>(samples[i])));
        }
        return highest;
    };
    const size_t first =
        static_cast<size_t>(std::find_if(clip.begin(), clip.end(),
                                         [](int16_t s) { return std::abs(s) > gaps::Onset; }) -
                            clip.begin());
    const size_t heardAt = onset - first - lost; // where the clip's sample 0 is heard
    const int clipPeak = peak(clip, 4800, 9600);
    const int heardPeak = peak(heard, heardAt + 4800, heardAt + 9600);
    EXPECT_NEAR(heardPeak, clipPeak, clipPeak / 100);
}

TEST_F(PulseSoundDeviceTest, HaltStopsWhatPlaysAtOnce) {
    TRecording recording;
    Open();
    ASSERT_TRUE(Device.Prepare(Long));
    ASSERT_TRUE(Device.Prepare(Short));
    ASSERT_TRUE(Device.Start(Long));
    ASSERT_TRUE(Eventually([&] { return Heard(recording.Samples()); }));
    Device.HaltAll();
    EXPECT_FALSE(Device.Playing());
    // What the server had sent on (a few ms) and parec's own fragment may
    // follow; after them, silence, though the clip had seconds to go.
    const size_t from = recording.Size() + TRecording::Rate / 10;
    std::vector<int16_t> heard;
    ASSERT_TRUE(Eventually([&] {
        heard = recording.Samples();
        return heard.size() > from + TRecording::Rate / 2;
    }));
    EXPECT_FALSE(Heard(heard, from));
    // The halted channels are free again.
    for (int i = 0; i < TSoundDevice::Channels; ++i) {
        EXPECT_TRUE(Device.Start(Short)) << i;
    }
}

TEST_F(PulseSoundDeviceTest, AClipBeyondTheChannelsIsRefused) {
    Open();
    ASSERT_TRUE(Device.Prepare(Long));
    for (int i = 0; i < TSoundDevice::Channels; ++i) {
        EXPECT_TRUE(Device.Start(Long)) << i;
    }
    EXPECT_FALSE(Device.Start(Long));
    Device.HaltAll();
    EXPECT_TRUE(Device.Start(Long));
}

TEST_F(PulseSoundDeviceTest, ClipsMadeReadyStayReadyWhenTheDeviceClosesAndOpensAgain) {
    TRecording recording;
    Open();
    ASSERT_TRUE(Device.Prepare(Short));
    EXPECT_FALSE(Device.Prepare(Empty));
    Device.Close();
    std::string reason;
    ASSERT_TRUE(Device.Open(reason)) << reason;
    const size_t before = recording.Size();
    ASSERT_TRUE(Device.Start(Short));
    EXPECT_TRUE(Eventually([&] { return Heard(recording.Samples(), before); }));
}

TEST_F(PulseSoundDeviceTest, WithoutAServerTheSystemSaysWhy) {
    const std::string server = std::getenv("PULSE_SERVER");
    ::setenv("PULSE_SERVER", "unix:/nonexistent/brindlex-no-server", 1);
    std::string reason;
    EXPECT_FALSE(Device.StartSystem(reason));
    EXPECT_EQ(reason.rfind("PulseAudio: ", 0), 0u) << reason;
    ::setenv("PULSE_SERVER", server.c_str(), 1);
    EXPECT_TRUE(Device.StartSystem(reason)) << reason; // a server found later is used
}

TEST_F(PulseSoundDeviceTest, AServerThatAnswersIsUsedRatherThanSdl) {
    TLinuxSoundDevice device([this](size_t n) { return Clip(n); }, Wavs.size());
    std::string reason;
    ASSERT_TRUE(device.StartSystem(reason)) << reason;
    EXPECT_NE(dynamic_cast<const TPulseSoundDevice*>(device.Chosen()), nullptr);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    device.StopSystem();
}

} // namespace

// The sound player on SDL's disk driver, which writes what the device plays
// to a file in real time: what is heard, when the device is open, what is
// dropped rather than played late, and a machine without sound.
#include "ui/sound/SoundPlayer.h"
#include "tests/TestFiles.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A WAV file of one channel at 22050 Hz: a tone of ms milliseconds.
std::vector<uint8_t> ToneWav(int ms) {
    const uint32_t frames = 22050u * static_cast<uint32_t>(ms) / 1000u;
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
    put(1, 2); // PCM
    put(1, 2); // one channel
    put(22050, 4);
    put(22050 * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        const double s = 8000.0 * std::sin(2 * M_PI * 440.0 * i / 22050.0);
        put(static_cast<uint16_t>(static_cast<int16_t>(std::lround(s))), 2);
    }
    return wav;
}

// Waits up to 5 s for condition.
bool Eventually(const std::function<bool()>& condition) {
    for (int i = 0; i < 500; ++i) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(10ms);
    }
    return condition();
}

class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", Output.c_str(), 1);
    }

    TSoundPlayer MakePlayer(bool on) {
        const auto clips = [this](size_t n) {
            ++Reads[n];
            const std::vector<uint8_t>& wav = n == ShortClip ? Short : Long;
            return TClip{wav.data(), wav.size()};
        };
        return TSoundPlayer(clips, 2, on);
    }

    // The samples the device has played so far.
    std::vector<int16_t> Played() const {
        const std::string bytes = testfiles::ReadFile(Output);
        std::vector<int16_t> samples;
        for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
            samples.push_back(static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) |
                                                   static_cast<uint8_t>(bytes[i + 1]) << 8));
        }
        return samples;
    }
    static bool Heard(const std::vector<int16_t>& samples) {
        for (const int16_t s : samples) {
            if (std::abs(s) > 1000) {
                return true;
            }
        }
        return false;
    }

    testfiles::TempDirectory Folder{"brindlex-sound"};
    const std::string Output = Folder / "played.raw";
    const std::vector<uint8_t> Short = ToneWav(40);
    const std::vector<uint8_t> Long = ToneWav(1500);
    static constexpr size_t ShortClip = 0, LongClip = 1;
    // How often each clip was read, on the player's thread.
    std::atomic<int> Reads[2] = {0, 0};
    // The tests that listen for a sound give it a second to start: a machine
    // busy with other tests may take longer than the player's own limit to
    // start SDL's audio and open the device.
    static constexpr auto Patient = std::chrono::milliseconds(1s);
};

TEST_F(SoundPlayerTest, ASoundIsPlayedAndTheDeviceClosesOnceItAndItsLingerAreOver) {
    TSoundPlayer player = MakePlayer(true);
    player.Play(ShortClip, 2s, Patient);
    player.Settle();
    EXPECT_TRUE(player.DeviceOpen());
    EXPECT_TRUE(Eventually([&] { return Heard(Played()); }));
    // Two seconds after a 40 ms sound the device is still open for the next...
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(player.DeviceOpen());
    // ...and then it closes, and is opened again for the next sound.
    EXPECT_TRUE(Eventually([&] { return !player.DeviceOpen(); }));
    player.Play(ShortClip, {}, Patient);
    player.Settle();
    EXPECT_TRUE(Eventually([&] { return !player.DeviceOpen(); }));
    const TSoundPlayer::TCounts counts = player.Counts();
    EXPECT_EQ(counts.Started, 2u);
    EXPECT_EQ(counts.Opened, 2u);
}

TEST_F(SoundPlayerTest, ASoundThatIsDueFindsTheDeviceOpenAndItClosesIfNoneCame) {
    TSoundPlayer player = MakePlayer(true);
    player.Prepare(TSoundPlayer::TClock::now() + 2s);
    player.Settle();
    EXPECT_FALSE(player.DeviceOpen()); // not yet: a moment before the sound
    ASSERT_TRUE(Eventually([&] { return player.DeviceOpen(); }));
    player.Play(ShortClip, {}, Patient);
    player.Settle();
    EXPECT_EQ(player.Counts().Opened, 1u); // the sound found it open
    EXPECT_EQ(player.Counts().Started, 1u);

    // Due, but none comes: the device opens and closes again after a while.
    ASSERT_TRUE(Eventually([&] { return !player.DeviceOpen(); }));
    player.Prepare(TSoundPlayer::TClock::now());
    player.Settle();
    ASSERT_TRUE(Eventually([&] { return player.Counts().Opened == 2; }));
    EXPECT_TRUE(Eventually([&] { return !player.DeviceOpen(); }));
}

TEST_F(SoundPlayerTest, AClipAskedForAheadIsReadOnceTheDeviceOpensAndNotAgainWhenPlayed) {
    TSoundPlayer player = MakePlayer(true);
    player.Load(LongClip);
    player.Settle();
    EXPECT_EQ(Reads[LongClip], 0); // SDL_mixer reads a clip for an open device
    player.Prepare(TSoundPlayer::TClock::now());
    player.Settle();
    ASSERT_TRUE(Eventually([&] { return Reads[LongClip] == 1; }));
    EXPECT_EQ(Reads[ShortClip], 0);
    player.Play(LongClip, {}, Patient);
    player.Settle();
    EXPECT_EQ(player.Counts().Started, 1u);
    EXPECT_EQ(Reads[LongClip], 1);
}

TEST_F(SoundPlayerTest, SdlsAudioStartsWhenAGameStartsAndTheDeviceOpensWithTheFirstSound) {
    TSoundPlayer player = MakePlayer(true);
    player.Settle();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    player.Ready();
    player.Settle();
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_FALSE(player.DeviceOpen());
}

TEST_F(SoundPlayerTest, SwitchedOffFromTheStartItStartsNothingOfSdlsAudio) {
    TSoundPlayer player = MakePlayer(false);
    player.Ready();
    player.Play(ShortClip, {}, Patient);
    player.Settle();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_FALSE(player.DeviceOpen());
    EXPECT_EQ(player.Counts().Opened, 0u);
    EXPECT_FALSE(testfiles::ReadFileIfAny(Output).has_value());
}

TEST_F(SoundPlayerTest, SwitchedOffWhilePlayingItClosesAtOnceAndOnAgainItPlays) {
    TSoundPlayer player = MakePlayer(true);
    player.Play(LongClip, {}, Patient);
    player.SetOn(false);
    player.Settle();
    EXPECT_FALSE(player.DeviceOpen());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    player.Play(ShortClip, {}, Patient);
    player.Settle();
    EXPECT_EQ(player.Counts().Started, 1u);

    player.SetOn(true);
    player.Play(ShortClip, {}, Patient);
    player.Settle();
    const TSoundPlayer::TCounts counts = player.Counts();
    EXPECT_EQ(counts.Started, 2u);
    EXPECT_EQ(counts.Opened, 2u);
}

TEST_F(SoundPlayerTest, ASoundThatCannotStartInTimeIsDroppedNotPlayedLate) {
    TSoundPlayer player = MakePlayer(true);
    player.Play(ShortClip, {}, TSoundPlayer::LatestStart,
                TSoundPlayer::TClock::now() - TSoundPlayer::LatestStart - 30ms);
    player.Settle();
    const TSoundPlayer::TCounts counts = player.Counts();
    EXPECT_EQ(counts.Late, 1u);
    EXPECT_EQ(counts.Started, 0u);
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(Heard(Played()));
    // The device opened for it does not stay open for nothing.
    EXPECT_TRUE(Eventually([&] { return !player.DeviceOpen(); }));
}

TEST_F(SoundPlayerTest, SoundsOverlapAndOneForWhichNoChannelIsFreeIsDropped) {
    TSoundPlayer player = MakePlayer(true);
    player.Play(ShortClip, 10s, Patient); // the device opens, and stays open
    player.Settle();
    const int burst = TSoundPlayer::Channels + 3;
    for (int i = 0; i < burst; ++i) {
        player.Play(LongClip, {}, Patient);
    }
    player.Settle();
    // Every request is done with at once: as many play as there are
    // channels, and the rest are dropped, never kept waiting for a channel.
    const TSoundPlayer::TCounts counts = player.Counts();
    EXPECT_EQ(counts.Late, 0u);
    EXPECT_EQ(counts.Started + counts.Busy, static_cast<uint32_t>(burst + 1));
    EXPECT_LE(counts.Started, static_cast<uint32_t>(TSoundPlayer::Channels));
    EXPECT_GE(counts.Busy, 3u);
}

TEST_F(SoundPlayerTest, StopAllSilencesWhatIsPlaying) {
    TSoundPlayer player = MakePlayer(true);
    player.Play(LongClip, {}, Patient);
    ASSERT_TRUE(Eventually([&] { return Heard(Played()); }));
    player.StopAll();
    player.Settle();
    const size_t stoppedAt = Played().size();
    std::this_thread::sleep_for(300ms);
    const std::vector<int16_t> played = Played();
    // Two buffers may have been mixed before the stop; after them, silence,
    // though the sound had more than a second to go.
    const size_t margin = 2 * TSoundPlayer::BufferFrames;
    ASSERT_GT(played.size(), stoppedAt + margin);
    EXPECT_FALSE(Heard({played.begin() + static_cast<long>(stoppedAt + margin), played.end()}));
}

TEST_F(SoundPlayerTest, WithoutASoundSystemItSaysSoOnceAndPlaysOnSilently) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ::testing::internal::CaptureStderr();
    {
        TSoundPlayer player = MakePlayer(true);
        player.Play(ShortClip, {}, Patient);
        player.SetOn(false);
        player.SetOn(true); // tries again at once: the player asked for sound
        player.Play(ShortClip, {}, Patient);
        player.Settle();
        EXPECT_EQ(player.Counts().Started, 0u);
        EXPECT_FALSE(player.DeviceOpen());
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.rfind("brindlex: no sound: ", 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

} // namespace

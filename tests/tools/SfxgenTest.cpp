// The sound generator and the sounds it made: a second run writes the same bytes, the committed
// sounds/ is what it writes, and every file is the sound the game asks for. The files are read
// back from their bytes and measured here, with nothing of the generator's code.
#include "tests/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using testfiles::ReadFile;
using testfiles::TempDirectory;

const std::string Generator = BRINDLEX_SFXGEN;
const std::string CommittedSounds = BRINDLEX_SOUNDS_DIR;

constexpr int SampleRate = 22050;
constexpr int ChimePasses = 26;

// What the game asks of each sound: its length and its peak level.
struct Expected {
    std::string file;
    double shortestMs, longestMs;
    double quietestPeakDbfs, loudestPeakDbfs;
};

std::string ChimeName(int pass) {
    return std::string("chime") + (pass < 10 ? "0" : "") + std::to_string(pass) + ".wav";
}

std::vector<Expected> ExpectedSounds() {
    std::vector<Expected> sounds{
        {"move.wav", 30, 50, -21, -19},       {"rotate.wav", 40, 70, -21, -19},
        {"land.wav", 120, 200, -13, -11},     {"levelup.wav", 500, 700, -10, -8},
        {"gameover.wav", 700, 1000, -11, -9}, {"highscore.wav", 900, 1300, -9, -7},
    };
    // About -10 dBFS, the higher ones turned down a few dB so that a chain does not grow
    // shrill as it climbs.
    for (int pass = 1; pass <= ChimePasses; ++pass)
        sounds.push_back({ChimeName(pass), 300, 450, -14.5, -9.5});
    return sounds;
}

int RunProgram(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::set<std::string> FilesIn(const std::string& directory) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

// A WAV file as its bytes say, field by field of the canonical 44-byte header.
struct Wav {
    std::string riff, wave, fmt, data;
    std::uint32_t riffSize = 0, fmtSize = 0, sampleRate = 0, byteRate = 0, dataSize = 0;
    std::uint16_t format = 0, channels = 0, blockAlign = 0, bitsPerSample = 0;
    std::vector<std::int16_t> samples;
};

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

Wav ReadWav(const std::string& bytes) {
    Wav wav;
    if (bytes.size() < 44)
        return wav;
    wav.riff = bytes.substr(0, 4);
    wav.riffSize = LittleEndian(bytes, 4, 4);
    wav.wave = bytes.substr(8, 4);
    wav.fmt = bytes.substr(12, 4);
    wav.fmtSize = LittleEndian(bytes, 16, 4);
    wav.format = static_cast<std::uint16_t>(LittleEndian(bytes, 20, 2));
    wav.channels = static_cast<std::uint16_t>(LittleEndian(bytes, 22, 2));
    wav.sampleRate = LittleEndian(bytes, 24, 4);
    wav.byteRate = LittleEndian(bytes, 28, 4);
    wav.blockAlign = static_cast<std::uint16_t>(LittleEndian(bytes, 32, 2));
    wav.bitsPerSample = static_cast<std::uint16_t>(LittleEndian(bytes, 34, 2));
    wav.data = bytes.substr(36, 4);
    wav.dataSize = LittleEndian(bytes, 40, 4);
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
        wav.samples.push_back(static_cast<std::int16_t>(LittleEndian(bytes, at, 2)));
    return wav;
}

int PeakOf(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to && i < samples.size(); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak;
}

// The generator runs twice, each time into a folder of its own, once for all the tests here.
class Sfxgen : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        First = std::make_unique<TempDirectory>("brindlex-sfxgen");
        Second = std::make_unique<TempDirectory>("brindlex-sfxgen");
        FirstExit = RunProgram({Generator, First->Path()});
        SecondExit = RunProgram({Generator, Second->Path()});
    }
    static void TearDownTestSuite() {
        First.reset();
        Second.reset();
    }

    static inline std::unique_ptr<TempDirectory> First, Second;
    static inline int FirstExit = -1, SecondExit = -1;
};

TEST_F(Sfxgen, SecondRunWritesTheSameBytes) {
    ASSERT_EQ(FirstExit, 0);
    ASSERT_EQ(SecondExit, 0);
    ASSERT_EQ(FilesIn(First->Path()), FilesIn(Second->Path()));
    for (const std::string& name : FilesIn(First->Path()))
        EXPECT_TRUE(ReadFile(*First / name) == ReadFile(*Second / name))
            << name << " differs between two runs";
}

TEST_F(Sfxgen, CommittedSoundsAreWhatItWrites) {
    ASSERT_EQ(FirstExit, 0);
    const std::set<std::string> written = FilesIn(First->Path());
    for (const std::string& name : written)
        EXPECT_TRUE(ReadFile(*First / name) == ReadFile(CommittedSounds + "/" + name))
            << "sounds/" << name
            << " is not what the generator writes: run tools/sfxgen/regenerate";
    for (const std::string& name : FilesIn(CommittedSounds))
        EXPECT_TRUE(written.count(name)) << "sounds/" << name << " is not the generator's";
}

TEST_F(Sfxgen, WritesTheGamesSoundsAndTheirResourceFile) {
    ASSERT_EQ(FirstExit, 0);
    std::set<std::string> expected{"sounds.qrc"};
    for (const Expected& sound : ExpectedSounds())
        expected.insert(sound.file);
    EXPECT_EQ(FilesIn(First->Path()), expected);

    const std::string qrc = ReadFile(*First / "sounds.qrc");
    EXPECT_NE(qrc.find("<qresource prefix=\"/sounds\">"), std::string::npos) << qrc;
    std::set<std::string> listed;
    for (std::size_t at = qrc.find("<file>"); at != std::string::npos;
         at = qrc.find("<file>", at + 1)) {
        const std::size_t end = qrc.find("</file>", at);
        ASSERT_NE(end, std::string::npos) << qrc;
        listed.insert(qrc.substr(at + 6, end - at - 6));
    }
    expected.erase("sounds.qrc");
    EXPECT_EQ(listed, expected);
}

TEST_F(Sfxgen, RefusesWhatIsNotAFolder) {
    const struct {
        std::vector<std::string> args;
        int exitCode;
    } cases[] = {
        {{Generator}, 2},
        {{Generator, First->Path(), "more"}, 2},
        {{Generator, *First / "no such folder"}, 1},
        {{Generator, *First / "move.wav"}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunProgram(c.args), c.exitCode) << c.args.size() << " " << c.args.back();
}

// One committed sound as the game will load it.
void CheckSound(const Expected& expected) {
    const std::string bytes = ReadFile(CommittedSounds + "/" + expected.file);
    ASSERT_GE(bytes.size(), 44u);
    const Wav wav = ReadWav(bytes);

    // Mono, 16-bit PCM, 22050 Hz, and nothing after the samples.
    EXPECT_EQ(wav.riff, "RIFF");
    EXPECT_EQ(wav.riffSize, bytes.size() - 8);
    EXPECT_EQ(wav.wave, "WAVE");
    EXPECT_EQ(wav.fmt, "fmt ");
    EXPECT_EQ(wav.fmtSize, 16u);
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.sampleRate, 22050u);
    EXPECT_EQ(wav.byteRate, 44100u);
    EXPECT_EQ(wav.blockAlign, 2);
    EXPECT_EQ(wav.bitsPerSample, 16);
    EXPECT_EQ(wav.data, "data");
    EXPECT_EQ(wav.dataSize, bytes.size() - 44);
    EXPECT_EQ(bytes.size() % 2, 0u);

    const std::vector<std::int16_t>& s = wav.samples;
    ASSERT_FALSE(s.empty());
    const double ms = 1000.0 * static_cast<double>(s.size()) / SampleRate;
    EXPECT_GE(ms, expected.shortestMs);
    EXPECT_LE(ms, expected.longestMs);

    // Clipped samples sit at full scale.
    EXPECT_EQ(std::count(s.begin(), s.end(), INT16_MAX), 0);
    EXPECT_EQ(std::count(s.begin(), s.end(), INT16_MIN), 0);

    const int peak = PeakOf(s, 0, s.size());
    const double peakDbfs = 20.0 * std::log10(peak / 32768.0);
    EXPECT_GE(peakDbfs, expected.quietestPeakDbfs);
    EXPECT_LE(peakDbfs, expected.loudestPeakDbfs);

    // No click at either end: the sound starts from silence and rises, and it has died away
    // before the last sample, rather than being cut off.
    EXPECT_LE(std::abs(s.front()), 1);
    EXPECT_LE(std::abs(s.back()), 1);
    const std::size_t halfMs = SampleRate / 2000, oneMs = SampleRate / 1000;
    EXPECT_LE(PeakOf(s, 0, halfMs), peak / 4) << "the first half millisecond";
    EXPECT_LE(PeakOf(s, s.size() - oneMs, s.size()), peak / 20) << "the last millisecond";

    // An offset would be a thump as the sound starts and stops in the mixer.
    double sum = 0.0;
    for (std::int16_t v : s)
        sum += v;
    EXPECT_LE(std::abs(sum / static_cast<double>(s.size())), 0.01 * peak) << "DC offset";
}

TEST(SfxgenSounds, AreWhatTheGameAsksFor) {
    for (const Expected& expected : ExpectedSounds()) {
        SCOPED_TRACE(expected.file);
        CheckSound(expected);
    }
}

// The fundamental frequency of a tone, in Hz. The period is found in the time domain, as the
// first lag at which the signal repeats itself well (the cumulative-mean-normalised difference
// function of the YIN estimator), so that a strong overtone is not taken for the pitch; then the
// peak of the Hann-windowed spectrum near it gives the frequency to a few cents.
double MeasurePitch(const std::vector<std::int16_t>& samples) {
    // 20 ms after the strike, when the attack is over, for 93 ms.
    const std::size_t from = SampleRate / 50, window = 2048;
    const std::size_t longestLag = SampleRate / 200;
    if (samples.size() < from + window + longestLag)
        return 0.0;
    std::vector<double> x(samples.begin() + static_cast<std::ptrdiff_t>(from),
                          samples.begin() +
                              static_cast<std::ptrdiff_t>(from + window + longestLag));

    std::vector<double> difference(longestLag + 1, 0.0);
    for (std::size_t lag = 1; lag <= longestLag; ++lag)
        for (std::size_t j = 0; j < window; ++j)
            difference[lag] += (x[j] - x[j + lag]) * (x[j] - x[j + lag]);
    std::size_t period = 0;
    double running = 0.0;
    std::vector<double> normalised(longestLag + 1, 1.0);
    for (std::size_t lag = 1; lag <= longestLag; ++lag) {
        running += difference[lag];
        normalised[lag] =
            running > 0.0 ? difference[lag] * static_cast<double>(lag) / running : 1.0;
    }
    for (std::size_t lag = 2; lag < longestLag; ++lag) {
        if (normalised[lag] < 0.2 && normalised[lag] <= normalised[lag + 1]) {
            period = lag;
            break;
        }
    }
    if (period == 0)
        return 0.0;

    const double coarse = static_cast<double>(SampleRate) / static_cast<double>(period);
    auto magnitudeAt = [&](double hz) {
        std::complex<double> sum = 0.0;
        for (std::size_t j = 0; j < window; ++j) {
            const double hann =
                0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(j) / window);
            sum +=
                hann * x[j] *
                std::polar(1.0, -2.0 * std::numbers::pi * hz * static_cast<double>(j) / SampleRate);
        }
        return std::abs(sum);
    };
    // The lag is whole samples, so near the top of the range the true period may lie up to half
    // a sample either side: search a tenth around it.
    double best = coarse, bestMagnitude = 0.0;
    for (double hz = coarse * 0.9; hz <= coarse * 1.1; hz += coarse * 0.0005) {
        const double m = magnitudeAt(hz);
        if (m > bestMagnitude) {
            bestMagnitude = m;
            best = hz;
        }
    }
    return best;
}

TEST(SfxgenChimes, ClimbTheMajorScaleFromAroundG4) {
    std::vector<double> pitches;
    for (int pass = 1; pass <= ChimePasses; ++pass) {
        const Wav wav = ReadWav(ReadFile(CommittedSounds + "/" + ChimeName(pass)));
        pitches.push_back(MeasurePitch(wav.samples));
        ASSERT_GT(pitches.back(), 0.0) << ChimeName(pass) << " has no pitch";
    }
    EXPECT_GE(pitches[0], 380.0);
    EXPECT_LE(pitches[0], 540.0);

    const int majorSteps[] = {2, 2, 1, 2, 2, 2, 1};
    for (int pass = 2; pass <= ChimePasses; ++pass) {
        const double below = pitches[static_cast<std::size_t>(pass - 2)];
        const double here = pitches[static_cast<std::size_t>(pass - 1)];
        EXPECT_GT(here, below) << ChimeName(pass) << " is not above the chime before it";
        const double semitones = 12.0 * std::log2(here / below);
        EXPECT_NEAR(semitones, majorSteps[(pass - 2) % 7], 0.2)
            << ChimeName(pass) << ": " << below << " Hz to " << here << " Hz";
    }
    // The octaves stay octaves: no error creeps in along the chain.
    for (int pass = 8; pass <= ChimePasses; pass += 7)
        EXPECT_NEAR(12.0 * std::log2(pitches[static_cast<std::size_t>(pass - 1)] /
                                     pitches[static_cast<std::size_t>(pass - 8)]),
                    12.0, 0.2)
            << ChimeName(pass);
}

} // namespace

// WAV files read where they lie: the game's clips all play; a file of any
// other kind, or one cut short, is no clip.
#include "win32/sound/WaveClip.h"

#include "frontend/sound/SoundCues.h"
#include "win32/sound/SoundEffects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TBytes = std::vector<uint8_t>;

// Appends the low `size` bytes of `value`, lowest first, as RIFF stores numbers: Put(b, 22050, 2)
// appends 0x22, then 0x56.
void Put(TBytes& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

// A chunk is its four-letter id, the body's length in four bytes, the body, and one zero byte
// after a body of odd length. The length field counts no pad, so Chunk("LIST", {'a', 'b', 'c'}) is
// 12 bytes whose length field says 3, and a reader must skip the pad itself.
TBytes Chunk(const char* id, const TBytes& body) {
    TBytes chunk(id, id + 4);
    Put(chunk, static_cast<uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    if (body.size() % 2 != 0) {
        chunk.push_back(0);
    }
    return chunk;
}

// The 16-byte body of a format chunk, with byte rate and block size derived from the other fields:
// one channel of 16 bits at 22050 Hz gives 44100 bytes a second and 2 bytes a block.
TBytes Format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    TBytes body;
    Put(body, tag, 2);
    Put(body, channels, 2);
    Put(body, rate, 4);
    Put(body, rate * channels * bits / 8, 4);
    Put(body, channels * bits / 8, 2);
    Put(body, bits, 2);
    return Chunk("fmt ", body);
}

// The RIFF length counts "WAVE" and the chunks but not its own eight bytes: for Mono then
// Chunk("data", Samples) it is 4 + 24 + 16 = 44, and the whole file is 52 bytes.
TBytes Riff(const std::vector<TBytes>& chunks) {
    TBytes body{'W', 'A', 'V', 'E'};
    for (const TBytes& chunk : chunks) {
        body.insert(body.end(), chunk.begin(), chunk.end());
    }
    TBytes riff{'R', 'I', 'F', 'F'};
    Put(riff, static_cast<uint32_t>(body.size()), 4);
    riff.insert(riff.end(), body.begin(), body.end());
    return riff;
}

// Four 16-bit samples, 1 to 4, in eight bytes; Mono is one channel of 16-bit PCM at 22050 Hz.
const TBytes Samples{1, 0, 2, 0, 3, 0, 4, 0};
const TBytes Mono = Format(1, 1, 22050, 16);

TEST(WaveClipTest, ReadsTheSamplesOfOneChannelOf16BitPcmWhereTheyLie) {
    struct TCase {
        std::string Name;
        TBytes Wav;
        uint32_t Rate;
        size_t Bytes; // 0: no clip
    };
    // Odd-length chunks before the data must have their pad byte skipped to find the next id. Five
    // bytes of data hold two whole samples and half a third, and only the four whole bytes are
    // expected.
    const TCase cases[] = {
        {"plain", Riff({Mono, Chunk("data", Samples)}), 22050, 8},
        {"another rate", Riff({Format(1, 1, 44100, 16), Chunk("data", Samples)}), 44100, 8},
        {"chunks of odd length before and between",
         Riff({Chunk("LIST", {'a', 'b', 'c'}), Mono, Chunk("fact", {1}), Chunk("data", Samples)}),
         22050, 8},
        {"a half sample at the end", Riff({Mono, Chunk("data", {1, 0, 2, 0, 3})}), 22050, 4},
        {"two channels", Riff({Format(1, 2, 22050, 16), Chunk("data", Samples)}), 0, 0},
        {"8 bits", Riff({Format(1, 1, 22050, 8), Chunk("data", Samples)}), 0, 0},
        {"floating point", Riff({Format(3, 1, 22050, 32), Chunk("data", Samples)}), 0, 0},
        {"no rate", Riff({Format(1, 1, 0, 16), Chunk("data", Samples)}), 0, 0},
        {"samples before their format", Riff({Chunk("data", Samples), Mono}), 0, 0},
        {"no samples", Riff({Mono}), 0, 0},
        {"empty samples", Riff({Mono, Chunk("data", {})}), 0, 0},
        {"no format", Riff({Chunk("data", Samples)}), 0, 0},
        {"not RIFF", TBytes{'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, 0, 0},
        {"empty", TBytes{}, 0, 0},
    };
    for (const TCase& c : cases) {
        const auto clip = ReadWaveClip(c.Wav.data(), c.Wav.size());
        if (c.Bytes == 0) {
            EXPECT_FALSE(clip) << c.Name;
            continue;
        }
        ASSERT_TRUE(clip) << c.Name;
        EXPECT_EQ(clip->Rate, c.Rate) << c.Name;
        EXPECT_EQ(clip->Bytes, c.Bytes) << c.Name;
        // The expected pointer is just past the first "data" id and its length field, inside c.Wav
        // itself, so the clip must point into the caller's bytes; no case has the text "data"
        // earlier in its bytes.
        const std::string text(c.Wav.begin(), c.Wav.end());
        EXPECT_EQ(clip->Samples, c.Wav.data() + text.find("data") + 8)
            << c.Name << ": the samples where they lie";
    }
}

TEST(WaveClipTest, AFileCutShortAnywhereIsNoClip) {
    const TBytes wav = Riff({Mono, Chunk("data", Samples)});
    // Lengths 0 to 43 each cut the file inside a header, since the samples begin at byte 44.
    for (size_t size = 0; size < wav.size() - Samples.size(); ++size) {
        EXPECT_FALSE(ReadWaveClip(wav.data(), size)) << size << " bytes";
    }
    EXPECT_FALSE(ReadWaveClip(nullptr, 0));
}

TEST(WaveClipTest, EveryClipOfTheGameIsCompiledInAndPlays) {
    for (size_t n = 0; n < TSoundCues::ClipCount; ++n) {
        const std::string name = TSoundCues::ClipName(n);
        const TClip wav = CompiledInClip(n);
        if (name.empty()) {
            EXPECT_EQ(wav.data, nullptr) << n << ": a number no clip has";
            continue;
        }
        ASSERT_NE(wav.data, nullptr) << name;
        const auto clip = ReadWaveClip(wav.data, wav.size);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->Rate, 22050u) << name;
        // 22050 / 100 * 2 is 220 * 2 = 440 bytes, 10 ms of 16-bit mono at 22050 Hz in whole
        // samples.
        EXPECT_GT(clip->Bytes, 22050u / 100 * 2) << name << ": 10 ms at least";
    }
    // The number just past the last clip has no data either.
    EXPECT_EQ(CompiledInClip(TSoundCues::ClipCount).data, nullptr);
}

} // namespace

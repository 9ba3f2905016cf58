/*
 * Walks a RIFF WAVE file's chunks in place, looking for a mono 16-bit PCM format chunk and the
 * data chunk after it, and returns a view into the given bytes.
 */
#include "win32/sound/WaveClip.h"

#include <cstring>

namespace {

uint32_t Le32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

uint16_t Le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

constexpr uint16_t FormatPcm = 1;

} // namespace

std::optional<TWaveClip> ReadWaveClip(const void* wav, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(wav);
    if (bytes == nullptr || size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 ||
        std::memcmp(bytes + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    // The chunks follow one another, each padded to an even length; the RIFF
    // header's own length is not trusted beyond the bytes there are.
    std::optional<TWaveClip> clip;
    bool format = false;
    // The loop stops once fewer than 8 bytes are left for a chunk header; a file without a data
    // chunk yields nothing.
    for (size_t at = 12; at + 8 <= size;) {
        const uint8_t* chunk = bytes + at;
        const size_t length = Le32(chunk + 4);
        const size_t body = at + 8;
        // Compared as size - body, which cannot wrap since body <= size here.
        if (length > size - body) {
            return std::nullopt; // cut short
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            const uint8_t* f = chunk + 8;
            // Format fields: tag at 0, channels at 2, rate at 4, bits per sample at 14.
            if (length < 16 || Le16(f) != FormatPcm || Le16(f + 2) != 1 || Le16(f + 14) != 16 ||
                Le32(f + 4) == 0) {
                return std::nullopt;
            }
            clip = TWaveClip{Le32(f + 4), nullptr, 0};
            format = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!format) {
                return std::nullopt; // samples of no known format
            }
            clip->Samples = chunk + 8;
            // An odd length drops its last byte: 7 bytes give 6, which is three samples.
            clip->Bytes = length / 2 * 2;
            return clip->Bytes > 0 ? clip : std::nullopt;
        }
        // A chunk of length 5 at offset 12 puts the next one at 12 + 8 + 5 + 1 = 26.
        at = body + length + (length & 1);
    }
    return std::nullopt;
}

// A picture of part of the screen as a screenshot or the X server gives it:
// rows of pixels in memory, 32-bit 0x00RRGGBB words (an XImage of depth 24)
// or packed red, green, blue bytes (a PPM file).
#pragma once

#include <cstdint>

struct TScreenImage {
    enum class TFormat { Xrgb32, Rgb24 };

    const uint8_t* Data = nullptr;
    int Width = 0;
    int Height = 0;
    int BytesPerLine = 0;
    TFormat Format = TFormat::Xrgb32;

    // 0x00RRGGBB.
    uint32_t Pixel(int x, int y) const {
        const uint8_t* p = Data + static_cast<long>(y) * BytesPerLine;
        if (Format == TFormat::Xrgb32) {
            uint32_t word;
            __builtin_memcpy(&word, p + x * 4, 4);
            return word & 0x00FFFFFFu;
        }
        p += x * 3;
        return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    }
};

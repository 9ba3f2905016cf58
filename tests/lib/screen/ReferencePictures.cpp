/*
 * Reads uncompressed BMP files into row-major pixels, top row first, each as 0x00RRGGBB, and loads
 * the cell pictures by letter: '.' blank, '1' to '6' the jewels, 'a' to 'g' the vanishing frames.
 * Every byte is read through a bounds check, and a short, foreign or misshapen file throws
 * std::runtime_error.
 */
#include "tests/lib/screen/ReferencePictures.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// Little-endian: the last byte is shifted in first, so bytes 0x36, 0x00 read as 0x0036. A read
// past the end throws, which also guards every offset taken from the header.
uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    if (at + static_cast<size_t>(bytes) > b.size()) {
        throw std::runtime_error("a bitmap cut short");
    }
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | b[at + static_cast<size_t>(i)];
    }
    return v;
}

} // namespace

std::vector<uint32_t> ReadBmp(const std::string& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error(file + ": cannot be read");
    }
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), {});
    // 54 bytes hold the 14-byte file header and the 40-byte info header whose fields are read
    // below.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') {
        throw std::runtime_error(file + ": not a bitmap");
    }
    const uint32_t offset = Le(b, 10, 4);
    const uint32_t header = Le(b, 14, 4);
    width = static_cast<int>(Le(b, 18, 4));
    const auto rawHeight = static_cast<int32_t>(Le(b, 22, 4));
    const auto bits = static_cast<int>(Le(b, 28, 2));
    const uint32_t compression = Le(b, 30, 4);
    if (compression != 0 || width <= 0 || rawHeight == 0 ||
        (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)) {
        throw std::runtime_error(file + ": not an uncompressed bitmap of 1 to 32 bits a pixel");
    }
    // A negative height marks rows stored top-down; the picture's height is its magnitude.
    height = rawHeight < 0 ? -rawHeight : rawHeight;
    std::vector<uint32_t> palette;
    if (bits <= 8) {
        // A colour count of 0 means all 2^bits entries; the table follows the 14-byte file header
        // and the info header, whose own size is read at offset 14.
        uint32_t colours = Le(b, 46, 4);
        if (colours == 0) {
            colours = 1u << bits;
        }
        for (uint32_t i = 0; i < colours; ++i) {
            palette.push_back(Le(b, 14 + header + i * 4, 4) & 0x00FFFFFFu); // B, G, R, 0
        }
    }
    // Each stored row is padded to a multiple of 4 bytes: 13 pixels at 24 bits use 39 bytes and
    // take 40.
    const size_t stride = (static_cast<size_t>(width) * static_cast<size_t>(bits) + 31) / 32 * 4;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const int stored = rawHeight < 0 ? y : height - 1 - y; // bottom-up unless negative
        const size_t row = offset + static_cast<size_t>(stored) * stride;
        for (int x = 0; x < width; ++x) {
            uint32_t colour;
            if (bits <= 8) {
                const size_t bit = static_cast<size_t>(x) * static_cast<size_t>(bits);
                const uint32_t byte = Le(b, row + bit / 8, 1);
                // Pixels pack from a byte's high bits: at 4 bits, pixel 3 starts at bit 12, so it
                // is byte 1 shifted by 0 and masked to its low nibble.
                const uint32_t index =
                    (byte >> (8 - bits - static_cast<int>(bit % 8))) & ((1u << bits) - 1);
                if (index >= palette.size()) {
                    throw std::runtime_error(file + ": a colour outside the palette");
                }
                colour = palette[index];
            } else {
                // At 32 bits only the first three bytes of each pixel are read, so the fourth is
                // ignored.
                colour = Le(b, row + static_cast<size_t>(x) * static_cast<size_t>(bits / 8), 3);
            }
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                colour;
        }
    }
    return pixels;
}

// Each picture must be exactly side by side pixels; the first file that is not throws, naming the
// file and its size.
std::vector<TReferencePicture> LoadReferencePictures(const std::string& folder, int side) {
    std::vector<std::pair<char, std::string>> names{{'.', "blank"}};
    for (int k = 1; k <= 6; ++k) {
        names.emplace_back(static_cast<char>('0' + k), "jewel" + std::to_string(k));
    }
    for (int f = 1; f <= 7; ++f) {
        names.emplace_back(static_cast<char>('a' + f - 1), "vanish" + std::to_string(f));
    }
    std::vector<TReferencePicture> pictures;
    for (const auto& [letter, name] : names) {
        int width = 0, height = 0;
        auto pixels = ReadBmp(folder + "/" + name + ".bmp", width, height);
        if (width != side || height != side) {
            throw std::runtime_error(name + ".bmp is " + std::to_string(width) + " x " +
                                     std::to_string(height) + ", not a cell");
        }
        pictures.push_back({letter, std::move(pixels)});
    }
    return pictures;
}

// The game's own pictures of a cell, as they show on a screen at 1x: read
// from pictures/*.bmp (uncompressed, 1 to 32 bits a pixel) into 0x00RRGGBB.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TReferencePicture {
    char Letter;                  // how the well's text shows it
    std::vector<uint32_t> Pixels; // side x side, row by row from the top
};

// blank ('.'), jewel1..6 ('1'..'6'), vanish1..7 ('a'..'g'), in that order.
// Throws std::runtime_error when a picture is missing or not side x side.
std::vector<TReferencePicture> LoadReferencePictures(const std::string& folder, int side);

// A Windows bitmap's pixels, top row first. Throws std::runtime_error.
std::vector<uint32_t> ReadBmp(const std::string& file, int& width, int& height);

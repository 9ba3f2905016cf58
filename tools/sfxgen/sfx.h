#pragma once

// The game's sound effects. Each is a function of nothing: the same samples on every run.

#include <cstdint>
#include <string>
#include <vector>

namespace sfxgen {

struct Sound {
    std::string fileName;
    std::vector<std::int16_t> samples;
};

// The player's own actions, heard often: short and quiet.
Sound moveTick();
Sound rotateTick();
Sound landThud();

// chime01.wav … chime26.wav, one per pass of a cascade, each a scale step above the last.
std::vector<Sound> chimes();

// The game's moments, heard rarely: longer and a little louder.
Sound levelUp();
Sound gameOver();
Sound highScore();

// Every sound the game loads, in a fixed order.
std::vector<Sound> allSounds();

} // namespace sfxgen

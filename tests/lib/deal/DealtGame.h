// What the game core deals and draws, found by running it on the scripted
// host, so that an end-to-end test names the game it plays by its seed and
// compares the screen with the core's own pictures. The well is 13 rows of 6
// letters as tests/lib/screen/WellReader.h reads them: '.' empty, '1'..'6'.
#pragma once

#include <cstdint>
#include <string>

struct TDeal {
    std::string Well; // as the game starts, before the first trio enters
    std::string Next; // the preview: three kinds, top first
    std::string Trio; // the first falling trio, top first
};

// A game started with the performance counter at seed and the starting height.
TDeal Deal(int64_t seed, int startingHeight);

// The well while a game is paused, and at its end.
std::string PauseBands();
std::string EndStripes();

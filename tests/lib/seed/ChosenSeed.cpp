// Linked, with the game's own objects, into brindlex-seeded (and, in the
// Windows build, Brindlex-seeded.exe): the game whose every game is dealt
// from the seed in BRINDLEX_TEST_SEED (a number; unset: from the clock, as
// always). The end-to-end tests name the game they play this way
// (tests/lib/deal tells what a seed deals). The game itself, as built,
// packaged and installed, never links this file.
#ifdef _WIN32
#include "win32/EventPump.h"
#else
#include "ui/EventPump.h"
#endif

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const bool SeedChosen = [] {
    const char* text = std::getenv("BRINDLEX_TEST_SEED");
    if (text == nullptr) {
        return false;
    }
    char* end = nullptr;
    const long long seed = std::strtoll(text, &end, 10);
    if (*text == '\0' || *end != '\0') {
        std::fprintf(stderr, "brindlex-seeded: BRINDLEX_TEST_SEED is not a number: %s\n", text);
        std::exit(2);
    }
    TWindowPump::ChosenSeed = seed;
    return true;
}();

} // namespace

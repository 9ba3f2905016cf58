/*
 * Gathers every sound in one fixed order: three ticks, all chimes by pass, then three tunes.
 */
#include "sfx.h"

namespace sfxgen {

std::vector<Sound> allSounds() {
    std::vector<Sound> sounds{moveTick(), rotateTick(), landThud()};
    for (Sound& chime : chimes())
        sounds.push_back(std::move(chime));
    sounds.push_back(levelUp());
    sounds.push_back(gameOver());
    sounds.push_back(highScore());
    return sounds;
}

} // namespace sfxgen

// What the end of a game needs from the desktop: the name prompt of a score
// that earned a place, and where the profile lies.
#pragma once

#include <cstdint>
#include <string>

class THighScoreHost {
public:
    virtual ~THighScoreHost() = default;

    // The modal name prompt of a score that earned place: gives the text the
    // player confirmed, or value unchanged when the prompt was cancelled (or
    // the program is ending). Its texts are the front end's, in the player's
    // language: the game gives only what they tell.
    virtual std::string InputQuery(int place, uint32_t score, const std::string& value) = 0;
    // Where the profile file lies; asked anew for every batch.
    virtual std::string ProfileFileName() = 0;
};

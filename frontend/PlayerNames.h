// Player names as the windows show them and as the player types them. The
// high-score table keeps a name as the bytes of the profile; the windows
// show text.
#pragma once

#include "frontend/Texts.h"

#include <cstdint>
#include <string>

// A name as the profile keeps it, as text (UTF-8): the bytes themselves when
// they are valid UTF-8, otherwise read as Windows-1252, the code page of
// profiles written on Windows. Every byte string gives some text; nothing is
// dropped.
std::string NameAsText(const std::string& name);

// A name as the player reads it. "Nobody", the name the table gives a place
// no player has taken, is kept so in the profile in every language and shown
// in the player's.
std::string ShownName(const std::string& name, const TTranslate& translate);

// A name the player confirmed (UTF-8), as the table keeps it: the shown
// "Nobody" of the player's language is kept as "Nobody".
std::string StoredName(const std::string& text, const TTranslate& translate);

// Keeps a name being typed or pasted to one line of at most MaxNameLength
// characters: each run of line breaks, tabs and other control characters
// becomes a single space, and a name grown too long loses what went in last
// (the characters before the cursor, or the end). text is UTF-16, as both
// front ends' edit boxes hold it; cursor counts its units and moves with
// what it follows.
void KeepNameInBounds(std::u16string& text, int& cursor);

// The name prompt's caption, and its text for a score that earned place:
// two lines, the place and the score, then the request for a name.
std::string HighScoreCaption(const TTranslate& translate);
std::string HighScorePrompt(int place, uint32_t score, const TTranslate& translate);

// The key help: the game's keys, one action a line.
#pragma once

#include "frontend/Texts.h"

#include <string>

// The help's eight lines of an action name, tabs and its keys, joined by
// "\r\n", in the player's language. The tabs line the keys up at the
// standard tab stops for the English names; a front end may line them up
// past the widest name of the language instead.
std::string KeysHelp(const TTranslate& translate);

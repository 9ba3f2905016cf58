// An error's message in the player's language. A failed profile write is put
// in words by the shared layer (frontend/FailureText.h) through Qt's
// translations, the path and the system's own words left as they are; any
// other error shows its own message.
#pragma once

#include <QString>

#include <exception>

QString TranslatedError(const std::exception& error);

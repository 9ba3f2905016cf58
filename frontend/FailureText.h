// A failed profile write in words. The store reports the failure as a code
// with the path and the system's own words (store/WriteFailure.h); every
// front end shows it as the same sentence, in the player's language where a
// translation is given, the path and the system's words left as they are.
#pragma once

#include "frontend/Texts.h"
#include "store/IniFile.h"
#include "store/WriteFailure.h"

#include <string>

// Why the write failed ("the disk is full"). A failure the system described
// itself is told in the system's words (detail).
std::string FailureReason(TWriteFailure failure, const std::string& detail,
                          const TTranslate& translate);

// The whole message, without a final full stop:
// "Unable to write to /path/Brindlex.ini: the disk is full".
std::string FailureText(const EIniFileException& error, const TTranslate& translate);

// The message in English, as brindlex-ini prints it.
std::string EnglishFailureText(const EIniFileException& error);

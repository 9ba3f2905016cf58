// The Windows front end's translator. Every text of its windows passes
// through it, in the language chosen once at start-up from the table the
// build made of the translators' files.
#pragma once

#include "frontend/Texts.h"
#include "frontend/WindowTexts.h"

#include <string>
#include <vector>

// The codes of the languages the game has texts for ("de", "pt_BR"),
// English not among them.
std::vector<std::string> ShippedLanguages();

// The language for the player: the first of Windows' display languages for
// this user (GetUserPreferredUILanguages) that is English or shipped; ""
// for English.
std::string PreferredLanguage();

// Speaks language from now on, "" English; to be done before the windows
// are made, which take their texts as they are made. False, and English,
// for a language that is not shipped.
bool SpeakLanguage(const std::string& language);
// The language spoken, "" for English.
std::string SpokenLanguage();

// The text in the language spoken, UTF-8: the English itself where the
// language has no translation of it.
std::string WinTranslate(const char* context, const char* source);

// A window's text in the language spoken, as the W functions take it.
std::wstring Tr(TText text);

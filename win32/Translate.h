// The Windows front end's translator. Every text of its windows passes
// through it, so that the player's language needs nothing but a table here.
#pragma once

#include "frontend/Texts.h"
#include "frontend/WindowTexts.h"

#include <string>

// The text in the player's language, UTF-8. For now the English itself.
std::string WinTranslate(const char* context, const char* source);

// A window's text in the player's language, as the W functions take it.
std::wstring Tr(TText text);

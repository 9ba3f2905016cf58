// The front ends' own texts are English in the code, each in a context, and
// reach the player through the front end's translator: Qt's on Linux, a
// table made from the same translations on Windows.
#pragma once

#include <functional>
#include <string>

// Marks an English text for the translation tools, which know it by this
// name (Qt's lupdate); the text itself is left as it is. Spelled as Qt spells
// it, so that either definition may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// A text in the player's language, as UTF-8: the source text itself when the
// language has no translation of it.
using TTranslate = std::function<std::string(const char* context, const char* source)>;

// English, the language the texts are written in.
std::string Untranslated(const char* context, const char* source);

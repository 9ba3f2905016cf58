// The game's translations for the Windows front end, made by the build from
// the translators' files (translations/brindlex_LL.ts) by
// win32/MakeTranslationTable.cmake and compiled into the program.
#pragma once

#include <span>

// One text: the window (or part) it belongs to, its English source and its
// translation, UTF-8.
struct TTranslationEntry {
    const char* Context;
    const char* Source;
    const char* Translation;
};

// A language by its code ("de", "pt_BR") and every text it translates.
struct TTranslationLanguage {
    const char* Code;
    std::span<const TTranslationEntry> Texts;
};

// The languages the game ships, in the order of po/LINGUAS.
std::span<const TTranslationLanguage> ShippedTranslations();

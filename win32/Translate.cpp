#include "win32/Translate.h"

#include "frontend/LanguageChoice.h"
#include "win32/TranslationTable.h"
#include "win32/Unicode.h"

#include <windows.h>

#include <cstring>

namespace {

const TTranslationLanguage* Spoken = nullptr;

// The narrow no-break space that French sets before a colon is in neither
// of Windows' dialog faces (MS Sans Serif draws one code page, Microsoft
// Sans Serif lacks it) nor in Tahoma: there it would show as a box. The
// no-break space is in every font and code page, and keeps the colon on its
// word just as well, a little wider.
std::string WithWindowsSpaces(std::string text) {
    static const std::string narrow = "\xE2\x80\xAF";
    static const std::string wide = "\xC2\xA0";
    for (size_t at = text.find(narrow); at != std::string::npos; at = text.find(narrow, at)) {
        text.replace(at, narrow.size(), wide);
        at += wide.size();
    }
    return text;
}

// Windows' display languages for this user, most wanted first ("de-DE").
std::vector<std::string> DisplayLanguages() {
    ULONG count = 0;
    ULONG size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) {
        return {};
    }
    // A list of names, each ended by a null character, and a null at its end.
    std::wstring names(size, L'\0');
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) {
        return {};
    }
    std::vector<std::string> languages;
    for (const wchar_t* name = names.c_str(); *name != L'\0'; name += wcslen(name) + 1) {
        languages.push_back(Utf8Of(name));
    }
    return languages;
}

} // namespace

std::vector<std::string> ShippedLanguages() {
    std::vector<std::string> codes;
    for (const TTranslationLanguage& language : ShippedTranslations()) {
        codes.push_back(language.Code);
    }
    return codes;
}

std::string PreferredLanguage() {
    return ChooseLanguage(DisplayLanguages(), ShippedLanguages());
}

bool SpeakLanguage(const std::string& language) {
    Spoken = nullptr;
    for (const TTranslationLanguage& shipped : ShippedTranslations()) {
        if (language == shipped.Code) {
            Spoken = &shipped;
        }
    }
    return Spoken != nullptr || language.empty();
}

std::string SpokenLanguage() {
    return Spoken == nullptr ? std::string() : std::string(Spoken->Code);
}

std::string WinTranslate(const char* context, const char* source) {
    if (Spoken != nullptr) {
        // A few dozen texts: looking through them all costs nothing beside
        // drawing what asked for one.
        for (const TTranslationEntry& text : Spoken->Texts) {
            if (std::strcmp(text.Source, source) == 0 && std::strcmp(text.Context, context) == 0) {
                return WithWindowsSpaces(text.Translation);
            }
        }
    }
    return Untranslated(context, source);
}

std::wstring Tr(TText text) {
    return Wide(Translated(WinTranslate, text));
}

#include "win32/Translate.h"

#include "win32/Unicode.h"

std::string WinTranslate(const char* context, const char* source) {
    return Untranslated(context, source);
}

std::wstring Tr(TText text) {
    return Wide(Translated(WinTranslate, text));
}

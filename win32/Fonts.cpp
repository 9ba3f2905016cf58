/*
 * Chooses the character set and faces for the game's fonts, makes the fonts, and measures text
 * with them. TextCharset feeds both MakeFont and DialogFace. PanelFace asks Windows once whether
 * its face is installed. The measuring helpers each borrow the screen's device context and give
 * the font back before releasing it.
 */
#include "win32/Fonts.h"

#include "win32/Translate.h"

#include <cwchar>
#include <string>

BYTE TextCharset() {
    const std::string language = SpokenLanguage();
    if (language.empty()) {
        return DEFAULT_CHARSET;
    }
    // Every other language shipped is written in the Western code page.
    const struct {
        const char* Language;
        UINT CodePage;
        BYTE Charset;
    } scripts[] = {
        {"cs", 1250, EASTEUROPE_CHARSET},
        {"pl", 1250, EASTEUROPE_CHARSET},
        {"ru", 1251, RUSSIAN_CHARSET},
    };
    // Western unless the table below names the language; e.g. "ru" gives 1251 and RUSSIAN_CHARSET,
    // "de" stays at 1252.
    UINT codePage = 1252;
    BYTE charset = ANSI_CHARSET;
    for (const auto& script : scripts) {
        if (language == script.Language) {
            codePage = script.CodePage;
            charset = script.Charset;
        }
    }
    // On a system whose programs already use that code page, the system's own set serves; e.g.
    // "ru" on 1251 gives DEFAULT_CHARSET, on 1252 RUSSIAN_CHARSET.
    return GetACP() == codePage ? static_cast<BYTE>(DEFAULT_CHARSET) : charset;
}

const wchar_t* DialogFace() {
    // DEFAULT_CHARSET means the system's code page writes the language, so the bitmap face can
    // draw it.
    return TextCharset() == DEFAULT_CHARSET ? L"MS Sans Serif" : L"Microsoft Sans Serif";
}

TFont MakeFont(const wchar_t* face, int pixels, TDpi dpi, bool underline) {
    LOGFONTW font{};
    // Negative: the height of the characters, not of the cell around them.
    font.lfHeight = -dpi(pixels);
    font.lfWeight = FW_NORMAL;
    font.lfUnderline = underline ? TRUE : FALSE;
    font.lfCharSet = TextCharset();
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    // A sans serif of varying width, where the face asked for is missing.
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    // At most LF_FACESIZE - 1 characters are copied into the zeroed structure, so the name always
    // ends in a terminator; a longer face is cut short.
    wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    return TFont(CreateFontIndirectW(&font));
}

namespace {

int CALLBACK FaceFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    // Zero stops the enumeration at the first face found: one match is enough.
    return 0;
}

bool FaceInstalled(const wchar_t* face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, FaceFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

} // namespace

const wchar_t* PanelFace() {
    // A static local, so the installed-face check runs only on the first call and its answer is
    // kept.
    static const wchar_t* const face =
        FaceInstalled(L"MS Reference Sans Serif") ? L"MS Reference Sans Serif" : L"Verdana";
    return face;
}

int TextWidth(HFONT font, const wchar_t* text, int length) {
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    SIZE size{};
    GetTextExtentPoint32W(screen, text, length, &size);
    // The old object goes back before the context is released, so the font is not left selected
    // there and can be deleted later.
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return size.cx;
}

namespace {

TEXTMETRICW Metrics(HFONT font) {
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return metrics;
}

} // namespace

int LineHeight(HFONT font) {
    return Metrics(font).tmHeight;
}

int Ascent(HFONT font) {
    return Metrics(font).tmAscent;
}

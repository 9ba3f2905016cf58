// The game's fonts, asked for by name: Windows gives the nearest it has where
// a face is missing.
#pragma once

#include "win32/Dpi.h"

#include <windows.h>

#include <utility>

// The dialog face of the settings and high-scores windows: "MS Sans Serif",
// a bitmap face that Windows has in the code page of its programs only. A
// language that code page cannot write gets "Microsoft Sans Serif", the
// same design drawn in outlines, with every letter the game's languages use.
const wchar_t* DialogFace();

// A font object, deleted when it goes.
class TFont {
public:
    TFont() = default;
    explicit TFont(HFONT font) : FFont(font) {}
    ~TFont() { Reset(); }
    TFont(TFont&& other) noexcept : FFont(std::exchange(other.FFont, nullptr)) {}
    TFont& operator=(TFont&& other) noexcept {
        if (this != &other) {
            Reset();
            FFont = std::exchange(other.FFont, nullptr);
        }
        return *this;
    }
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    HFONT Get() const { return FFont; }

private:
    void Reset() {
        if (FFont != nullptr) {
            DeleteObject(FFont);
            FFont = nullptr;
        }
    }
    HFONT FFont = nullptr;
};

// The character set the game's fonts are asked in: the system's own, unless
// the code page of the system's programs cannot write the language spoken.
// A bitmap face such as MS Sans Serif draws that one code page alone; a
// Russian game on a Windows set up for the Western code page asks for
// Cyrillic letters, and Windows gives a face that has them.
BYTE TextCharset();

// face at a character height of pixels (at 96 dpi), scaled to dpi, in the
// language's character set.
TFont MakeFont(const wchar_t* face, int pixels, TDpi dpi, bool underline = false);

// The side panel's face: "MS Reference Sans Serif" where it is installed (it
// comes with Office, not with Windows), otherwise Verdana, the design it
// was drawn from, which every Windows has.
const wchar_t* PanelFace();

// How wide text is in font, in pixels.
int TextWidth(HFONT font, const wchar_t* text, int length);
// The height of a line of font, in pixels.
int LineHeight(HFONT font);
// How far font's characters reach above their baseline, in pixels.
int Ascent(HFONT font);

// Pixel density. The windows are laid out in pixels at 96 dots per inch and
// scaled as a whole to the density of the monitor they are on, so that at
// 100 % every pixel stands where it always did and at any other density
// nothing is cut or blurred.
#pragma once

#include <windows.h>

struct TDpi {
    UINT Value = USER_DEFAULT_SCREEN_DPI;

    // A length of pixels at 96 dpi, at this density.
    int operator()(int pixels) const {
        return MulDiv(pixels, static_cast<int>(Value), USER_DEFAULT_SCREEN_DPI);
    }
    // Where the pictures' double-size drawings are the sharper source.
    bool DoublePictures() const { return Value > USER_DEFAULT_SCREEN_DPI * 5 / 4; }
};

TDpi DpiOf(HWND window);

// The outer size of a window of this style whose client area is client.
SIZE WindowSizeFor(SIZE client, DWORD style, DWORD exStyle, bool menu, TDpi dpi);

// Gives window the client size, keeping its top-left corner; a menu bar that
// wraps to a second line is allowed for.
void SetClientSize(HWND window, SIZE client, TDpi dpi);

// Moves window to the middle of the work area of the monitor it is on.
void CentreOnScreen(HWND window);

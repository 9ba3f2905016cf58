// The game window's client area as the X server holds it: the window's
// bottom pixels under the menu bar, read with XGetImage on a connection
// given by the caller.
#pragma once

#include "tests/lib/geometry/WellGeometry.h"
#include "tests/lib/screen/ScreenImage.h"

#include <X11/Xlib.h>

class TX11ClientArea {
public:
    TX11ClientArea(Display* display, Window window) : FDisplay(display), FWindow(window) {}
    ~TX11ClientArea();
    TX11ClientArea(const TX11ClientArea&) = delete;
    TX11ClientArea& operator=(const TX11ClientArea&) = delete;

    // Reads the whole client area; false when the window is gone or not
    // viewable. The image's top-left is the client area's.
    bool Read() { return Read(0, 0, wellgeometry::ClientWidth, wellgeometry::ClientHeight); }
    // Reads the part of it at (x, y), w x h pixels: the image's top-left is
    // (x, y) of the client area.
    bool Read(int x, int y, int w, int h);
    const TScreenImage& Image() const { return FImage; }

private:
    Display* FDisplay;
    Window FWindow;
    int FTop = -1; // where the client area begins in the window
    XImage* FXImage = nullptr;
    TScreenImage FImage;
};

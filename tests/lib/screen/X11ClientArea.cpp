#include "tests/lib/screen/X11ClientArea.h"

#include <X11/Xutil.h>

namespace {

// An X request on a window that is gone or not viewable is an X error, which
// by default ends the program: the caller learns it from Read() instead.
bool Failed = false;
int NoteError(Display*, XErrorEvent*) {
    Failed = true;
    return 0;
}

} // namespace

TX11ClientArea::~TX11ClientArea() {
    if (FXImage != nullptr) {
        XDestroyImage(FXImage);
    }
}

bool TX11ClientArea::Read(int x, int y, int w, int h) {
    if (FXImage != nullptr) {
        XDestroyImage(FXImage);
        FXImage = nullptr;
        FImage = {};
    }
    Failed = false;
    const auto previous = XSetErrorHandler(NoteError);
    // The window keeps its size: its geometry is asked once, and again
    // only after a read failed.
    if (FTop < 0) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(FDisplay, FWindow, &attributes) != 0 && !Failed &&
            attributes.map_state == IsViewable && attributes.width >= wellgeometry::ClientWidth) {
            FTop = attributes.height - wellgeometry::ClientHeight;
        }
    }
    if (FTop >= 0) {
        FXImage = XGetImage(FDisplay, FWindow, x, FTop + y, static_cast<unsigned>(w),
                            static_cast<unsigned>(h), AllPlanes, ZPixmap);
    }
    XSetErrorHandler(previous);
    if (FXImage == nullptr || Failed || FXImage->bits_per_pixel != 32) {
        FTop = -1;
        return false;
    }
    FImage.Data = reinterpret_cast<const uint8_t*>(FXImage->data);
    FImage.Width = FXImage->width;
    FImage.Height = FXImage->height;
    FImage.BytesPerLine = FXImage->bytes_per_line;
    FImage.Format = TScreenImage::TFormat::Xrgb32;
    return true;
}

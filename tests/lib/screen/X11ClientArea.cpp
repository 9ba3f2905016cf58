#include "tests/lib/screen/X11ClientArea.h"

#include "tests/lib/geometry/WellGeometry.h"

#include <X11/Xutil.h>

namespace {

// XGetImage on a window that is not viewable is an X error, which by default
// ends the program: the caller learns it from Read() instead.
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

bool TX11ClientArea::Read() {
    if (FXImage != nullptr) {
        XDestroyImage(FXImage);
        FXImage = nullptr;
        FImage = {};
    }
    XWindowAttributes attributes{};
    Failed = false;
    const auto previous = XSetErrorHandler(NoteError);
    const bool known = XGetWindowAttributes(FDisplay, FWindow, &attributes) != 0;
    const int top = attributes.height - wellgeometry::ClientHeight;
    if (known && !Failed && attributes.map_state == IsViewable && top >= 0 &&
        attributes.width >= wellgeometry::ClientWidth) {
        FXImage = XGetImage(FDisplay, FWindow, 0, top, wellgeometry::ClientWidth,
                            wellgeometry::ClientHeight, AllPlanes, ZPixmap);
        XSync(FDisplay, False);
    }
    XSetErrorHandler(previous);
    if (FXImage == nullptr || Failed || FXImage->bits_per_pixel != 32) {
        return false;
    }
    FImage.Data = reinterpret_cast<const uint8_t*>(FXImage->data);
    FImage.Width = FXImage->width;
    FImage.Height = FXImage->height;
    FImage.BytesPerLine = FXImage->bytes_per_line;
    FImage.Format = TScreenImage::TFormat::Xrgb32;
    return true;
}

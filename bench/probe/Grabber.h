// Reads of the game window's pixels straight from the X server through
// MIT-SHM, each into a shared-memory image of one size, reused for every read
// of that size; the well's reader (tests/lib/screen) tells what each cell of
// the last read shows.
#pragma once

#include "tests/lib/screen/ScreenImage.h"
#include "tests/lib/screen/WellReader.h"

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

// The one reader of the run: the game's pictures, loaded once.
const TWellReader& Reader();

class TGrabber {
public:
    TGrabber(int w, int h);
    ~TGrabber();
    TGrabber(const TGrabber&) = delete;
    TGrabber& operator=(const TGrabber&) = delete;

    // The w x h pixels at (x, y) of the window.
    bool Read(Window w, int x, int y);
    // The cell whose top-left is (x, y) of the last read, in the reader's letters.
    char Cell(int x, int y) const { return Reader().Cell(FView, x, y); }

private:
    XImage* FImage = nullptr;
    XShmSegmentInfo FInfo{};
    TScreenImage FView;
};

// The grabber of that size, made at its first use.
TGrabber& GrabberOf(int w, int h);

/*
 * Grabs window pixels over MIT-SHM. Each TGrabber owns one 32-bit shared-memory XImage of a fixed
 * size, and Read refills it in place. GrabberOf keeps one grabber per size for the run, so
 * repeated reads reuse the same segment. A TScreenImage view over those bytes is what Reader's
 * Cell decodes.
 */
#include "bench/probe/Grabber.h"

#include "bench/probe/Probe.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <map>
#include <memory>
#include <utility>

const TWellReader& Reader() {
    static const TWellReader reader;
    return reader;
}

TGrabber::TGrabber(int w, int h) {
    const int screen = DefaultScreen(Dpy);
    FImage = XShmCreateImage(Dpy, DefaultVisual(Dpy, screen), DefaultDepth(Dpy, screen), ZPixmap,
                             nullptr, &FInfo, w, h);
    // Reads are later decoded as Xrgb32, so any other pixel size ends the run.
    if (FImage == nullptr || FImage->bits_per_pixel != 32) {
        Fail("no 32-bit shared-memory images on this display");
    }
    FInfo.shmid =
        shmget(IPC_PRIVATE, static_cast<size_t>(FImage->bytes_per_line) * h, IPC_CREAT | 0600);
    FInfo.shmaddr = FImage->data = static_cast<char*>(shmat(FInfo.shmid, nullptr, 0));
    FInfo.readOnly = False;
    XShmAttach(Dpy, &FInfo);
    XSync(Dpy, False);
    // The segment is marked for removal only after XSync, so the server has attached first. It
    // then lasts until both sides detach.
    shmctl(FInfo.shmid, IPC_RMID, nullptr);
    FView.Data = reinterpret_cast<const uint8_t*>(FImage->data);
    FView.Width = w;
    FView.Height = h;
    FView.BytesPerLine = FImage->bytes_per_line;
    FView.Format = TScreenImage::TFormat::Xrgb32;
}

TGrabber::~TGrabber() {
    XShmDetach(Dpy, &FInfo);
    XDestroyImage(FImage);
    shmdt(FInfo.shmaddr);
}

bool TGrabber::Read(Window w, int x, int y) {
    return XShmGetImage(Dpy, w, FImage, x, y, AllPlanes);
}

TGrabber& GrabberOf(int w, int h) {
    // Keyed by (width, height). Entries are never erased, so the returned references stay valid
    // for the whole run.
    static std::map<std::pair<int, int>, std::unique_ptr<TGrabber>> grabbers;
    // On the first use of a size, operator[] inserts an empty pointer, which the check below
    // fills.
    auto& g = grabbers[{w, h}];
    if (!g) {
        g = std::make_unique<TGrabber>(w, h);
    }
    return *g;
}

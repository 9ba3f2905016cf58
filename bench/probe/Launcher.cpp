#include "bench/probe/Launcher.h"

#include "bench/probe/Clock.h"
#include "bench/probe/Probe.h"
#include "tests/lib/geometry/WellGeometry.h"

#include <X11/Xutil.h>
#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

namespace {

std::string WindowName(Window w) {
    char* name = nullptr;
    std::string result;
    if (XFetchName(Dpy, w, &name) && name != nullptr) {
        result = name;
        XFree(name);
    }
    return result;
}

// The red, green and blue of a pixel of img added up: under 400 is dark
// text, over 600 a window's light background.
unsigned long Brightness(XImage* img, int x, int y) {
    const unsigned long p = XGetPixel(img, x, y);
    return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
}

bool CountersPainted(const App& app) {
    // The three value labels "0" each show some dark pixels once painted;
    // they stand in the side panel's column, above the preview.
    XImage* img = XGetImage(Dpy, app.win, app.ox + wellgeometry::PreviewX, app.oy + 40, 20, 170,
                            AllPlanes, ZPixmap);
    if (img == nullptr) {
        return false;
    }
    bool all = true;
    for (int y0 : {0, 70, 140}) {
        bool dark = false;
        for (int y = y0; y < y0 + 26 && !dark; ++y) {
            for (int x = 0; x < 20; ++x) {
                if (Brightness(img, x, y) < 400) {
                    dark = true;
                    break;
                }
            }
        }
        all = all && dark;
    }
    XDestroyImage(img);
    return all;
}

// The floor window's word painted: a band across the window's middle, where
// the label draws, shows the window's light colour at both ends (which no
// window shows before its first paint) and dark text between.
bool FloorPainted(const App& app) {
    const int w = wellgeometry::ClientWidth, band = 40;
    XImage* img = XGetImage(Dpy, app.win, 0, wellgeometry::ClientHeight / 2 - band / 2, w, band,
                            AllPlanes, ZPixmap);
    if (img == nullptr) {
        return false;
    }
    auto sum = [img](int x, int y) { return Brightness(img, x, y); };
    const bool light = sum(0, 0) > 600 && sum(w - 1, 0) > 600 && sum(0, band - 1) > 600 &&
                       sum(w - 1, band - 1) > 600;
    bool dark = false;
    for (int y = 0; light && !dark && y < band; ++y) {
        for (int x = 0; x < w; ++x) {
            if (sum(x, y) < 400) {
                dark = true;
                break;
            }
        }
    }
    XDestroyImage(img);
    return light && dark;
}

// A size of /proc/PID/status, in kB; -1 where the process has none.
long StatusKb(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) {
            return std::stol(line.substr(field.size()));
        }
    }
    return -1;
}

} // namespace

void WriteProfile(const std::string& program, int height, int speed) {
    const std::string dir = program.substr(0, program.rfind('/') + 1);
    std::ofstream ini(dir + "Brindlex.ini", std::ios::trunc);
    ini << "[Settings]\r\nStarting_Height=" << height << "\r\nLevel_Change=35\r\nSpeed=" << speed
        << "\r\nShow_Next=1\r\n[HighScores]\r\n";
    // Places no game of the bench can earn (-1 is the top score, 2^32 - 1),
    // so no name prompt stops it.
    for (int n = 1; n <= 10; ++n) {
        ini << "Name" << n << "=Bench\r\nScore" << n << "=-1\r\nJewels" << n << "=9999\r\n";
    }
}

namespace {

// Starts a program and waits for its window, named title, to be mapped.
App StartAndMap(const std::string& program, const std::string& title) {
    App app;
    const Window root = DefaultRootWindow(Dpy);
    XSelectInput(Dpy, root, SubstructureNotifyMask);
    XSync(Dpy, True);
    app.forkMs = NowMs();
    app.pid = fork();
    if (app.pid == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const double deadline = app.forkMs + 10000;
    while (app.win == 0) {
        while (XPending(Dpy)) {
            XEvent ev;
            XNextEvent(Dpy, &ev);
            if (ev.type == MapNotify && ev.xmap.event == root &&
                WindowName(ev.xmap.window) == title) {
                app.mapMs = NowMs();
                app.win = ev.xmap.window;
            }
        }
        if (app.win == 0) {
            if (NowMs() > deadline) {
                Fail("the window \"" + title + "\" did not appear");
            }
            SleepMs(0.1);
        }
    }
    XSelectInput(Dpy, root, NoEventMask);
    return app;
}

// Reads the window until painted says so, then notes the time; fails with
// message after ten seconds from the fork.
void WaitForPaint(App& app, bool (*painted)(const App&), const char* message) {
    const double deadline = app.forkMs + 10000;
    while (!painted(app)) {
        if (NowMs() > deadline) {
            Fail(message);
        }
        SleepMs(0.1);
    }
    app.paintMs = NowMs();
}

} // namespace

App Launch(const std::string& program) {
    App app = StartAndMap(program, "Brindlex");
    Window rootRet;
    int x, y;
    unsigned w, h, border, depth;
    XGetGeometry(Dpy, app.win, &rootRet, &x, &y, &w, &h, &border, &depth);
    app.ox = 0;
    app.oy = static_cast<int>(h) - wellgeometry::ClientHeight;
    WaitForPaint(app, CountersPainted, "the counters were never painted");
    return app;
}

App LaunchFloor(const std::string& program) {
    App app = StartAndMap(program, "Brindlex floor");
    WaitForPaint(app, FloorPainted, "the floor window's word was never painted");
    return app;
}

void Focus(const App& app) {
    XSetInputFocus(Dpy, app.win, RevertToParent, CurrentTime);
    XSync(Dpy, False);
    SleepMs(300);
}

void Close(App& app) {
    Atom protocols = XInternAtom(Dpy, "WM_PROTOCOLS", False);
    Atom del = XInternAtom(Dpy, "WM_DELETE_WINDOW", False);
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = app.win;
    ev.xclient.message_type = protocols;
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(del);
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(Dpy, app.win, False, NoEventMask, &ev);
    XSync(Dpy, False);
    for (int i = 0; i < 300; ++i) {
        int status;
        if (waitpid(app.pid, &status, WNOHANG) == app.pid) {
            app.pid = 0;
            return;
        }
        SleepMs(10);
    }
    kill(app.pid, SIGKILL);
    waitpid(app.pid, nullptr, 0);
    app.pid = 0;
}

long VmHWMkB(pid_t pid) {
    return StatusKb(pid, "VmHWM:");
}

long VmRSSkB(pid_t pid) {
    return StatusKb(pid, "VmRSS:");
}

std::pair<double, double> CpuTime(pid_t pid) {
    double ns = 0, ticks = 0;
    const std::string base = "/proc/" + std::to_string(pid) + "/task/";
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(base.c_str()), closedir);
    while (const dirent* entry = dir ? readdir(dir.get()) : nullptr) {
        const std::string tid = entry->d_name;
        if (tid[0] == '.') {
            continue;
        }
        std::ifstream sched(base + tid + "/schedstat");
        double run = 0;
        sched >> run;
        ns += run;
        std::ifstream stat(base + tid + "/stat");
        std::string all((std::istreambuf_iterator<char>(stat)), {});
        const auto close = all.rfind(')');
        if (close == std::string::npos) {
            continue;
        }
        std::istringstream fields(all.substr(close + 2));
        std::string f;
        for (int i = 3; i <= 15 && fields >> f; ++i) {
            if (i == 14 || i == 15) {
                ticks += std::stod(f);
            }
        }
    }
    return {ns, ticks};
}

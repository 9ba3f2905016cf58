// Drives the real game on an X server through XTEST as a player's keyboard
// would, reads the window's pixels back (MIT-SHM) and writes the samples of
// the figures to files, one number a line, plus a few single values.
//
// Usage: probe PROGRAM OUT-DIR [PHASES]
//   PROGRAM   the game; its profile Brindlex.ini is written beside it
//   OUT-DIR   where the sample files go
//   PHASES    of "startup floor keys steps cascade cpu sound" (all but sound)
// The floor phase starts the bench's bare Qt window (PROBE_FLOOR, its path)
// in turn with the game.
// The sound phase needs a PulseAudio server whose default sink is a null
// sink (PULSE_SERVER), which the game plays to and parec records.
#include "bench/probe/Clock.h"
#include "bench/probe/Grabber.h"
#include "bench/probe/Launcher.h"
#include "bench/probe/Phases.h"
#include "bench/probe/Probe.h"

#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

Display* Dpy = nullptr;
std::string OutDir;
double PollMs = 1.0;

void WriteSamples(const std::string& name, const std::vector<double>& values) {
    std::ofstream out(OutDir + "/" + name);
    out.precision(6);
    for (double v : values) {
        out << std::fixed << v << '\n';
    }
}

namespace {

// Figure 6 against its floor: the game and a bare Qt window of its size,
// started in turn so that both meet the machine in the same state; the first
// round warms the caches. Memory is read two seconds after the map, once
// both have settled.
void FloorPhase(const std::string& program) {
    const char* floor = std::getenv("PROBE_FLOOR");
    if (floor == nullptr) {
        Fail("the floor phase needs PROBE_FLOOR, the bare window's path");
    }
    WriteProfile(program, 0, 10);
    std::vector<double> gameMap, floorMap, gamePaint, floorPaint, gameRss, floorRss;
    for (int round = 0; round <= 9; ++round) {
        for (const bool bare : {false, true}) {
            App app = bare ? LaunchFloor(floor) : Launch(program);
            SleepMs(2000);
            const double rss = static_cast<double>(VmRSSkB(app.pid)) / 1024;
            if (round > 0) {
                (bare ? floorMap : gameMap).push_back(app.mapMs - app.forkMs);
                (bare ? floorPaint : gamePaint).push_back(app.paintMs - app.forkMs);
                (bare ? floorRss : gameRss).push_back(rss);
            }
            Close(app);
            SleepMs(100);
        }
    }
    WriteSamples("floor_game_map", gameMap);
    WriteSamples("floor_bare_map", floorMap);
    WriteSamples("floor_game_paint", gamePaint);
    WriteSamples("floor_bare_paint", floorPaint);
    WriteSamples("floor_game_rss_mb", gameRss);
    WriteSamples("floor_bare_rss_mb", floorRss);
}

void Run(const std::string& program, const std::string& phases) {
    Reader(); // the pictures, before any time is taken
    std::vector<double> hwm;
    auto has = [&](const char* p) { return phases.find(p) != std::string::npos; };

    if (has("startup")) {
        WriteProfile(program, 0, 10);
        std::vector<double> map, paint;
        for (int i = 0; i < 21; ++i) {
            App app = Launch(program);
            if (i > 0) { // the first start warms the caches
                map.push_back(app.mapMs - app.forkMs);
                paint.push_back(app.paintMs - app.forkMs);
            }
            Close(app);
            SleepMs(100);
        }
        WriteSamples("startup_map", map);
        WriteSamples("startup_paint", paint);
    }
    if (has("floor")) {
        FloorPhase(program);
    }
    if (has("keys") || has("steps")) {
        WriteProfile(program, 0, 10);
        App app = Launch(program);
        Focus(app);
        if (has("keys")) {
            KeysPhase(app, 400);
        }
        if (has("steps")) {
            StepsPhase(app, 110);
        }
        hwm.push_back(static_cast<double>(VmHWMkB(app.pid)) / 1024);
        Close(app);
    }
    if (has("cascade")) {
        WriteProfile(program, 10, 10);
        App app = Launch(program);
        Focus(app);
        CascadePhase(app, 24);
        hwm.push_back(static_cast<double>(VmHWMkB(app.pid)) / 1024);
        Close(app);
    }
    if (has("sound")) {
        WriteProfile(program, 0, 10);
        App app = Launch(program);
        Focus(app);
        SoundPhase(app, 160, 40);
        hwm.push_back(static_cast<double>(VmHWMkB(app.pid)) / 1024);
        Close(app);
    }
    if (has("cpu")) {
        WriteProfile(program, 0, 10);
        App app = Launch(program);
        Focus(app);
        CpuPhase(app);
        hwm.push_back(static_cast<double>(VmHWMkB(app.pid)) / 1024);
        Close(app);
    }
    if (!hwm.empty()) {
        WriteSamples("peak_rss_mb", hwm);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: probe PROGRAM OUT-DIR [PHASES]\n");
        return 2;
    }
    const std::string program = argv[1];
    OutDir = argv[2];
    const std::string phases = argc > 3 ? argv[3] : "startup floor keys steps cascade cpu";
    if (const char* poll = std::getenv("PROBE_POLL_MS")) {
        PollMs = std::atof(poll);
    }
    Dpy = XOpenDisplay(nullptr);
    if (Dpy == nullptr) {
        std::fprintf(stderr, "probe: no display\n");
        return 1;
    }
    int ev, err, major, minor;
    if (!XTestQueryExtension(Dpy, &ev, &err, &major, &minor) || !XShmQueryExtension(Dpy)) {
        std::fprintf(stderr, "probe: the display lacks XTEST or MIT-SHM\n");
        return 1;
    }
    try {
        Run(program, phases);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "probe: %s\n", e.what());
        return 1;
    }
    return 0;
}

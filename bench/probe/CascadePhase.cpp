/*
 * Measures how long each of seven vanish frames stays on screen during cascades. It starts games
 * repeatedly and polls screen grabs of the well, timing each change in the highest vanish frame
 * visible. A game ends when every cell shows the end stripe pattern. Per-frame and pooled samples
 * are written out, followed by the pass, skipped and game counts.
 */
#include "bench/probe/Clock.h"
#include "bench/probe/Grabber.h"
#include "bench/probe/Keyboard.h"
#include "bench/probe/Phases.h"
#include "bench/probe/Probe.h"
#include "bench/probe/Well.h"

#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <vector>

using namespace wellgeometry;

void CascadePhase(const App& app, int wantedPasses) {
    std::array<std::vector<double>, 7> frames;
    int passes = 0, skipped = 0, games = 0;
    TGrabber& g = GrabberOf(Columns * Cell, Rows * Cell);
    while (passes < wantedPasses) {
        ++games;
        // Stops with an error after 200 games, so that a run which rarely produces cascades cannot
        // loop forever.
        if (games > 200) {
            Fail("too few cascades");
        }
        Tap(XK_space);
        SleepMs(50);
        Tap(XK_Down);
        Tap(XK_Down);
        Tap(XK_Down);
        // -1 means that no vanish cell is visible.
        int current = -1; // frame shown, 0..6
        double since = 0;
        std::vector<int> seenFrames;
        const double start = NowMs();
        for (;;) {
            g.Read(app.win, app.ox, app.oy);
            const double t = NowMs();
            // newest is the highest vanish frame over all cells. stripes stays true only if every
            // cell matches its end stripe.
            int newest = -1;
            bool stripes = true;
            for (int c = 0; c < Columns; ++c) {
                for (int r = 0; r < Rows; ++r) {
                    const char cell = g.Cell(c * Cell, r * Cell);
                    if (IsVanish(cell)) {
                        newest = std::max(newest, VanishFrame(cell));
                    }
                    stripes = stripes && cell == EndStripe(c, r);
                }
            }
            if (newest != current) {
                if (current >= 0) {
                    // Records the time since the previous change, so the accuracy of each sample
                    // depends on PollMs.
                    frames[current].push_back(t - since);
                }
                // A pass ends when its frames leave the screen or the next
                // pass starts again from the first frame.
                if (current >= 0 && (newest < 0 || newest < current)) {
                    ++passes;
                    // The pass is counted as skipped unless exactly 0 through 6 were seen in
                    // order; for example, {0,1,3,4,5,6} counts as skipped.
                    skipped += seenFrames != std::vector<int>{0, 1, 2, 3, 4, 5, 6} ? 1 : 0;
                    seenFrames.clear();
                }
                if (newest >= 0) {
                    seenFrames.push_back(newest);
                }
                current = newest;
                since = t;
            }
            if (stripes) {
                break;
            }
            // Each game may run for at most 60 seconds.
            if (t - start > 60000) {
                std::fprintf(stderr, "probe: the well shows\n%s", WellText(ReadWell(app)).c_str());
                Fail("a cascade game did not end");
            }
            SleepMs(PollMs);
        }
        SleepMs(300);
    }
    std::vector<double> all;
    for (int f = 0; f < 7; ++f) {
        // File names number frames from 1, so frames[0] is written as vanish_frame1.
        WriteSamples("vanish_frame" + std::to_string(f + 1), frames[f]);
        all.insert(all.end(), frames[f].begin(), frames[f].end());
    }
    WriteSamples("vanish_frames", all);
    std::ofstream(OutDir + "/cascade_notes")
        << "passes=" << passes << "\nskipped=" << skipped << "\ngames=" << games << "\n";
}

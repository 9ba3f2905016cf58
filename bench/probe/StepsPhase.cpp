#include "bench/probe/Clock.h"
#include "bench/probe/Grabber.h"
#include "bench/probe/Keyboard.h"
#include "bench/probe/Phases.h"
#include "bench/probe/Probe.h"
#include "bench/probe/Well.h"

#include <X11/keysym.h>

#include <array>
#include <fstream>
#include <vector>

using namespace wellgeometry;

void StepsPhase(const App& app, int wanted) {
    std::vector<double> deviations;
    int blurred = 0;
    TGrabber& g = GrabberOf(Cell, Rows * Cell);
    const int col = 3;
    const double dropDelay = 500;
    // A step lies between the read before the one that shows it and that one;
    // when the probe itself was held up for longer than this, the step cannot
    // be timed closely enough and the interval is left out (and counted).
    const double widestWindow = 2.5;
    while (static_cast<int>(deviations.size()) < wanted) {
        Tap(XK_space);
        std::array<char, Rows> last{}; // nothing read yet
        double lastStep = -1, lastWindow = 0;
        int lastBottom = -1;
        const double start = NowMs();
        double before = start;
        for (;;) {
            const double sent = NowMs();
            g.Read(app.win, app.ox + col * Cell, app.oy);
            const double after = NowMs();
            const double t = (before + after) / 2;
            const double window = after - before;
            before = sent;
            std::array<char, Rows> now{};
            bool vanish = false;
            for (int r = 0; r < Rows; ++r) {
                now[r] = g.Cell(0, r * Cell);
                vanish = vanish || IsVanish(now[r]) || now[r] == 'x';
            }
            if (now != last) {
                bool lastVanish = false;
                for (char v : last) {
                    lastVanish = lastVanish || IsVanish(v) || v == 'x';
                }
                // A step: a blank cell takes a jewel right under jewels.
                int bottom = -1;
                for (int r = 1; r < Rows; ++r) {
                    if (last[r] == '.' && IsJewel(now[r]) && IsJewel(now[r - 1])) {
                        bottom = r;
                    }
                }
                if (bottom < 0 && last[0] == '.' && IsJewel(now[0])) {
                    bottom = 0; // the bottom jewel enters the well
                }
                if (vanish || lastVanish || bottom < 0) {
                    lastStep = -1;
                } else {
                    if (lastStep >= 0 && bottom == lastBottom + 1) {
                        if (window > widestWindow || lastWindow > widestWindow) {
                            ++blurred;
                        } else {
                            deviations.push_back(t - lastStep - dropDelay);
                        }
                    }
                    lastStep = t;
                    lastWindow = window;
                    lastBottom = bottom;
                }
                last = now;
                bool stripes = true;
                for (int r = 0; r < Rows; ++r) {
                    stripes = stripes && now[r] == EndStripe(col, r);
                }
                if (stripes) {
                    break;
                }
            }
            if (after - start > 60000) {
                Fail("a game without input did not end");
            }
            SleepMs(PollMs);
        }
        // Seen in column 4 only: make sure the whole game has ended.
        if (!IsStripes(ReadWell(app))) {
            EndGame(app);
        }
        SleepMs(300);
    }
    WriteSamples("step_deviation", deviations);
    std::ofstream(OutDir + "/step_notes") << "blurred=" << blurred << "\n";
}

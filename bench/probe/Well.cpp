/*
 * Reads the whole well through one grabber sized Columns by Rows cells and stores one letter per
 * cell. It compares the well with the end picture and waits on it. WaitFor polls ReadWell every
 * millisecond until a predicate holds and prints the last well on timeout. EndGame and FindTrio
 * build on these reads.
 */
#include "bench/probe/Well.h"

#include "bench/probe/Clock.h"
#include "bench/probe/Grabber.h"
#include "bench/probe/Keyboard.h"
#include "bench/probe/Probe.h"
#include "tests/lib/deal/DealtGame.h"

#include <X11/keysym.h>

#include <cstdio>

using namespace wellgeometry;

Well ReadWell(const App& app) {
    TGrabber& g = GrabberOf(Columns * Cell, Rows * Cell);
    g.Read(app.win, app.ox, app.oy);
    Well well{};
    for (int c = 0; c < Columns; ++c) {
        for (int r = 0; r < Rows; ++r) {
            // Each cell is read at its top-left pixel, and the array is indexed by column first,
            // then row.
            well[c][r] = g.Cell(c * Cell, r * Cell);
        }
    }
    return well;
}

char EndStripe(int c, int r) {
    static const std::string stripes = EndStripes(); // rows of Columns letters and '\n'
    // Row-major with a newline ending each row, so row r starts at r * (Columns + 1); with 6
    // columns, cell (2, 1) is index 9.
    return stripes[static_cast<size_t>(r * (Columns + 1) + c)];
}

bool IsStripes(const Well& w) {
    for (int c = 0; c < Columns; ++c) {
        for (int r = 0; r < Rows; ++r) {
            if (w[c][r] != EndStripe(c, r)) {
                return false;
            }
        }
    }
    return true;
}

std::string WellText(const Well& w) {
    std::string text;
    for (int r = 0; r < Rows; ++r) {
        for (int c = 0; c < Columns; ++c) {
            // Printed row by row, the opposite of the well's column-first storage.
            text += w[c][r];
        }
        text += '\n';
    }
    return text;
}

bool WaitFor(const App& app, const std::function<bool(const Well&)>& done, double ms) {
    const double end = NowMs() + ms;
    Well well{};
    while (NowMs() < end) {
        well = ReadWell(app);
        if (done(well)) {
            return true;
        }
        SleepMs(1);
    }
    // On timeout, the last well read goes to stderr.
    std::fprintf(stderr, "probe: the well shows\n%s", WellText(well).c_str());
    return false;
}

void EndGame(const App& app) {
    Tap(XK_Escape);
    // Esc counts as having ended the game only once the whole well matches the end picture within
    // 3 s.
    if (!WaitFor(app, IsStripes, 3000)) {
        Fail("Esc did not end the game");
    }
}

std::optional<Trio> FindTrio(const Well& w) {
    std::optional<Trio> found;
    int jewels = 0;
    for (int c = 0; c < Columns; ++c) {
        for (int r = 0; r < Rows; ++r) {
            if (w[c][r] != '.') {
                ++jewels;
                // The scan goes column by column, top to bottom, so the first run of three jewels
                // found is the topmost in the leftmost column. r + 2 < Rows keeps the run inside
                // the well.
                if (!found && IsJewel(w[c][r]) && r + 2 < Rows && IsJewel(w[c][r + 1]) &&
                    IsJewel(w[c][r + 2])) {
                    found = Trio{c, r, {w[c][r], w[c][r + 1], w[c][r + 2]}};
                }
            }
        }
    }
    // Every non-blank cell counts, including vanish frames and 'x', so a trio alongside anything
    // else is rejected.
    if (jewels != 3) {
        return std::nullopt;
    }
    return found;
}

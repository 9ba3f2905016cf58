/*
 * Times key-to-screen delays. Each game starts with space. While the trio is still high in the
 * well, the turns cycle through eight kinds: a move each way and a rotation each way, with a q
 * press plus a single read between them. The duration of that read is the floor. For a move or
 * rotation, the probe holds the key and reads the affected cells for up to 300 ms until the
 * expected picture shows. Games end through EndGame and repeat until enough moves and rotations
 * are timed.
 */
#include "bench/probe/Clock.h"
#include "bench/probe/Grabber.h"
#include "bench/probe/Keyboard.h"
#include "bench/probe/Phases.h"
#include "bench/probe/Probe.h"
#include "bench/probe/Well.h"

#include <X11/keysym.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <vector>

using namespace wellgeometry;

void KeysPhase(const App& app, int wanted) {
    std::vector<double> moves, rotations, floor;
    int lost = 0, raced = 0;
    // A fixed seed makes the gaps between keys the same on every run.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> gap(2.0, 60.0);
    int action = 0;
    while (static_cast<int>(moves.size() + rotations.size()) < wanted) {
        Tap(XK_space);
        // FindTrio only succeeds while exactly three jewels stand in the well.
        if (!WaitFor(
                app, [](const Well& w) { return FindTrio(w).has_value(); }, 3000)) {
            Fail("no trio came into the well");
        }
        double lastSeen = NowMs();
        for (;;) {
            const Well well = ReadWell(app);
            const auto trio = FindTrio(well);
            if (!trio) {
                // A missing trio is tolerated for up to one second of reads.
                if (NowMs() - lastSeen > 1000) {
                    Fail("the trio left the well");
                }
                continue; // a step was being painted
            }
            lastSeen = NowMs();
            // The game ends here once the top jewel reaches row 7 (7 + 3 = 10).
            if (trio->row + 3 >= 10) {
                break;
            }
            // action counts across all games. Kinds 1, 3, 5 and 7 are floor samples, 0 and 2 are
            // moves, 4 and 6 are rotations.
            const int kind = action++ % 8;
            // Odd turns: a key without a command, then one read.
            if (kind % 2 == 1) {
                // The read is two columns by four rows at the trio's row. max keeps its left edge
                // at column 0 when the trio is in column 0.
                TGrabber& g = GrabberOf(2 * Cell, 4 * Cell);
                Key(XK_q, true);
                const double t0 = NowMs();
                g.Read(app.win, app.ox + std::max(0, trio->col - 1) * Cell,
                       app.oy + trio->row * Cell);
                floor.push_back(NowMs() - t0);
                Key(XK_q, false);
                SleepMs(gap(random));
                continue;
            }
            KeySym sym = XK_Left;
            int target = trio->col;
            std::array<char, 3> expect = trio->kinds;
            if (kind == 0) {
                // At a wall the move goes the other way; column 0 gives Right and target 1.
                sym = trio->col > 0 ? XK_Left : XK_Right;
                target = trio->col + (sym == XK_Left ? -1 : 1);
            } else if (kind == 2) {
                sym = trio->col < Columns - 1 ? XK_Right : XK_Left;
                target = trio->col + (sym == XK_Left ? -1 : 1);
            } else if (kind == 4) {
                sym = XK_Control_L; // rotate down: the bottom jewel goes to the top
                expect = {trio->kinds[2], trio->kinds[0], trio->kinds[1]};
            } else {
                sym = XK_Shift_L;
                expect = {trio->kinds[1], trio->kinds[2], trio->kinds[0]};
            }
            // Same column and same order means the screen would not change, so there is nothing to
            // time.
            if (target == trio->col && expect == trio->kinds) {
                continue; // three equal jewels: a rotation shows nothing
            }
            // The read spans both the old and new columns for a move; a rotation needs only its
            // own column.
            const int left = std::min(target, trio->col);
            const int width = target == trio->col ? 1 : 2;
            // Four rows tall, so the trio's three rows still fit if they show one row lower (d =
            // 1).
            TGrabber& g = GrabberOf(width * Cell, 4 * Cell);
            Key(sym, true);
            const double t0 = NowMs();
            double t1 = 0;
            bool seen = false, stepped = false;
            // Polls with no sleep for up to 300 ms. t1 takes the time right after the first read
            // that shows the change.
            while (NowMs() - t0 < 300) {
                g.Read(app.win, app.ox + left * Cell, app.oy + trio->row * Cell);
                const double t = NowMs();
                // The move may show one row lower if a step came first.
                for (int d = 0; d < 2 && !seen; ++d) {
                    bool ok = true;
                    for (int k = 0; k < 3 && ok; ++k) {
                        // The target column must show the expected kinds in order. On a move, the
                        // old column must also be blank in those rows.
                        ok = g.Cell((target - left) * Cell, (d + k) * Cell) == expect[k];
                        if (ok && target != trio->col) {
                            ok = g.Cell((trio->col - left) * Cell, (d + k) * Cell) == '.';
                        }
                    }
                    if (ok) {
                        seen = true;
                        stepped = d == 1;
                    }
                }
                if (seen) {
                    t1 = t;
                    break;
                }
            }
            Key(sym, false);
            if (!seen) {
                ++lost;
            } else {
                (target == trio->col ? rotations : moves).push_back(t1 - t0);
                raced += stepped ? 1 : 0;
            }
            SleepMs(gap(random));
        }
        EndGame(app);
    }
    // The combined figure is the moves followed by the rotations.
    std::vector<double> all = moves;
    all.insert(all.end(), rotations.begin(), rotations.end());
    WriteSamples("key_to_screen", all);
    WriteSamples("key_to_screen_moves", moves);
    WriteSamples("key_to_screen_rotations", rotations);
    WriteSamples("round_trip", floor);
    std::ofstream(OutDir + "/key_notes") << "lost=" << lost << "\nafter_step=" << raced << "\n";
}

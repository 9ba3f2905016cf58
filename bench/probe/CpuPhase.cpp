/*
 * Measures the game's processor use with no input. It takes one 30 s idle window, then two 15 s
 * windows, each inside a game started with space and ended by EndGame. The results go to
 * OutDir/cpu as percentages, both from schedstat nanoseconds and from stat clock ticks.
 */
#include "bench/probe/Clock.h"
#include "bench/probe/Keyboard.h"
#include "bench/probe/Phases.h"
#include "bench/probe/Probe.h"
#include "bench/probe/Well.h"

#include <X11/keysym.h>
#include <unistd.h>

#include <fstream>
#include <utility>

void CpuPhase(const App& app) {
    // Returns the difference of two CpuTime samples taken around a sleep: first nanoseconds, then
    // ticks.
    auto measure = [&](double seconds) {
        const auto a = CpuTime(app.pid);
        SleepMs(seconds * 1000);
        const auto b = CpuTime(app.pid);
        return std::make_pair(b.first - a.first, b.second - a.second);
    };
    SleepMs(1000);
    const auto idle = measure(30);
    double gameNs = 0, gameTicks = 0;
    for (int i = 0; i < 2; ++i) {
        Tap(XK_space);
        SleepMs(300);
        const auto game = measure(15);
        gameNs += game.first;
        gameTicks += game.second;
        EndGame(app);
        SleepMs(500);
    }
    // This is ticks per second. The divisor 30 is the total seconds of each kind of window; 300
    // ticks at 100 Hz is 3 s of 30, which gives 10 percent.
    const double hz = static_cast<double>(sysconf(_SC_CLK_TCK));
    std::ofstream out(OutDir + "/cpu");
    out << "idle_percent=" << idle.first / 30e9 * 100
        << "\nidle_stat_percent=" << idle.second / hz / 30 * 100
        << "\ngame_percent=" << gameNs / 30e9 * 100
        << "\ngame_stat_percent=" << gameTicks / hz / 30 * 100 << "\n";
}

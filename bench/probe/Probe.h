// What every part of the probe shares: the X connection, where the samples
// go, and how a failure ends the run.
#pragma once

#include <X11/Xlib.h>

#include <stdexcept>
#include <string>
#include <vector>

extern Display* Dpy;
extern std::string OutDir;
// Between two reads while watching the screen. Reading much more often takes
// processor time from the game on a 2-core machine and shows up in the very
// figures it measures (0.2 ms: vanish frames p99 57 ms; 1 ms: 44 ms).
extern double PollMs;

[[noreturn]] inline void Fail(const std::string& why) {
    throw std::runtime_error(why);
}

// One sample a line, in OutDir/name.
void WriteSamples(const std::string& name, const std::vector<double>& values);

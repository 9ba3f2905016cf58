// The real game as the probe runs it: its profile, its start watched on the
// root window, its keyboard focus, its end, and what /proc tells of it.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <string>
#include <utility>

// The running game and where its client area lies in its window.
struct App {
    pid_t pid = 0;
    Window win = 0;
    int ox = 0, oy = 0; // client area origin in window coordinates
    double forkMs = 0, mapMs = 0, paintMs = 0;
};

// The profile beside the program: the starting height and speed given, a
// table no game of the bench can enter.
void WriteProfile(const std::string& program, int height, int speed);
// Starts the game and waits for its window to be mapped and painted.
App Launch(const std::string& program);
// Starts the bench's bare Qt window and waits for it to be mapped and its
// word painted.
App LaunchFloor(const std::string& program);
void Focus(const App& app);
// As the window manager's close button would: no game runs, nothing is written.
void Close(App& app);

long VmHWMkB(pid_t pid);
long VmRSSkB(pid_t pid);
// Processor time of every thread of the process: nanoseconds on the CPU
// (schedstat), and utime + stime in clock ticks (stat).
std::pair<double, double> CpuTime(pid_t pid);

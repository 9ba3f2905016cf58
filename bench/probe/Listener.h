// The game's sound as its server's null sink plays it: parec records the
// sink's monitor in fragments of a millisecond, and a thread of the probe
// keeps the time of every onset (a sample louder than the threshold after at
// least 30 ms below it). A sample's time is that of the read that brought
// it, less the samples after it in that read.
#pragma once

#include <sys/types.h>

#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class Listener {
public:
    static constexpr int Rate = 48000;

    Listener();
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // The first onset at or after from, waiting up to ms for it.
    std::optional<double> OnsetAfter(double from, double ms);
    double LastSound();

private:
    void Read();
    static constexpr int Threshold = 100;
    pid_t FPid = 0;
    int FFd = -1;
    std::thread FThread;
    std::mutex FLock;
    std::vector<double> FOnsets;
    double FLastLoud = -1e9;
};

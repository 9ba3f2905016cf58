// The probe's time: CLOCK_MONOTONIC in milliseconds.
#pragma once

#include <chrono>
#include <ctime>
#include <thread>

// Whole seconds scaled to milliseconds plus nanoseconds over 1e6; 2 s and 500000 ns give 2000.5.
inline double NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Fractional milliseconds are kept, so 0.1 sleeps about 100 µs.
inline void SleepMs(double ms) {
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

// Waiting for what a test checks, rather than for a time: the bound is one
// that only a hang reaches.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

inline bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto giveUp = std::chrono::steady_clock::now() + 120s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

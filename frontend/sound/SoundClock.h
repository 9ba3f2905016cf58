// The sound's time line: microseconds on the steady clock. The sound's rules
// never read it themselves; they are handed a TSoundTimeSource, which the
// real program reads from this clock and a test turns by hand.
#pragma once

#include <chrono>
#include <cstdint>

struct TSoundClock {
    using rep = int64_t;
    using period = std::micro;
    using duration = std::chrono::duration<rep, period>;
    using time_point = std::chrono::time_point<TSoundClock>;
    static constexpr bool is_steady = true;

    static time_point now() noexcept {
        return time_point(std::chrono::duration_cast<duration>(
            std::chrono::steady_clock::now().time_since_epoch()));
    }
};

using TSoundTime = TSoundClock::time_point;
using TSoundDuration = TSoundClock::duration;

class TSoundTimeSource {
public:
    virtual ~TSoundTimeSource() = default;
    virtual TSoundTime Now() const = 0;
};

// The time source of the real program.
class TSteadySoundTime : public TSoundTimeSource {
public:
    TSoundTime Now() const override { return TSoundClock::now(); }
};

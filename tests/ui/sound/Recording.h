// What the sound server's default sink plays, recorded from its monitor by
// parec for as long as the object lives: 48000 samples a second, one channel.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

class TRecording {
public:
    static constexpr int Rate = 48000;

    // Returns once the recording has begun; throws when parec cannot start.
    TRecording();
    ~TRecording();
    TRecording(const TRecording&) = delete;
    TRecording& operator=(const TRecording&) = delete;

    // The samples recorded so far.
    std::vector<int16_t> Samples() const;
    size_t Size() const;

private:
    void Read();

    pid_t FPid = -1;
    int FFd = -1;
    mutable std::mutex FLock;
    std::vector<int16_t> FSamples;
    std::thread FReader;
};

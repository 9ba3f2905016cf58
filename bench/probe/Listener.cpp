/*
 * Records the default monitor through a parec child that writes raw signed 16-bit mono samples
 * into a pipe. A reader thread turns loud samples into onset times under FLock; OnsetAfter polls
 * these and LastSound reads the latest loud time. The destructor stops parec before joining, so
 * the read loop sees end of file and the thread ends.
 */
#include "bench/probe/Listener.h"

#include "bench/probe/Clock.h"
#include "bench/probe/Probe.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>

Listener::Listener() {
    int fds[2];
    if (pipe(fds) != 0) {
        Fail("no pipe for parec");
    }
    FPid = fork();
    if (FPid == 0) {
        // parec's standard output becomes the pipe's write end; the child then closes both
        // original descriptors.
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execlp("parec", "parec", "-d", "@DEFAULT_MONITOR@", "--raw", "--format=s16le",
               "--rate=48000", "--channels=1", "--latency-msec=1", static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent drops its write end, so the reader sees end of file once parec exits.
    close(fds[1]);
    FFd = fds[0];
    FThread = std::thread([this] { Read(); });
    SleepMs(500); // the recording has begun
}

Listener::~Listener() {
    kill(FPid, SIGTERM);
    waitpid(FPid, nullptr, 0);
    FThread.join();
    close(FFd);
}

std::optional<double> Listener::OnsetAfter(double from, double ms) {
    const double end = from + ms;
    // Keeps polling 5 ms past the window, because onsets are backdated and can be stored after the
    // time they carry.
    while (NowMs() < end + 5) {
        {
            const std::lock_guard<std::mutex> lock(FLock);
            for (const double t : FOnsets) {
                // Accepts onsets up to 1 ms before from, and returns the earliest one recorded in
                // the window.
                if (t >= from - 1 && t <= end) {
                    return t;
                }
            }
        }
        SleepMs(1);
    }
    return std::nullopt;
}

double Listener::LastSound() {
    const std::lock_guard<std::mutex> lock(FLock);
    return FLastLoud;
}

void Listener::Read() {
    int16_t samples[4096];
    double lastLoud = -1e9;
    ssize_t n;
    while ((n = read(FFd, samples, sizeof samples)) > 0) {
        const double now = NowMs();
        // n counts bytes, and each sample is two bytes.
        const auto count = static_cast<int>(n / 2);
        for (int i = 0; i < count; ++i) {
            if (std::abs(samples[i]) < Threshold) {
                continue;
            }
            // Backdated by the samples after it in this read; 48 later samples at 48000 Hz move it
            // 1 ms earlier.
            const double t = now - (count - 1 - i) * 1000.0 / Rate;
            const std::lock_guard<std::mutex> lock(FLock);
            // An onset needs more than 30 ms since the last loud sample; loud samples in between
            // only move the last-loud time.
            if (t - lastLoud > 30) {
                FOnsets.push_back(t);
            }
            lastLoud = FLastLoud = t;
        }
    }
}

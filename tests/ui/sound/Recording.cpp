/*
 * Records the default sink's monitor through parec, run as a child whose standard output is a
 * pipe. A reader thread turns the pipe's bytes into samples in FSamples, which FLock guards for
 * Samples and Size. The constructor returns once a sample has arrived, and the destructor stops
 * parec, which ends the pipe so the reader can be joined.
 */
#include "tests/ui/sound/Recording.h"
#include "tests/ui/sound/Eventually.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

TRecording::TRecording() {
    int fds[2];
    if (::pipe(fds) != 0) {
        throw std::runtime_error("no pipe for parec");
    }
    FPid = ::fork();
    if (FPid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execlp("parec", "parec", "-d", "@DEFAULT_MONITOR@", "--raw", "--format=s16le",
                 "--rate=48000", "--channels=1", "--latency-msec=5", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    FFd = fds[0];
    if (FPid < 0) {
        ::close(FFd);
        throw std::runtime_error("parec did not start");
    }
    FReader = std::thread([this] { Read(); });
    // The monitor gives silence while nothing plays, so the recording grows
    // from its start.
    if (!Eventually([this] { return Size() > 0; })) {
        throw std::runtime_error("parec recorded nothing");
    }
}

TRecording::~TRecording() {
    ::kill(FPid, SIGTERM);
    ::waitpid(FPid, nullptr, 0);
    // read returns 0 only when no write end is left; the parent closed its own, so this join
    // follows parec's exit.
    FReader.join();
    ::close(FFd);
}

std::vector<int16_t> TRecording::Samples() const {
    const std::lock_guard<std::mutex> guard(FLock);
    return FSamples;
}

size_t TRecording::Size() const {
    const std::lock_guard<std::mutex> guard(FLock);
    return FSamples.size();
}

void TRecording::Read() {
    char buffer[4096];
    std::vector<char> pending;
    ssize_t n;
    // A read may stop inside a sample: from 4095 bytes, 2047 samples are taken and one byte waits
    // in pending for the next read.
    while ((n = ::read(FFd, buffer, sizeof buffer)) > 0) {
        pending.insert(pending.end(), buffer, buffer + n);
        const size_t whole = pending.size() / 2;
        const std::lock_guard<std::mutex> guard(FLock);
        for (size_t i = 0; i < whole; ++i) {
            FSamples.push_back(static_cast<int16_t>(static_cast<uint8_t>(pending[2 * i]) |
                                                    static_cast<uint8_t>(pending[2 * i + 1]) << 8));
        }
        pending.erase(pending.begin(), pending.begin() + static_cast<long>(whole * 2));
    }
}

#include "ui/platform/StandardError.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Descriptor 2 goes into a file in memory.
int gStderr = -1; // the real standard error, while held
int gCaught = -1; // what was written to it meanwhile

} // namespace

void HoldStandardError() {
    std::fflush(stderr);
    gCaught = ::memfd_create("brindlex-stderr", MFD_CLOEXEC);
    gStderr = gCaught < 0 ? -1 : ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (gStderr < 0 || ::dup2(gCaught, STDERR_FILENO) < 0) {
        if (gCaught >= 0) {
            ::close(gCaught);
        }
        if (gStderr >= 0) {
            ::close(gStderr);
        }
        gCaught = gStderr = -1; // nothing held: it goes straight out
    }
}

std::string ReleaseStandardError() {
    if (gStderr < 0) {
        return {};
    }
    std::fflush(stderr);
    ::dup2(gStderr, STDERR_FILENO);
    ::close(gStderr);
    gStderr = -1;
    std::string caught;
    char buffer[4096];
    ssize_t n = 0;
    ::lseek(gCaught, 0, SEEK_SET);
    while ((n = ::read(gCaught, buffer, sizeof buffer)) > 0) {
        caught.append(buffer, static_cast<size_t>(n));
    }
    ::close(gCaught);
    gCaught = -1;
    return caught;
}

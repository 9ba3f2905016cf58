/*
 * Watches a device folder through inotify, and the device files of open pads through a reader
 * each. Qt socket notifiers wake the event loop only when one of these descriptors has something
 * to read. Folder events go to ReadFolderEvents, which emits DevicesChanged. Input on a watched
 * file goes to ReadInput, which drains it and emits InputArrived, or, for a device that has gone,
 * closes it and emits DevicesChanged. While the folder is missing, the folder above is watched
 * instead, and WatchFolder swaps between the two watches; GamepadPresent scans the folder on its
 * own, apart from the watches.
 */
#include "ui/platform/DeviceWatch.h"

#include <QSocketNotifier>

#include <dirent.h>
#include <fcntl.h>
#include <linux/input.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>

namespace {

// Reads fd until it has nothing more; false once it has gone (end of file,
// or an error: a device that was unplugged).
bool Drain(int fd) {
    // Any size serves: the bytes are thrown away, and only what read returns decides.
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero (end of file) or an error other than EAGAIN means the device is gone; EAGAIN on the
        // non-blocking descriptor means all was read and the device is still there.
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

// Whether an event device has the buttons of a gamepad (BTN_SOUTH and the
// rest) or of a joystick (BTN_TRIGGER and the rest), as SDL tells them.
bool HasPadButtons(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    constexpr size_t BitsPerLong = sizeof(unsigned long) * CHAR_BIT;
    // One bit per key code from 0 to KEY_MAX, rounded up to whole longs: with 64-bit longs, a
    // KEY_MAX of 767 would give (767 + 64) / 64 = 12 longs.
    unsigned long keys[(KEY_MAX + BitsPerLong) / BitsPerLong] = {};
    // The device is closed before its bits are looked at, whether the ioctl worked or not.
    const bool read = ::ioctl(fd, EVIOCGBIT(EV_KEY, sizeof keys), keys) >= 0;
    ::close(fd);
    const auto has = [&keys](int code) {
        return (keys[static_cast<size_t>(code) / BitsPerLong] >>
                (static_cast<size_t>(code) % BitsPerLong)) &
               1UL;
    };
    if (!read) {
        return false;
    }
    // BTN_JOYSTICK through BTN_THUMBR spans the joystick buttons (from BTN_TRIGGER) and the
    // gamepad ones (from BTN_SOUTH); any one of them is enough.
    for (int code = BTN_JOYSTICK; code <= BTN_THUMBR; ++code) {
        if (has(code)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool TDeviceWatch::GamepadPresent() const {
    DIR* dir = ::opendir(FFolder.c_str());
    if (dir == nullptr) {
        return false;
    }
    bool found = false;
    // Stops at the first match; entries of other names, "." and ".." among them, leave found
    // false.
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const std::string path = FFolder + "/" + name;
        if (name.starts_with("js")) {
            // A js device counts once this process may read it; it is not opened.
            found = ::access(path.c_str(), R_OK) == 0;
        } else if (name.starts_with("event")) {
            found = HasPadButtons(path);
        }
        if (found) {
            break;
        }
    }
    ::closedir(dir);
    return found;
}

TDeviceWatch::TDeviceWatch(QObject* parent, std::string folder)
    : QObject(parent), FFolder(std::move(folder)) {
    // Without inotify no notifier is made, and the watch never signals.
    FInotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (FInotify < 0) {
        return;
    }
    WatchFolder();
    FFolderNotifier = new QSocketNotifier(FInotify, QSocketNotifier::Read, this);
    connect(FFolderNotifier, &QSocketNotifier::activated, this, &TDeviceWatch::ReadFolderEvents);
}

TDeviceWatch::~TDeviceWatch() {
    for (auto& [file, input] : FInputs) {
        close(input.fd);
    }
    if (FInotify >= 0) {
        close(FInotify);
    }
}

// Watches the folder for files that come, go, are renamed or change attributes such as
// permissions. Once that watch exists, the watch of the folder above is dropped. While it fails,
// the folder above is watched for the folder to be created or moved in, and an existing watch of
// it is kept as it is.
void TDeviceWatch::WatchFolder() {
    FInputFolder = inotify_add_watch(FInotify, FFolder.c_str(),
                                     IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_FROM |
                                         IN_MOVED_TO | IN_ONLYDIR);
    if (FInputFolder >= 0) {
        if (FDevFolder >= 0) {
            inotify_rm_watch(FInotify, FDevFolder);
            FDevFolder = -1;
        }
    } else if (FDevFolder < 0) {
        // A machine without input devices yet: wait for their folder.
        const std::string above = FFolder.substr(0, FFolder.rfind('/'));
        // For "/dev/input" the folder above is "/dev"; a folder right under the root, such as
        // "/x", leaves an empty string, hence "/".
        FDevFolder = inotify_add_watch(FInotify, above.empty() ? "/" : above.c_str(),
                                       IN_CREATE | IN_MOVED_TO | IN_ONLYDIR);
    }
}

void TDeviceWatch::ReadFolderEvents() {
    alignas(inotify_event) char buffer[4096];
    bool changed = false;
    for (;;) {
        // The descriptor is non-blocking, so the loop ends once the queue is empty and read fails.
        const ssize_t n = read(FInotify, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // Each record is the fixed header followed by len bytes of name, padding included.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            // Any event on the folder's own watch counts as a change, whatever file it names.
            if (event->wd == FInputFolder) {
                changed = true;
                if (event->mask & IN_IGNORED) { // the folder itself went
                    FInputFolder = -1;
                    WatchFolder();
                }
            } else if (event->wd == FDevFolder && event->len > 0 &&
                       FFolder.substr(FFolder.rfind('/') + 1) == event->name) {
                // Only an entry of the folder's own name under the folder above makes it worth
                // watching again: for /dev/input, an entry named input under /dev.
                WatchFolder();
                changed = true;
            }
        }
    }
    // One signal for all the events read at this wake.
    if (changed) {
        emit DevicesChanged();
    }
}

// Closes the readers of files no longer named, then opens one for each new name; a name already
// watched keeps its reader. An empty name or a file that cannot be opened makes the result false,
// but the other files are still watched.
bool TDeviceWatch::WatchInput(const std::vector<std::string>& files) {
    for (auto input = FInputs.begin(); input != FInputs.end();) {
        if (std::find(files.begin(), files.end(), input->first) == files.end()) {
            close(input->second.fd);
            input->second.notifier->setEnabled(false);
            // Disabled first, so that it cannot fire on the closed descriptor before the event
            // loop deletes it.
            input->second.notifier->deleteLater();
            input = FInputs.erase(input);
        } else {
            ++input;
        }
    }
    bool all = true;
    for (const std::string& file : files) {
        if (file.empty()) {
            all = false;
            continue;
        }
        if (FInputs.count(file) != 0) {
            continue;
        }
        // A reader of its own beside SDL's: each gets every event.
        const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            all = false;
            continue;
        }
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        // The lambda holds the file name, not an iterator, and ReadInput looks it up again, so a
        // reader removed meanwhile is skipped.
        connect(notifier, &QSocketNotifier::activated, this, [this, file] { ReadInput(file); });
        FInputs.emplace(file, TInput{fd, notifier});
    }
    return all;
}

void TDeviceWatch::ReadInput(const std::string& file) {
    const auto input = FInputs.find(file);
    if (input == FInputs.end()) {
        return;
    }
    // True: the device is still there, and it had input.
    if (Drain(input->second.fd)) {
        emit InputArrived();
        return;
    }
    // Unplugged: the file reads no more, and would wake the program for ever.
    close(input->second.fd);
    input->second.notifier->setEnabled(false);
    input->second.notifier->deleteLater();
    FInputs.erase(input);
    emit DevicesChanged();
}

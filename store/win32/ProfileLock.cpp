#include "store/win32/ProfileLock.h"

#include "store/win32/WideText.h"

namespace {

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

} // namespace

TProfileLock::~TProfileLock() {
    // Closing the handle releases the lock too, but only once the system
    // gets to it; unlocking first lets the next writer in at once.
    if (FFile.Valid()) {
        OVERLAPPED whole{};
        ::UnlockFileEx(FFile.Get(), 0, MAXDWORD, MAXDWORD, &whole);
    }
}

DWORD TProfileLock::Take(const std::string& target, bool& creating) {
    const std::wstring path = WidePath(target + ".lock");
    creating = false;
    FFile.Reset(::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, ShareAll, nullptr,
                              OPEN_ALWAYS,
                              FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED, nullptr));
    if (!FFile.Valid()) {
        const DWORD error = ::GetLastError();
        // A lock file that is there but not writable (made read-only, or in
        // a folder this player may not write) still takes a lock: reading is
        // enough for LockFileEx.
        FFile.Reset(::CreateFileW(path.c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!FFile.Valid()) {
            creating = true;
            return error;
        }
    }
    // The whole of any file that could ever be, so that every version of
    // the game locks the same range. Waits, as the handle is synchronous.
    OVERLAPPED whole{};
    if (!::LockFileEx(FFile.Get(), LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
        const DWORD error = ::GetLastError();
        FFile.Reset();
        return error;
    }
    return ERROR_SUCCESS;
}

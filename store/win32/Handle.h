// A handle of the Windows kernel (a file), closed when it goes.
#pragma once

#include <windows.h>

#include <utility>

class THandle {
public:
    explicit THandle(HANDLE handle = INVALID_HANDLE_VALUE) : FHandle(handle) {}
    ~THandle() { Reset(); }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;

    HANDLE Get() const { return FHandle; }
    // CreateFileW fails with INVALID_HANDLE_VALUE while other calls give a null handle, so both
    // count as no handle.
    bool Valid() const { return FHandle != INVALID_HANDLE_VALUE && FHandle != nullptr; }
    // Gives the handle up without closing it; the destructor then closes nothing.
    HANDLE Release() { return std::exchange(FHandle, INVALID_HANDLE_VALUE); }
    void Reset(HANDLE handle = INVALID_HANDLE_VALUE) {
        if (Valid()) {
            ::CloseHandle(FHandle);
        }
        FHandle = handle;
    }

private:
    HANDLE FHandle;
};

#include "store/win32/WinFailure.h"

#include "store/win32/WideText.h"

#include <string>

namespace {

// ERROR_DISK_QUOTA_EXCEEDED, which mingw-w64's headers lack.
constexpr DWORD DiskQuotaExceeded = 1295;

// The failures a player can act on; any other is the system's own.
TWriteFailure Code(DWORD error, bool folder) {
    switch (error) {
    case ERROR_ACCESS_DENIED:
        return folder ? TWriteFailure::FolderNotWritable : TWriteFailure::FileUnreadable;
    case ERROR_FILE_READ_ONLY:
        return TWriteFailure::FileReadOnly;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case DiskQuotaExceeded:
        return TWriteFailure::DiskFull;
    case ERROR_WRITE_PROTECT:
        return TWriteFailure::DiskReadOnly;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_DIRECTORY: // a file stands where the path has a folder
        return TWriteFailure::NoFolder;
    case ERROR_CANT_RESOLVE_FILENAME:
        return TWriteFailure::TooManyLinks;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return TWriteFailure::InUse;
    default:
        return TWriteFailure::System;
    }
}

// FormatMessage's sentence without its final full stop and line break: the
// message box puts the full stop after the whole message.
std::string SystemWords(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring words;
    if (length != 0 && buffer != nullptr) {
        words.assign(buffer, length);
    }
    ::LocalFree(buffer);
    while (!words.empty() && (words.back() == L'\r' || words.back() == L'\n' ||
                              words.back() == L' ' || words.back() == L'.')) {
        words.pop_back();
    }
    if (words.empty()) {
        return "error " + std::to_string(error);
    }
    return Utf8(words);
}

} // namespace

TFileFailure WindowsFailure(DWORD error, bool folder) {
    return {Code(error, folder), SystemWords(error)};
}

bool IsInUse(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

// The profile's file system on Windows: handles, LockFileEx, FlushFileBuffers
// and MoveFileExW, every path through the W functions.
#include "store/FileSystem.h"
#include "store/win32/Handle.h"
#include "store/win32/ProfileLock.h"
#include "store/win32/WideText.h"
#include "store/win32/WinFailure.h"

#include <windows.h>

#include <cstdint>
#include <string_view>
#include <utility>

namespace {

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Another program may hold the profile for a moment (a virus scanner, an
// indexer, a backup, another copy of the game reading it): a step it blocks
// is tried again for about a second before the player hears of it.
constexpr int BusyTries = 20;
constexpr DWORD BusyPauseMs = 50;

// The attributes a replacement takes over from the file it replaces. Not
// read-only: such a file is never replaced.
constexpr DWORD KeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                 FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

TFileFailure FileFailure(DWORD error) {
    return WindowsFailure(error, false);
}

TFileFailure FolderFailure(DWORD error) {
    return WindowsFailure(error, true);
}

bool IsMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

int64_t Nanoseconds(uint64_t hundreds) {
    return static_cast<int64_t>(hundreds) * 100;
}

uint64_t Join(DWORD high, DWORD low) {
    return (uint64_t{high} << 32) | low;
}

// What the open handle is: kind, size, and the stamp from the volume, the
// file's index and its write and change times.
TFileResult InfoOf(HANDLE file, TFileInfo& info) {
    BY_HANDLE_FILE_INFORMATION details{};
    if (!::GetFileInformationByHandle(file, &details)) {
        return FileFailure(::GetLastError());
    }
    info = TFileInfo{};
    if (details.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        info.Kind = TFileInfo::TKind::Folder;
    } else if (::GetFileType(file) == FILE_TYPE_DISK) {
        info.Kind = TFileInfo::TKind::Regular;
    } else {
        info.Kind = TFileInfo::TKind::Other; // a device, a pipe
    }
    info.Size = Join(details.nFileSizeHigh, details.nFileSizeLow);
    info.Stamp.Kind = TFileStamp::TKind::Present;
    info.Stamp.Device = details.dwVolumeSerialNumber;
    info.Stamp.Inode = Join(details.nFileIndexHigh, details.nFileIndexLow);
    info.Stamp.Size = info.Size;
    info.Stamp.ModifiedNs = Nanoseconds(
        Join(details.ftLastWriteTime.dwHighDateTime, details.ftLastWriteTime.dwLowDateTime));
    // The change time moves with a change of attributes or a rename too,
    // which the write time does not.
    FILE_BASIC_INFO basic{};
    if (::GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic)) {
        info.Stamp.ChangedNs = Nanoseconds(static_cast<uint64_t>(basic.ChangeTime.QuadPart));
    }
    info.Mode = details.dwFileAttributes;
    return {};
}

// Opens what path names for looking at it only: no sharing mode of another
// program stops that.
HANDLE OpenToLookAt(const std::wstring& path) {
    return ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// The final path of a file reached through a symbolic link (or a junction in
// its path), without the "\\?\" that the system puts before it.
bool FinalPath(HANDLE file, std::wstring& path) {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetFinalPathNameByHandleW(
            file, buffer.data(), static_cast<DWORD>(buffer.size()), FILE_NAME_NORMALIZED);
        if (length == 0) {
            return false;
        }
        if (length < buffer.size()) {
            buffer.resize(length);
            break;
        }
        buffer.resize(length + 1);
    }
    constexpr std::wstring_view unc = L"\\\\?\\UNC\\";
    constexpr std::wstring_view local = L"\\\\?\\";
    if (buffer.starts_with(unc)) {
        path = L"\\\\" + buffer.substr(unc.size());
    } else if (buffer.starts_with(local)) {
        path = buffer.substr(local.size());
    } else {
        path = buffer;
    }
    return true;
}

// Runs step until it succeeds, fails for a reason other than another
// program's hold, or has been tried long enough. Gives the last error, or
// ERROR_SUCCESS.
template <typename Step> DWORD WhileBusy(Step&& step) {
    for (int attempt = 1;; ++attempt) {
        const DWORD error = step();
        if (error == ERROR_SUCCESS || !IsInUse(error) || attempt == BusyTries) {
            return error;
        }
        ::Sleep(BusyPauseMs);
    }
}

class TWinReader : public TFileReader {
public:
    explicit TWinReader(HANDLE file) : FFile(file) {}

    TFileResult Status(TFileInfo& info) override { return InfoOf(FFile.Get(), info); }

    TFileResult Read(char* buffer, std::size_t size, std::size_t& count) override {
        DWORD got = 0;
        const DWORD want = size > MAXDWORD ? MAXDWORD : static_cast<DWORD>(size);
        if (!::ReadFile(FFile.Get(), buffer, want, &got, nullptr)) {
            return FileFailure(::GetLastError());
        }
        count = got;
        return {};
    }

private:
    THandle FFile;
};

class TWinWriter : public TFileWriter {
public:
    explicit TWinWriter(HANDLE file) : FFile(file) {}

    TFileResult Write(std::string_view data) override {
        while (!data.empty()) {
            const DWORD chunk =
                data.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(data.size());
            DWORD written = 0;
            if (!::WriteFile(FFile.Get(), data.data(), chunk, &written, nullptr)) {
                return FileFailure(::GetLastError());
            }
            data.remove_prefix(written);
        }
        return {};
    }

    TFileResult Flush() override {
        if (!::FlushFileBuffers(FFile.Get())) {
            return FileFailure(::GetLastError());
        }
        return {};
    }

    TFileResult Close() override {
        if (!::CloseHandle(FFile.Release())) {
            return FileFailure(::GetLastError());
        }
        return {};
    }

private:
    THandle FFile;
};

class TWinFileSystem : public TFileSystem {
public:
    bool IsSeparator(char c) const override { return c == '\\' || c == '/'; }

    // Windows' links are rare and taken by few programs; a profile reached
    // through one is replaced at the link's target, as on other systems. A
    // link whose target is missing is replaced by the file itself.
    TFileResult ResolveLinks(const std::string& path, std::string& target) override {
        target = path;
        const std::wstring wide = WidePath(path);
        const DWORD attributes = ::GetFileAttributesW(wide.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
            return {};
        }
        THandle file(OpenToLookAt(wide));
        std::wstring final;
        if (file.Valid() && FinalPath(file.Get(), final)) {
            target = Utf8(final);
        }
        return {};
    }

    TFileResult LockProfile(const std::string& /*directory*/, const std::string& target,
                            std::unique_ptr<TFileLock>& lock) override {
        auto profileLock = std::make_unique<TProfileLock>();
        bool creating = false;
        if (const DWORD error = profileLock->Take(target, creating)) {
            return WindowsFailure(error, creating);
        }
        lock = std::move(profileLock);
        return {};
    }

    TFileResult Status(const std::string& path, TFileInfo& info) override {
        THandle file(OpenToLookAt(WidePath(path)));
        if (!file.Valid()) {
            const DWORD error = ::GetLastError();
            if (!IsMissing(error)) {
                return FileFailure(error);
            }
            info = TFileInfo{};
            info.Stamp.Kind = TFileStamp::TKind::Missing;
            return {};
        }
        return InfoOf(file.Get(), info);
    }

    TFileResult OpenToRead(const std::string& path, std::unique_ptr<TFileReader>& reader) override {
        const std::wstring wide = WidePath(path);
        HANDLE file = INVALID_HANDLE_VALUE;
        const DWORD error = WhileBusy([&] {
            file = ::CreateFileW(wide.c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
            return file == INVALID_HANDLE_VALUE ? ::GetLastError() : ERROR_SUCCESS;
        });
        if (error != ERROR_SUCCESS) {
            if (IsMissing(error)) {
                reader.reset();
                return {};
            }
            return FileFailure(error);
        }
        reader = std::make_unique<TWinReader>(file);
        return {};
    }

    TFileResult CheckWritable(const std::string& path, const TFileInfo& info) override {
        if (info.Mode & FILE_ATTRIBUTE_READONLY) {
            return TFileFailure{TWriteFailure::FileReadOnly, {}};
        }
        // What replacing the file takes: writing it, as the player's rights
        // go, and deleting it, which no other program's open handle may
        // forbid.
        const std::wstring wide = WidePath(path);
        const DWORD error = WhileBusy([&] {
            THandle file(::CreateFileW(wide.c_str(), FILE_WRITE_DATA | DELETE, ShareAll, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
            return file.Valid() ? ERROR_SUCCESS : ::GetLastError();
        });
        if (error == ERROR_SUCCESS) {
            return {};
        }
        TFileFailure failure = FileFailure(error);
        if (error == ERROR_ACCESS_DENIED) {
            failure.Code = TWriteFailure::FileReadOnly;
        }
        return failure;
    }

    std::vector<std::string> ListFolder(const std::string& directory) override {
        std::vector<std::string> names;
        const std::wstring pattern = WidePath(directory) + L"*";
        WIN32_FIND_DATAW entry{};
        const HANDLE search = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry,
                                                 FindExSearchNameMatch, nullptr, 0);
        if (search == INVALID_HANDLE_VALUE) {
            return names;
        }
        do {
            const std::wstring_view name = entry.cFileName;
            if (name != L"." && name != L"..") {
                names.push_back(Utf8(name));
            }
        } while (::FindNextFileW(search, &entry));
        ::FindClose(search);
        return names;
    }

    void Remove(const std::string& path) override { ::DeleteFileW(WidePath(path).c_str()); }

    TFileResult CreateNew(const std::string& path, const TFileInfo* like,
                          std::unique_ptr<TFileWriter>& writer, bool& nameTaken) override {
        DWORD attributes = like != nullptr ? like->Mode & KeptAttributes : 0;
        if (attributes == 0) {
            attributes = FILE_ATTRIBUTE_NORMAL;
        }
        // No sharing: nothing reads a half-written file.
        THandle file(::CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   attributes, nullptr));
        if (!file.Valid()) {
            const DWORD error = ::GetLastError();
            nameTaken = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
            return FolderFailure(error);
        }
        nameTaken = false;
        writer = std::make_unique<TWinWriter>(file.Release());
        return {};
    }

    // One step: the rename is on the disk when MoveFileExW returns. A file
    // that is open cannot be replaced until every program lets go of it, even
    // one that shares its deletion (another copy of the game reading it), and
    // Windows says so as "access denied". The temporary file was just made
    // in this folder and the profile was found replaceable, so that is what
    // such a refusal means here: it is waited out like any other hold, and
    // told as one.
    TFileResult Rename(const std::string& from, const std::string& to) override {
        const std::wstring source = WidePath(from);
        const std::wstring target = WidePath(to);
        const DWORD error = WhileBusy([&] {
            if (::MoveFileExW(source.c_str(), target.c_str(),
                              MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
                return DWORD{ERROR_SUCCESS};
            }
            const DWORD failed = ::GetLastError();
            return failed == ERROR_ACCESS_DENIED ? DWORD{ERROR_SHARING_VIOLATION} : failed;
        });
        if (error != ERROR_SUCCESS) {
            return FolderFailure(error);
        }
        return {};
    }

    // Windows flushes no folder; MOVEFILE_WRITE_THROUGH made the rename
    // durable already.
    void SyncFolder(const std::string& /*directory*/) override {}
};

} // namespace

TFileSystem& PlatformFileSystem() {
    static TWinFileSystem fileSystem;
    return fileSystem;
}

std::string_view PlatformLineEnd() {
    return "\r\n";
}

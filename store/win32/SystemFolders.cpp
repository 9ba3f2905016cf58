// The profile's place on Windows: the program's own path, the known folders
// of the shell, and folders probed by making a file in them.
#include "store/SystemFolders.h"

#include "store/win32/Handle.h"
#include "store/win32/WideText.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <string_view>

namespace {

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A known folder of the shell ("" when it has none); not created.
std::string KnownFolder(REFKNOWNFOLDERID id) {
    wchar_t* path = nullptr;
    std::string folder;
    if (SUCCEEDED(::SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &path))) {
        folder = Utf8(path);
    }
    ::CoTaskMemFree(path);
    return folder;
}

bool FolderIdentity(const std::string& path, BY_HANDLE_FILE_INFORMATION& details) {
    THandle folder(::CreateFileW(WidePath(path).c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return folder.Valid() && ::GetFileInformationByHandle(folder.Get(), &details) &&
           (details.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool EndsWithSeparator(std::string_view path) {
    return !path.empty() && (path.back() == '\\' || path.back() == '/');
}

} // namespace

char FolderSeparator() {
    return '\\';
}

std::string ProgramDirectory() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2); // cut short: ask again with room
    }
    const std::size_t cut = path.find_last_of(L"\\/:");
    return cut == std::wstring::npos ? std::string() : Utf8(path.substr(0, cut + 1));
}

std::string HomeFolder() {
    return KnownFolder(FOLDERID_Profile);
}

std::optional<std::string> SystemConfigurationHome() {
    return KnownFolder(FOLDERID_RoamingAppData);
}

TSystemInstallFolders SystemInstallFolders() {
    TSystemInstallFolders folders;
    for (const KNOWNFOLDERID& id : {FOLDERID_ProgramFiles, FOLDERID_ProgramFilesX86}) {
        std::string folder = KnownFolder(id);
        if (!folder.empty()) {
            folders.ProgramFolders.push_back(std::move(folder));
        }
    }
    return folders;
}

// Windows' read-only attribute on a folder does not stop new files, and its
// rights are a matter of access lists: the only sure answer is to make a
// file there, as a save does. The file goes when its handle closes.
bool FolderIsWritable(const std::string& directory) {
    BY_HANDLE_FILE_INFORMATION details{};
    if (directory.empty() || !FolderIdentity(directory, details)) {
        return false;
    }
    const std::string folder = EndsWithSeparator(directory) ? directory : directory + "\\";
    const std::string probe = folder + ".Brindlex-probe-" +
                              std::to_string(::GetCurrentProcessId()) + "-" +
                              std::to_string(::GetTickCount64());
    THandle file(::CreateFileW(
        WidePath(probe).c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    return file.Valid();
}

bool SameFolder(const std::string& a, const std::string& b) {
    BY_HANDLE_FILE_INFORMATION first{};
    BY_HANDLE_FILE_INFORMATION second{};
    return FolderIdentity(a, first) && FolderIdentity(b, second) &&
           first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
           first.nFileIndexHigh == second.nFileIndexHigh &&
           first.nFileIndexLow == second.nFileIndexLow;
}

bool IsRegularFile(const std::string& path) {
    THandle file(::CreateFileW(WidePath(path).c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr,
                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION details{};
    return file.Valid() && ::GetFileType(file.Get()) == FILE_TYPE_DISK &&
           ::GetFileInformationByHandle(file.Get(), &details) &&
           !(details.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A new folder takes the access list of the one above it: in the player's
// application data that is the player's alone.
bool MakePrivateFolder(const std::string& path) {
    return ::CreateDirectoryW(WidePath(path).c_str(), nullptr) ||
           ::GetLastError() == ERROR_ALREADY_EXISTS;
}

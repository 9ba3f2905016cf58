// The file system as the profile's one-step replace uses it. The protocol
// (store/LockedReplace.h) is the same everywhere; the calls beneath it have
// one implementation per platform, in a folder named for it (store/posix/,
// store/win32/), chosen by the build. Tests put a file system of their own in
// its place to make a chosen step fail.
//
// Paths are UTF-8. Each operation that can fail gives nothing when it is done,
// otherwise the failure, coded and with the system's own words.
#pragma once

#include "store/FileStamp.h"
#include "store/WriteFailure.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using TFileResult = std::optional<TFileFailure>;

// What a path names, as far as reading and replacing it goes.
struct TFileInfo {
    enum class TKind { Missing, Regular, Folder, Other };
    TKind Kind = TKind::Missing;
    uint64_t Size = 0;
    TFileStamp Stamp;
    // The owner and the permissions that a replacement takes over, in the
    // platform's own terms; only the file system that filled them in reads
    // them.
    uint32_t Owner = 0;
    uint32_t Group = 0;
    uint32_t Mode = 0;
};

// A file open for reading; closed when it goes.
class TFileReader {
public:
    virtual ~TFileReader() = default;
    // What the open file is, whatever its name stands for by now.
    virtual TFileResult Status(TFileInfo& info) = 0;
    // Up to size bytes into buffer; count 0 at the end of the file.
    virtual TFileResult Read(char* buffer, std::size_t size, std::size_t& count) = 0;
};

// A new file open for writing; closed, if still open, when it goes.
class TFileWriter {
public:
    virtual ~TFileWriter() = default;
    virtual TFileResult Write(std::string_view data) = 0; // all of it
    virtual TFileResult Flush() = 0;                      // onto the disk
    virtual TFileResult Close() = 0;
};

// The profile's lock, held until the object goes.
class TFileLock {
public:
    virtual ~TFileLock() = default;
};

class TFileSystem {
public:
    virtual ~TFileSystem() = default;

    // Whether c ends a folder's name within a path.
    virtual bool IsSeparator(char c) const = 0;

    // The file that path finally names, through any symbolic links, so that
    // a replacement replaces the link's target and leaves the link a link. A
    // dangling link names the file it would create.
    virtual TFileResult ResolveLinks(const std::string& path, std::string& target) = 0;

    // Waits for the lock that every replacement of the profile target holds,
    // across processes. directory is target's folder ("" for the current one,
    // else with its final separator).
    virtual TFileResult LockProfile(const std::string& directory, const std::string& target,
                                    std::unique_ptr<TFileLock>& lock) = 0;

    // What path names, through links; a missing file is no failure.
    virtual TFileResult Status(const std::string& path, TFileInfo& info) = 0;

    // Opens the file for reading without waiting on it (a FIFO, a device).
    // reader stays empty when the file is missing.
    virtual TFileResult OpenToRead(const std::string& path,
                                   std::unique_ptr<TFileReader>& reader) = 0;

    // Whether this process may replace the existing file that info describes.
    virtual TFileResult CheckWritable(const std::string& path, const TFileInfo& info) = 0;

    // The names in a folder ("" for the current one); none when it cannot be
    // listed.
    virtual std::vector<std::string> ListFolder(const std::string& directory) = 0;

    // Removes the file if it can; a failure leaves it where it is.
    virtual void Remove(const std::string& path) = 0;

    // Creates a file at path that was not there before; nameTaken says that
    // something was. With like, the new file takes over the owner (where the
    // process may give it) and the permissions of the file like describes. A
    // failure leaves nothing at path.
    virtual TFileResult CreateNew(const std::string& path, const TFileInfo* like,
                                  std::unique_ptr<TFileWriter>& writer, bool& nameTaken) = 0;

    // Puts the file from in the place of to in one step, replacing it.
    virtual TFileResult Rename(const std::string& from, const std::string& to) = 0;

    // Makes the latest renames in the folder durable, where the platform can.
    virtual void SyncFolder(const std::string& directory) = 0;
};

// This platform's file system (store/posix/, store/win32/).
TFileSystem& PlatformFileSystem();

// The line end of a text file that this platform makes: LF, or CRLF on
// Windows, where the profiles of earlier versions and its own editors use it.
// A file that has line ends keeps its own.
std::string_view PlatformLineEnd();

// The file system that profile accessors use unless given one: the
// platform's, or the one a test has put in its place.
TFileSystem& CurrentFileSystem();

// Puts a file system in the place of the current one for as long as it
// lives. For tests that reach the profile only through the game.
class TFileSystemSwap {
public:
    explicit TFileSystemSwap(TFileSystem& replacement);
    ~TFileSystemSwap();
    TFileSystemSwap(const TFileSystemSwap&) = delete;
    TFileSystemSwap& operator=(const TFileSystemSwap&) = delete;

private:
    TFileSystem* FPrevious;
};

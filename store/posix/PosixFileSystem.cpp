// The profile's file system on POSIX systems: descriptors, flock, fsync and
// rename.
#include "store/FileSystem.h"
#include "store/posix/FileDescriptor.h"
#include "store/posix/PosixFailure.h"
#include "store/posix/ProfileLock.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Symbolic links followed before giving up, as the kernel does.
constexpr int MaxLinkHops = 40;

// For refusals by the file itself; FolderFailure is for steps that create or rename a name in the
// folder.
TFileFailure FileFailure(int error) {
    return PosixFailure(error, false);
}

TFileFailure FolderFailure(int error) {
    return PosixFailure(error, true);
}

// An empty directory means the current folder, which opendir and open need spelled as ".".
const char* FolderName(const std::string& directory) {
    return directory.empty() ? "." : directory.c_str();
}

TFileInfo InfoOf(const struct stat& info) {
    TFileInfo file;
    if (S_ISREG(info.st_mode)) {
        file.Kind = TFileInfo::TKind::Regular;
    } else if (S_ISDIR(info.st_mode)) {
        file.Kind = TFileInfo::TKind::Folder;
    } else {
        file.Kind = TFileInfo::TKind::Other;
    }
    file.Size = static_cast<uint64_t>(info.st_size);
    file.Stamp.Kind = TFileStamp::TKind::Present;
    file.Stamp.Device = info.st_dev;
    file.Stamp.Inode = info.st_ino;
    file.Stamp.Size = file.Size;
    // Nanoseconds from seconds and nanoseconds: tv_sec 2 and tv_nsec 5 give 2000000005.
    file.Stamp.ModifiedNs = int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec;
    file.Stamp.ChangedNs = int64_t{info.st_ctim.tv_sec} * 1000000000 + info.st_ctim.tv_nsec;
    file.Owner = info.st_uid;
    file.Group = info.st_gid;
    file.Mode = info.st_mode;
    return file;
}

// The directory part of a path, with its final '/', or "" for a bare name.
std::string DirectoryPrefix(const std::string& path) {
    // "/a/b.ini" gives "/a/", "b.ini" gives ""; ResolveLinks uses it to read a relative link from
    // the link's own folder.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

class TPosixReader : public TFileReader {
public:
    explicit TPosixReader(int fd) : FFd(fd) {}

    TFileResult Status(TFileInfo& info) override {
        struct stat status {};
        if (::fstat(FFd.Get(), &status) != 0) {
            return FileFailure(errno);
        }
        info = InfoOf(status);
        return {};
    }

    // Retries when a signal interrupts the read; success with count 0 is end of file.
    TFileResult Read(char* buffer, std::size_t size, std::size_t& count) override {
        for (;;) {
            const ssize_t got = ::read(FFd.Get(), buffer, size);
            if (got >= 0) {
                count = static_cast<std::size_t>(got);
                return {};
            }
            if (errno != EINTR) {
                return FileFailure(errno);
            }
        }
    }

private:
    FileDescriptor FFd;
};

class TPosixWriter : public TFileWriter {
public:
    explicit TPosixWriter(int fd) : FFd(fd) {}

    // write may take only part of data, so the loop drops what went out and goes on, retrying on
    // EINTR, until all is written or a real error stops it.
    TFileResult Write(std::string_view data) override {
        while (!data.empty()) {
            const ssize_t count = ::write(FFd.Get(), data.data(), data.size());
            if (count < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return FileFailure(errno);
            }
            data.remove_prefix(static_cast<std::size_t>(count));
        }
        return {};
    }

    TFileResult Flush() override {
        // fsync waits until the written data has reached the disk.
        if (::fsync(FFd.Get()) != 0) {
            return FileFailure(errno);
        }
        return {};
    }

    TFileResult Close() override {
        // Release comes first so the destructor never closes the number again, whatever close
        // reports; close can still report a write that was lost.
        if (::close(FFd.Release()) != 0) {
            return FileFailure(errno);
        }
        return {};
    }

private:
    FileDescriptor FFd;
};

class TPosixFileSystem : public TFileSystem {
public:
    bool IsSeparator(char c) const override { return c == '/'; }

    // Follows the chain of symbolic links at path until a name that is no link or does not exist;
    // a missing name is itself the target, so a link to a missing file gives the name it points
    // at.
    TFileResult ResolveLinks(const std::string& path, std::string& target) override {
        std::string current = path;
        for (int hop = 0; hop <= MaxLinkHops; ++hop) {
            struct stat info {};
            if (::lstat(current.c_str(), &info) != 0) {
                if (errno != ENOENT) {
                    return FileFailure(errno);
                }
                target = current;
                return {};
            }
            if (!S_ISLNK(info.st_mode)) {
                target = current;
                return {};
            }
            std::string link(PATH_MAX, '\0');
            const ssize_t length = ::readlink(current.c_str(), link.data(), link.size());
            // A result that fills the whole buffer may be cut short, so it is refused as
            // ENAMETOOLONG, as is a length of 0.
            if (length <= 0 || static_cast<std::size_t>(length) >= link.size()) {
                return FileFailure(length < 0 ? errno : ENAMETOOLONG);
            }
            link.resize(static_cast<std::size_t>(length));
            // An absolute target replaces the path; a relative one is joined to the link's folder:
            // /a/p.ini pointing to ../b/p.ini gives /a/../b/p.ini, with ".." kept as it is.
            current = link.front() == '/' ? link : DirectoryPrefix(current) + link;
        }
        return FileFailure(ELOOP);
    }

    TFileResult LockProfile(const std::string& directory, const std::string& target,
                            std::unique_ptr<TFileLock>& lock) override {
        auto profileLock = std::make_unique<TProfileLock>();
        bool creating = false;
        // creating says the failing step was making the lock file, so PosixFailure charges a
        // permission error to the folder rather than the file.
        if (const int error = profileLock->Take(directory, target, creating)) {
            return PosixFailure(error, creating);
        }
        lock = std::move(profileLock);
        return {};
    }

    // A missing path is no failure: info is reset and its stamp marked Missing. stat follows
    // links, so a link is described by what it points at.
    TFileResult Status(const std::string& path, TFileInfo& info) override {
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0) {
            if (errno != ENOENT) {
                return FileFailure(errno);
            }
            info = TFileInfo{};
            info.Stamp.Kind = TFileStamp::TKind::Missing;
            return {};
        }
        info = InfoOf(status);
        return {};
    }

    TFileResult OpenToRead(const std::string& path, std::unique_ptr<TFileReader>& reader) override {
        // O_NONBLOCK keeps open from hanging on a FIFO, O_NOCTTY keeps a terminal from becoming
        // the controlling one; a missing file gives success with a null reader.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ENOENT) {
                reader.reset();
                return {};
            }
            return FileFailure(errno);
        }
        reader = std::make_unique<TPosixReader>(fd);
        return {};
    }

    TFileResult CheckWritable(const std::string& path, const TFileInfo& info) override {
        // A file without any write permission bit is read-only even for
        // root, as the read-only attribute is on Windows.
        if ((info.Mode & 0222) == 0) {
            return TFileFailure{TWriteFailure::FileReadOnly, {}};
        }
        // AT_EACCESS checks for the effective user, the one open checks; permission errors become
        // FileReadOnly, other errors keep PosixFailure's code.
        if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
            const int error = errno;
            TFileFailure failure = FileFailure(error);
            if (error == EACCES || error == EPERM) {
                failure.Code = TWriteFailure::FileReadOnly;
            }
            return failure;
        }
        return {};
    }

    // A folder that cannot be opened gives an empty list, not a failure; names come in readdir's
    // order, without "." and "..".
    std::vector<std::string> ListFolder(const std::string& directory) override {
        std::vector<std::string> names;
        DIR* dir = ::opendir(FolderName(directory));
        if (dir == nullptr) {
            return names;
        }
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") {
                names.emplace_back(name);
            }
        }
        ::closedir(dir);
        return names;
    }

    void Remove(const std::string& path) override { ::unlink(path.c_str()); }

    TFileResult CreateNew(const std::string& path, const TFileInfo* like,
                          std::unique_ptr<TFileWriter>& writer, bool& nameTaken) override {
        // O_EXCL refuses a name that already exists, which nameTaken reports; the umask narrows
        // mode 0666.
        FileDescriptor fd(
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666));
        if (!fd.Valid()) {
            const int error = errno;
            nameTaken = error == EEXIST;
            return FolderFailure(error);
        }
        nameTaken = false;
        // With like, the new file takes the owner, group and permission bits of the file it
        // replaces.
        if (like != nullptr) {
            struct stat mine {};
            if (::fstat(fd.Get(), &mine) == 0 &&
                (mine.st_uid != like->Owner || mine.st_gid != like->Group)) {
                // Only root can give the file back to its owner; anyone else
                // keeps owning the replacement, as a copy would.
                if (::fchown(fd.Get(), like->Owner, like->Group) != 0) {
                }
            }
            // The mask 07777 keeps setuid, setgid and sticky bits too; if the bits cannot be set,
            // the new file is closed and removed so no stray file stays behind.
            if (::fchmod(fd.Get(), like->Mode & 07777) != 0) {
                const int error = errno;
                fd.Reset();
                ::unlink(path.c_str());
                return FileFailure(error);
            }
        }
        // The writer takes over the descriptor and closes it.
        writer = std::make_unique<TPosixWriter>(fd.Release());
        return {};
    }

    TFileResult Rename(const std::string& from, const std::string& to) override {
        // rename replaces to in a single step; its failures are charged to the folder, where the
        // names change.
        if (::rename(from.c_str(), to.c_str()) != 0) {
            return FolderFailure(errno);
        }
        return {};
    }

    // A failure to open or sync the folder is ignored.
    void SyncFolder(const std::string& directory) override {
        FileDescriptor dir(::open(FolderName(directory), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.Valid()) {
            ::fsync(dir.Get());
        }
    }
};

} // namespace

TFileSystem& PlatformFileSystem() {
    // A single file system object for the whole program, made on first use.
    static TPosixFileSystem fileSystem;
    return fileSystem;
}

std::string_view PlatformLineEnd() {
    return "\n";
}

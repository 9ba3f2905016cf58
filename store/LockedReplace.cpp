#include "store/LockedReplace.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <string_view>
#include <utility>

namespace {

// The program's own profile holds about a kilobyte, and no value is read
// longer than 2047 bytes. A file a thousand times larger is not a profile
// this program wrote (a wrong path, a log, a disk image): it is neither read
// into memory nor rewritten on every write. The limit still leaves room for
// any hand-edited file of comments and foreign keys.
constexpr uint64_t MaxProfileSize = uint64_t{1} << 20;

using TResult = TFileContent::TResult;
using TKind = TFileInfo::TKind;

TFileFailure Refusal(TWriteFailure code) {
    return {code, {}};
}

// Why the file is not one to read and rewrite whole, if it is not.
TFileResult RefusedKind(const TFileInfo& info) {
    if (info.Kind == TKind::Folder) {
        return Refusal(TWriteFailure::IsAFolder);
    }
    if (info.Kind != TKind::Regular) {
        return Refusal(TWriteFailure::NotARegularFile);
    }
    if (info.Size > MaxProfileSize) {
        return Refusal(TWriteFailure::TooLargeToRewrite);
    }
    return {};
}

// Reads the whole profile. Anything but a regular file of sane size is
// refused without being opened for long: a FIFO or a device must never block
// or flood the program. A refusal says why in `why`.
TResult Load(TFileSystem& fs, const std::string& path, std::string& content, TFileInfo& info,
             TFileFailure& why) {
    content.clear();
    auto refuse = [&why](TFileFailure failure) {
        why = std::move(failure);
        return TResult::Refused;
    };
    if (TFileResult failure = fs.Status(path, info)) {
        return refuse(std::move(*failure));
    }
    if (info.Kind == TKind::Missing) {
        return TResult::Missing;
    }
    if (TFileResult refused = RefusedKind(info)) {
        return refuse(std::move(*refused));
    }
    std::unique_ptr<TFileReader> reader;
    if (TFileResult failure = fs.OpenToRead(path, reader)) {
        return refuse(std::move(*failure));
    }
    if (!reader) {
        return TResult::Missing;
    }
    // The name may have been replaced since it was looked at.
    if (TFileResult failure = reader->Status(info)) {
        return refuse(std::move(*failure));
    }
    if (TFileResult refused = RefusedKind(info)) {
        return refuse(std::move(*refused));
    }
    char buffer[16384];
    for (;;) {
        std::size_t count = 0;
        if (TFileResult failure = reader->Read(buffer, sizeof buffer, count)) {
            return refuse(std::move(*failure));
        }
        if (count == 0) {
            break;
        }
        content.append(buffer, count);
        if (content.size() > MaxProfileSize) { // it grew while being read
            return refuse(Refusal(TWriteFailure::TooLargeToRewrite));
        }
    }
    return TResult::Loaded;
}

// The folder part of a path, with its final separator, or "" for a bare name.
std::string DirectoryPrefix(const TFileSystem& fs, const std::string& path) {
    for (std::size_t end = path.size(); end > 0; --end) {
        if (fs.IsSeparator(path[end - 1])) {
            return path.substr(0, end);
        }
    }
    return {};
}

std::string RandomSuffix() {
    static constexpr std::string_view letters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::string suffix(6, ' ');
    for (char& c : suffix) {
        c = letters[pick(source)];
    }
    return suffix;
}

bool IsTemporaryName(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) {
        return false;
    }
    for (const char c : name.substr(prefix.size())) {
        const bool alnum =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!alnum) {
            return false;
        }
    }
    return true;
}

// A writer killed between creating its temporary file and the rename leaves
// the file behind. Every writer holds the lock while its temporary exists, so
// under the lock any such file is stale.
void RemoveStaleTemporaries(TFileSystem& fs, const std::string& directory,
                            const std::string& prefix) {
    for (const std::string& name : fs.ListFolder(directory)) {
        if (IsTemporaryName(name, prefix)) {
            fs.Remove(directory + name);
        }
    }
}

// Removes the temporary file unless it has taken the profile's place. It must
// outlive the file's writer: some systems remove no file that is open.
class TTemporaryFile {
public:
    explicit TTemporaryFile(TFileSystem& fs) : FFileSystem(fs) {}
    ~TTemporaryFile() {
        if (!FPath.empty()) {
            FFileSystem.Remove(FPath);
        }
    }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    void Set(std::string path) { FPath = std::move(path); }
    void Keep() { FPath.clear(); }

private:
    TFileSystem& FFileSystem;
    std::string FPath;
};

// Writes the new content beside the profile and renames it over the
// profile, so that a crash at any moment leaves the old file or the new one.
TFileResult ReplaceFile(TFileSystem& fs, const std::string& target,
                        const std::string& temporaryPrefix, std::string_view content,
                        const TFileInfo* old) {
    TTemporaryFile temporary(fs);
    std::unique_ptr<TFileWriter> writer;
    std::string path;
    TFileResult failure;
    for (int attempt = 0; attempt < 100 && !writer; ++attempt) {
        path = temporaryPrefix + RandomSuffix();
        bool nameTaken = false;
        failure = fs.CreateNew(path, old, writer, nameTaken);
        if (failure && !nameTaken) {
            return failure;
        }
    }
    if (!writer) {
        return failure; // a hundred names taken: the last one's failure
    }
    temporary.Set(path);
    if (TFileResult written = writer->Write(content)) {
        return written;
    }
    if (TFileResult flushed = writer->Flush()) {
        return flushed;
    }
    if (TFileResult closed = writer->Close()) {
        return closed;
    }
    writer.reset();
    if (TFileResult renamed = fs.Rename(path, target)) {
        return renamed;
    }
    temporary.Keep();
    // Makes the rename itself durable. The new file is in place already, so
    // a failure here (some file systems cannot sync a folder) is no failure
    // of the write.
    fs.SyncFolder(DirectoryPrefix(fs, target));
    return {};
}

} // namespace

TFileContent ReadWholeFile(TFileSystem& fileSystem, const std::string& path) {
    TFileContent file;
    TFileInfo info;
    file.Result = Load(fileSystem, path, file.Text, info, file.Why);
    switch (file.Result) {
    case TResult::Loaded:
        file.Stamp = info.Stamp;
        break;
    case TResult::Missing:
        file.Stamp = TFileStamp{TFileStamp::TKind::Missing};
        break;
    case TResult::Refused:
        file.Text.clear();
        break;
    }
    return file;
}

TFileStamp StampOfFile(TFileSystem& fileSystem, const std::string& path) {
    TFileInfo info;
    if (fileSystem.Status(path, info)) {
        return {};
    }
    return info.Kind == TKind::Missing ? TFileStamp{TFileStamp::TKind::Missing} : info.Stamp;
}

TFileResult ReplaceLocked(TFileSystem& fileSystem, const std::string& path,
                          const std::function<std::string(const std::string& text)>& change,
                          const std::function<std::string()>& startingText) {
    std::string target;
    if (TFileResult failure = fileSystem.ResolveLinks(path, target)) {
        return failure;
    }
    if (target.empty() || fileSystem.IsSeparator(target.back())) {
        return Refusal(TWriteFailure::IsAFolder);
    }
    const std::string directory = DirectoryPrefix(fileSystem, target);
    const std::string name = target.substr(directory.size());

    std::unique_ptr<TFileLock> lock;
    if (TFileResult failure = fileSystem.LockProfile(directory, target, lock)) {
        return failure;
    }
    const std::string temporaryPrefix = "." + name + ".";
    RemoveStaleTemporaries(fileSystem, directory, temporaryPrefix);

    std::string content;
    TFileInfo info;
    TFileFailure why;
    const TResult loaded = Load(fileSystem, target, content, info, why);
    if (loaded == TResult::Refused) {
        return why;
    }
    if (loaded == TResult::Loaded) {
        if (TFileResult failure = fileSystem.CheckWritable(target, info)) {
            return failure;
        }
    } else if (startingText) {
        content = startingText();
    }
    const std::string changed = change(content);
    if (loaded == TResult::Loaded && changed == content) {
        return {};
    }
    if (changed.size() > MaxProfileSize) {
        return Refusal(TWriteFailure::WouldGrowTooLarge);
    }
    return ReplaceFile(fileSystem, target, directory + temporaryPrefix, changed,
                       loaded == TResult::Loaded ? &info : nullptr);
}

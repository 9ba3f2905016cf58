// The accessor: a profile's text in memory, and the profile on disk read and
// written through it.
#include "store/IniFile.h"

#include "store/IniFormat.h"
#include "store/LockedReplace.h"
#include "store/ProfilePlace.h"

#include <utility>

EIniFileException::EIniFileException(const std::string& fileName, TWriteFailure failure,
                                     std::string detail)
    : std::runtime_error("Unable to write to " + fileName), FFileName(fileName), FFailure(failure),
      FDetail(std::move(detail)) {}

TMemIniFile::TMemIniFile(std::string fileName, std::string text)
    : TCustomIniFile(std::move(fileName)), FText(std::move(text)) {}

void TMemIniFile::SetText(std::string text) {
    // The reader is built lazily from FText; dropping it makes the next read parse the new text.
    FReader.reset();
    FText = std::move(text);
}

std::string TMemIniFile::ReadText(const std::string& section, const std::string& key,
                                  const std::string& defaultValue) {
    // Several reads of the same text parse it only once.
    if (!FReader) {
        FReader.emplace(FText);
    }
    std::optional<std::string> value = FReader->FindValue(section, key);
    if (!value) {
        return defaultValue;
    }
    // A found value is cut to MaxTextLength; a default is returned as given.
    return IniFormat::CutText(std::move(*value), IniFormat::MaxTextLength);
}

void TMemIniFile::WriteText(const std::string& section, const std::string& key,
                            const std::string& value) {
    // The check comes before any change, so a refused write leaves FText as it was.
    if (const std::optional<TWriteFailure> problem = IniFormat::WriteProblem(section, key, value)) {
        throw EIniFileException(FileName(), *problem);
    }
    // SetText also drops the reader, so later reads see this value.
    SetText(IniFormat::SetValue(FText, section, key, value, PlatformLineEnd()));
}

TIniFile::TIniFile(std::string fileName, TFileSystem& fileSystem)
    : TCustomIniFile(std::move(fileName)), FFileSystem(fileSystem) {}

// Every write is on the disk before it returns, so the flush at release has
// nothing left to do.
TIniFile::~TIniFile() = default;

namespace {

// The text of the profile that a missing profile at path starts from; empty
// when there is none or it cannot be read whole.
TFileContent StartingContent(TFileSystem& fileSystem, const std::string& path) {
    const std::string start = StartingProfilePath(path);
    if (start.empty()) {
        return {};
    }
    TFileContent content = ReadWholeFile(fileSystem, start);
    if (content.Result != TFileContent::TResult::Loaded) {
        return {};
    }
    return content;
}

} // namespace

bool TIniFile::ReadSnapshot(TMemIniFile& snapshot, TFileStamp* stamp) {
    TFileContent file = ReadWholeFile(FFileSystem, FileName());
    if (file.Result == TFileContent::TResult::Missing) {
        // A missing profile reads as the starting profile, text and stamp, so Stamp agrees with
        // what was read.
        if (TFileContent start = StartingContent(FFileSystem, FileName());
            start.Result == TFileContent::TResult::Loaded) {
            file.Text = std::move(start.Text);
            file.Stamp = start.Stamp;
        }
    }
    snapshot.SetText(std::move(file.Text));
    if (stamp != nullptr) {
        *stamp = file.Stamp;
    }
    // A missing file still counts as read, giving the starting text or empty text.
    return file.Result != TFileContent::TResult::Refused;
}

TFileStamp TIniFile::Stamp() {
    const TFileStamp stamp = StampOfFile(FFileSystem, FileName());
    // Mirrors ReadSnapshot's fallback to the starting profile.
    if (stamp.Kind == TFileStamp::TKind::Missing) {
        if (const std::string start = StartingProfilePath(FileName()); !start.empty()) {
            if (const TFileStamp started = StampOfFile(FFileSystem, start);
                started.Kind == TFileStamp::TKind::Present) {
                return started;
            }
        }
    }
    return stamp;
}

std::string TIniFile::ReadText(const std::string& section, const std::string& key,
                               const std::string& defaultValue) {
    // Each call reads the whole file anew; four keys read this way mean four readings, which a
    // snapshot avoids.
    TMemIniFile snapshot(FileName(), {});
    ReadSnapshot(snapshot);
    return snapshot.ReadText(section, key, defaultValue);
}

void TIniFile::WriteText(const std::string& section, const std::string& key,
                         const std::string& value) {
    // A single write is a batch of one, so it takes the same locked replace.
    WriteBatch([&](TCustomIniFile& profile) { profile.WriteText(section, key, value); });
}

void TIniFile::WriteBatch(const std::function<void(TCustomIniFile& profile)>& batch) {
    PrepareProfileFolder(FileName());
    const TFileResult failure = ReplaceLocked(
        FFileSystem, FileName(),
        [&](const std::string& text) {
            // The batch edits a copy of the text the file holds under the lock, so saves made
            // meanwhile by another process are kept; the result is what is written.
            TMemIniFile profile(FileName(), text);
            batch(profile);
            return profile.Text();
        },
        [&] { return StartingContent(FFileSystem, FileName()).Text; });
    if (failure) {
        // The failure's code and the system's words travel with the exception.
        throw EIniFileException(FileName(), failure->Code, failure->Detail);
    }
}

// A file system for tests that fails at a chosen step of the profile's
// one-step replace, as a full disk or a dying disk would, and otherwise does
// what the real one does. Failure handling can so be checked as root too
// (where permission bits stop nothing), and without a broken disk.
#pragma once

#include "store/FileSystem.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

class TFailingFileSystem : public TFileSystem {
public:
    enum class TStep {
        Read,     // reading the current profile
        OpenTemp, // creating the temporary file
        Write,    // writing it (half of it reaches the disk first)
        Sync,     // flushing it to the disk
        Rename,   // putting it in the profile's place
    };

    explicit TFailingFileSystem(TFileSystem& real = PlatformFileSystem()) : FReal(real) {}

    // Every later operation of that step fails, until this is called again
    // with no step.
    void FailAt(std::optional<TStep> step) { FStep = step; }

    bool IsSeparator(char c) const override { return FReal.IsSeparator(c); }
    TFileResult ResolveLinks(const std::string& path, std::string& target) override {
        return FReal.ResolveLinks(path, target);
    }
    TFileResult LockProfile(const std::string& directory, const std::string& target,
                            std::unique_ptr<TFileLock>& lock) override {
        return FReal.LockProfile(directory, target, lock);
    }
    TFileResult Status(const std::string& path, TFileInfo& info) override {
        return FReal.Status(path, info);
    }
    TFileResult OpenToRead(const std::string& path, std::unique_ptr<TFileReader>& reader) override {
        TFileResult result = FReal.OpenToRead(path, reader);
        if (reader) {
            reader = std::make_unique<TReader>(*this, std::move(reader));
        }
        return result;
    }
    TFileResult CheckWritable(const std::string& path, const TFileInfo& info) override {
        return FReal.CheckWritable(path, info);
    }
    std::vector<std::string> ListFolder(const std::string& directory) override {
        return FReal.ListFolder(directory);
    }
    void Remove(const std::string& path) override { FReal.Remove(path); }
    TFileResult CreateNew(const std::string& path, const TFileInfo* like,
                          std::unique_ptr<TFileWriter>& writer, bool& nameTaken) override {
        if (Failing(TStep::OpenTemp)) {
            nameTaken = false;
            return TFileFailure{TWriteFailure::FolderNotWritable, "Permission denied"};
        }
        TFileResult result = FReal.CreateNew(path, like, writer, nameTaken);
        if (writer) {
            writer = std::make_unique<TWriter>(*this, std::move(writer));
        }
        return result;
    }
    TFileResult Rename(const std::string& from, const std::string& to) override {
        if (Failing(TStep::Rename)) {
            return InputOutputError();
        }
        return FReal.Rename(from, to);
    }
    void SyncFolder(const std::string& directory) override { FReal.SyncFolder(directory); }

private:
    static TFileFailure InputOutputError() { return {TWriteFailure::System, "Input/output error"}; }

    bool Failing(TStep step) const { return FStep == step; }

    class TReader : public TFileReader {
    public:
        TReader(TFailingFileSystem& owner, std::unique_ptr<TFileReader> real)
            : FOwner(owner), FReal(std::move(real)) {}
        TFileResult Status(TFileInfo& info) override { return FReal->Status(info); }
        TFileResult Read(char* buffer, std::size_t size, std::size_t& count) override {
            if (FOwner.Failing(TStep::Read)) {
                return InputOutputError();
            }
            return FReal->Read(buffer, size, count);
        }

    private:
        TFailingFileSystem& FOwner;
        std::unique_ptr<TFileReader> FReal;
    };

    class TWriter : public TFileWriter {
    public:
        TWriter(TFailingFileSystem& owner, std::unique_ptr<TFileWriter> real)
            : FOwner(owner), FReal(std::move(real)) {}
        TFileResult Write(std::string_view data) override {
            if (FOwner.Failing(TStep::Write)) {
                // A disk that fills up half-way.
                if (TFileResult failure = FReal->Write(data.substr(0, data.size() / 2))) {
                    return failure;
                }
                return TFileFailure{TWriteFailure::DiskFull, "No space left on device"};
            }
            return FReal->Write(data);
        }
        TFileResult Flush() override {
            if (FOwner.Failing(TStep::Sync)) {
                return InputOutputError();
            }
            return FReal->Flush();
        }
        TFileResult Close() override { return FReal->Close(); }

    private:
        TFailingFileSystem& FOwner;
        std::unique_ptr<TFileWriter> FReal;
    };

    TFileSystem& FReal;
    std::optional<TStep> FStep;
};

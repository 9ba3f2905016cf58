// The profile on disk where Windows differs: the lock file held with
// LockFileEx, other programs' open handles, the read-only and hidden
// attributes, the system's own words for a failure, wide paths, and two
// copies of the game saving at once.
#include "store/HighScoreTable.h"
#include "store/IniFile.h"
#include "store/SystemFolders.h"
#include "tests/store/ProfileFixture.h"
#include "tests/store/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using storetest::ListDirectory;
using storetest::ProfileTest;
using storetest::SavedProfileFolder;
using storetest::TProgram;
using storetest::WideText;
using storetest::WindowsProfile;
using testfiles::ReadFile;
using testfiles::TempDirectory;
using testfiles::WriteFile;

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// High-score saves as the game makes them, from a process of its own:
// score_writer FILE NAME FIRST COUNT STEP.
std::string ScoreWriter() {
    return ProgramDirectory() + "score_writer.exe";
}

// A handle another program holds, closed when it goes.
class THeld {
public:
    THeld(const std::string& path, DWORD access, DWORD share, DWORD disposition = OPEN_EXISTING)
        : FHandle(::CreateFileW(WideText(path).c_str(), access, share, nullptr, disposition,
                                FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~THeld() { Close(); }
    THeld(const THeld&) = delete;
    THeld& operator=(const THeld&) = delete;

    bool Valid() const { return FHandle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return FHandle; }
    void Close() {
        if (Valid()) {
            ::CloseHandle(FHandle);
            FHandle = INVALID_HANDLE_VALUE;
        }
    }

private:
    HANDLE FHandle;
};

DWORD AttributesOf(const std::string& path) {
    return ::GetFileAttributesW(WideText(path).c_str());
}

void SetAttributes(const std::string& path, DWORD attributes) {
    ASSERT_TRUE(::SetFileAttributesW(WideText(path).c_str(), attributes)) << path;
}

// A save waits for whoever holds the lock file beside the profile, another
// copy of the game in the middle of its own save.
TEST_F(ProfileTest, ASaveWaitsForTheLockFile) {
    WriteFile(Path, "[HighScores]\r\n");
    THeld lock(Path + ".lock", GENERIC_READ | GENERIC_WRITE, ShareAll, OPEN_ALWAYS);
    ASSERT_TRUE(lock.Valid());
    OVERLAPPED whole{};
    ASSERT_TRUE(::LockFileEx(lock.Get(), LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole));
    TProgram writer({ScoreWriter(), Path, "Ann", "5000", "1", "1"});
    // However slowly the writer starts, it must not get past the lock.
    ::Sleep(1000);
    EXPECT_EQ(ReadFile(Path), "[HighScores]\r\n");
    lock.Close();
    EXPECT_EQ(writer.Finish(), 0);
    THighScoreTable table;
    TIniFile ini(Path);
    table.LoadHighScores(ini);
    EXPECT_EQ(table.HiName[1], "Ann0");
    EXPECT_EQ(table.HiScore[1], 5000u);
    EXPECT_EQ(ListDirectory(Dir.Path()), SavedProfileFolder()) << "the lock file stays";
}

// Two copies of the game saving high scores into one profile at the same
// time: each save takes the table as the file holds it under the lock, so
// the file ends with the ten best of all their entries.
TEST_F(ProfileTest, TwoCopiesSavingAtOnceKeepEachOthersScores) {
    const std::string kept = "; my profile\r\n[Settings]\r\nSpeed=3\r\n";
    WriteFile(Path, kept);
    constexpr int SavesPerCopy = 40;
    const std::string count = std::to_string(SavesPerCopy);
    {
        // A saves the odd scores 2001, 2003, ...; B the even ones 2002, 2004, ...
        TProgram a({ScoreWriter(), Path, "A", "2001", count, "2"});
        TProgram b({ScoreWriter(), Path, "B", "2002", count, "2"});
        EXPECT_EQ(a.Finish(), 0);
        EXPECT_EQ(b.Finish(), 0);
    }
    THighScoreTable table;
    TIniFile ini(Path);
    table.LoadHighScores(ini);
    for (int place = 1; place <= HighScorePlaces; ++place) {
        const int rank = place - 1; // 0 is the highest score of all
        const int copy = rank % 2 == 0 ? 1 : 0;
        const int save = SavesPerCopy - 1 - rank / 2;
        std::string name = copy == 0 ? "A" : "B";
        name += std::to_string(save); // not "A" + ...: GCC 12 -O3 warns (-Wrestrict)
        EXPECT_EQ(table.HiName[place], name) << place;
        EXPECT_EQ(table.HiScore[place], static_cast<uint32_t>(2001 + copy + 2 * save)) << place;
    }
    EXPECT_EQ(ReadFile(Path).rfind(kept, 0), 0u) << "the other lines stay";
    EXPECT_EQ(ListDirectory(Dir.Path()), SavedProfileFolder());
}

TEST_F(ProfileTest, TheReadOnlyAttributeMakesTheFileReadOnly) {
    WriteFile(Path, WindowsProfile);
    SetAttributes(Path, FILE_ATTRIBUTE_READONLY);
    TIniFile ini(Path);
    ExpectWriteFails([&] { ini.WriteNumber("Settings", "Speed", 4); }, "the file is read-only");
    EXPECT_EQ(ini.ReadNumber("Settings", "Speed", 10), 3);
    EXPECT_EQ(ReadFile(Path), WindowsProfile);
    EXPECT_TRUE(AttributesOf(Path) & FILE_ATTRIBUTE_READONLY);
    SetAttributes(Path, FILE_ATTRIBUTE_NORMAL);
    ini.WriteNumber("Settings", "Speed", 4);
    EXPECT_EQ(ini.ReadNumber("Settings", "Speed", 10), 4);
}

// Another program that holds the profile open so that it cannot be replaced:
// the save fails and says so, the file stays, and once the program lets go
// the save goes through. Even a program that shares everything, as another
// copy of the game reading the profile does, stops a replacement while it
// holds the file (Windows before its POSIX renames, and Wine); a copy of the
// game lets go within milliseconds, which the save waits out.
TEST_F(ProfileTest, AFileHeldByAnotherProgramIsInUse) {
    const struct {
        const char* what;
        DWORD access, share;
        bool readable;
    } cases[] = {
        {"open without sharing", GENERIC_READ | GENERIC_WRITE, 0, false},
        {"open for reading, sharing only reading", GENERIC_READ, FILE_SHARE_READ, true},
        {"open for writing, sharing all but deleting", GENERIC_WRITE,
         FILE_SHARE_READ | FILE_SHARE_WRITE, true},
        {"open for reading, sharing everything", GENERIC_READ, ShareAll, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(Path, WindowsProfile);
        THeld other(Path, c.access, c.share);
        ASSERT_TRUE(other.Valid());
        TIniFile ini(Path);
        EXPECT_EQ(ini.ReadNumber("Settings", "Speed", 10), c.readable ? 3 : 10);
        if (c.share == ShareAll) {
            // A system whose renames replace open files saves at once.
            try {
                ini.WriteNumber("Settings", "Speed", 5);
                EXPECT_EQ(ini.ReadNumber("Settings", "Speed", 10), 5);
                continue;
            } catch (const EIniFileException& e) {
                EXPECT_EQ(e.Failure(), TWriteFailure::InUse) << EnglishFailureText(e);
            }
        } else {
            ExpectWriteFails([&] { ini.WriteNumber("Settings", "Speed", 4); },
                             "the file is in use by another program");
        }
        other.Close();
        EXPECT_EQ(ReadFile(Path), WindowsProfile);
        ini.WriteNumber("Settings", "Speed", 4);
        EXPECT_EQ(ini.ReadNumber("Settings", "Speed", 10), 4);
        EXPECT_EQ(ListDirectory(Dir.Path()), SavedProfileFolder()) << "no temporary is left";
    }
}

// A lock file made read-only, or left by a player who may not write it, is
// still a lock: reading it is enough to take one.
TEST_F(ProfileTest, AReadOnlyLockFileStillLocks) {
    WriteFile(Path + ".lock", "");
    SetAttributes(Path + ".lock", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
    TIniFile(Path).WriteNumber("Settings", "Speed", 4);
    EXPECT_EQ(TIniFile(Path).ReadNumber("Settings", "Speed", 10), 4);
    SetAttributes(Path + ".lock", FILE_ATTRIBUTE_NORMAL);
}

// The replacement is the profile as the player left it: hidden stays hidden;
// the lock file beside it is hidden from the start.
TEST_F(ProfileTest, AReplacementKeepsTheHiddenAttribute) {
    WriteFile(Path, WindowsProfile);
    SetAttributes(Path, FILE_ATTRIBUTE_HIDDEN);
    TIniFile(Path).WriteNumber("Settings", "Speed", 4);
    EXPECT_EQ(TIniFile(Path).ReadNumber("Settings", "Speed", 10), 4);
    EXPECT_TRUE(AttributesOf(Path) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_TRUE(AttributesOf(Path + ".lock") & FILE_ATTRIBUTE_HIDDEN);
}

// Folders named in any language, and either separator: every path reaches
// Windows through the W functions.
TEST_F(ProfileTest, ReachesFoldersNamedInAnyLanguage) {
    const std::string folder = Dir.Path() + "\\Zo\xC3\xAB \xC3\x9Cmsel \xE6\x97\xA5\xE6\x9C\xAC";
    ASSERT_TRUE(::CreateDirectoryW(WideText(folder).c_str(), nullptr));
    for (const std::string& path : {folder + "\\Brindlex.ini", folder + "/Brindlex.ini"}) {
        SCOPED_TRACE(path);
        TIniFile ini(path);
        ini.WriteText("HighScores", "Name1", "Zo\xC3\xAB");
        EXPECT_EQ(TIniFile(path).ReadText("HighScores", "Name1", "Nobody"), "Zo\xC3\xAB");
    }
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(WideText(folder + "\\Brindlex.ini").c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE) << "the profile is in the folder of that name";
    ::FindClose(search);
    // A failure names the path as it was given.
    const std::string missing = folder + "\\missing\\Brindlex.ini";
    try {
        TIniFile(missing).WriteNumber("Settings", "Speed", 4);
        ADD_FAILURE() << "written";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(EnglishFailureText(e),
                  "Unable to write to " + missing + ": the folder does not exist");
    }
}

// A failure the store has no words of its own for is told in the system's.
TEST_F(ProfileTest, AnyOtherFailureIsToldInTheSystemsWords) {
    Path = Dir.Path() + "\\a<b>.ini"; // no file may be named so
    try {
        TIniFile(Path).WriteNumber("Settings", "Speed", 4);
        ADD_FAILURE() << "written";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.Failure(), TWriteFailure::System);
        EXPECT_FALSE(e.Detail().empty());
        EXPECT_NE(e.Detail().back(), '.') << "the message box adds the full stop";
        EXPECT_EQ(e.Detail().find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(EnglishFailureText(e).rfind(Message() + ": ", 0), 0u);
    }
}

} // namespace

// The profile on disk, on every platform: what a read finds, and that no
// write loses or corrupts anything, whatever fails.
#include "store/IniFile.h"
#include "tests/FailingFileSystem.h"
#include "tests/store/ProfileFixture.h"
#include "tests/store/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using storetest::ListDirectory;
using storetest::NewFileText;
using storetest::ProfileTest;
using storetest::SavedProfileFolder;
using storetest::WindowsProfile;
using testfiles::ReadFile;
using testfiles::TempDirectory;
using testfiles::WriteFile;

using Step = TFailingFileSystem::TStep;

TEST_F(ProfileTest, ANewFileHoldsJustTheKeysWritten) {
    TIniFile ini(Path);
    // Reads of a file that does not exist return the default they are given.
    EXPECT_EQ(ini.ReadNumber("Settings", "Speed", 10), 10);
    EXPECT_EQ(ini.ReadText("HighScores", "Name1", "Nobody"), "Nobody");
    EXPECT_TRUE(ini.ReadFlag("Settings", "Show_Next", true));
    EXPECT_FALSE(std::filesystem::exists(Path)) << "reading creates nothing";

    // The first write creates the file, which then holds only the keys written, in the order they
    // were written.
    ini.WriteNumber("Settings", "Starting_Height", 0);
    ini.WriteNumber("Settings", "Level_Change", 35);
    ini.WriteNumber("Settings", "Speed", 10);
    ini.WriteFlag("Settings", "Show_Next", true);
    EXPECT_EQ(ReadFile(Path), NewFileText("[Settings]\n"
                                          "Starting_Height=0\n"
                                          "Level_Change=35\n"
                                          "Speed=10\n"
                                          "Show_Next=1\n"));
}

TEST_F(ProfileTest, ReadsAWindowsFileAndKeepsEveryOtherByte) {
    WriteFile(Path, WindowsProfile);
    TIniFile ini(Path);
    EXPECT_EQ(ini.ReadNumber("Settings", "Speed", 10), 3);
    // The value is quoted in the file, and the read drops the quotes but keeps the spaces inside
    // them.
    EXPECT_EQ(ini.ReadText("HighScores", "Name1", "Nobody"), "  Ann  ");
    EXPECT_EQ(ini.ReadNumber("HighScores", "Score1", 1000), 5000);

    // Two writes to one key leave one line with the later value. The expected text shows that the
    // line keeps its lower-case key and its spaces around '=', and that the header "[SETTINGS]"
    // matches "Settings".
    ini.WriteNumber("Settings", "Speed", 7);
    ini.WriteNumber("Settings", "Speed", 8);
    ini.WriteFlag("Settings", "Show_Next", false);
    // Keys new to a section go at its end, before its blank line. The comment, the unknown key
    // Colour and the CRLF line ends stay as they were.
    ini.WriteText("HighScores", "Name2", "Bo");
    EXPECT_EQ(ReadFile(Path), "; Brindlex profile\r\n"
                              "[SETTINGS]\r\n"
                              "speed = 8\r\n"
                              "Colour=blue\r\n"
                              "Show_Next=0\r\n"
                              "\r\n"
                              "[HighScores]\r\n"
                              "Name1=\"  Ann  \"\r\n"
                              "Score1=5000\r\n"
                              "Name2=Bo\r\n");
    // The folder holds nothing beyond what SavedProfileFolder lists, so no temporary or stray file
    // is left.
    EXPECT_EQ(ListDirectory(Dir.Path()), SavedProfileFolder());
}

TEST_F(ProfileTest, TextComesBackAsWritten) {
    TIniFile ini(Path);
    // Quotes, outer spaces and a semicolon could be taken for quoting or for a comment, and each
    // must still come back unchanged.
    const std::string values[] = {"", "Ann", " Ann ", "\"Ann\"", "'", "a ; b", "\xC9t\xE9"};
    for (const std::string& value : values) {
        ini.WriteText("HighScores", "Name3", value);
        EXPECT_EQ(ini.ReadText("HighScores", "Name3", "Nobody"), value) << value;
    }
    // No conversion of any kind: the 8-bit bytes are in the file as they came.
    EXPECT_EQ(ReadFile(Path), NewFileText("[HighScores]\nName3=\xC9t\xE9\n"));

    // A 3000-byte value reads back cut to 2047 bytes.
    ini.WriteText("HighScores", "Name1", std::string(3000, 'n'));
    EXPECT_EQ(ini.ReadText("HighScores", "Name1", "Nobody"), std::string(2047, 'n'));
}

TEST_F(ProfileTest, RefusesValuesThatWouldBreakTheFile) {
    WriteFile(Path, WindowsProfile);
    TIniFile ini(Path);
    const struct {
        std::string section, key, value;
    } cases[] = {
        {"HighScores", "Name1", "Ann\n[Settings]"},
        {"HighScores", "Name1", "Ann\r"},
        {"HighScores", "Name1", std::string("Ann\0", 4)},
        {"High\nScores", "Name1", "Ann"},
        {"HighScores", "Name=1", "Ann"},
    };
    for (const auto& c : cases) {
        try {
            ini.WriteText(c.section, c.key, c.value);
            ADD_FAILURE() << "written: " << c.key << "=" << c.value;
        } catch (const EIniFileException& e) {
            const std::string message = EnglishFailureText(e);
            // Each refusal throws. The message starts with the fixture's Message() and ": " and
            // has no closing period, and after all five cases the file is still WindowsProfile.
            EXPECT_EQ(message.rfind(Message() + ": ", 0), 0u) << message;
            EXPECT_NE(message.back(), '.') << message;
        }
    }
    EXPECT_EQ(ReadFile(Path), WindowsProfile);
}

// Things at the profile's path that cannot be read whole: reads give the
// defaults at once, writes fail, and the thing stays as it was.
TEST_F(ProfileTest, NeverReplacesAFolderOrAFileTooLargeToRewrite) {
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
        const char* reason;
    } cases[] = {
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); },
         "it is a folder, not a file"},
        {"a file over 1 MiB",
         [](const std::string& p) {
             // One byte past 1 MiB of semicolons, after a valid header, puts the file over the
             // limit.
             WriteFile(p, "[Settings]\nSpeed=3\n" + std::string((1 << 20) + 1, ';'));
         },
         "the file is larger than 1 MiB, too large to rewrite safely"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDirectory dir;
        Path = dir / "Brindlex.ini";
        c.make(Path);
        // Records what sits at Path beforehand, to compare it once the write has failed.
        const bool folder = std::filesystem::is_directory(Path);
        const std::string content = folder ? "" : ReadFile(Path);
        TIniFile ini(Path);
        // Speed=3 is in the file of the second case, yet the read gives the default 10.
        EXPECT_EQ(ini.ReadNumber("Settings", "Speed", 10), 10);
        ExpectWriteFails([&] { ini.WriteNumber("Settings", "Speed", 4); }, c.reason);
        EXPECT_EQ(std::filesystem::is_directory(Path), folder);
        if (!folder) {
            EXPECT_EQ(ReadFile(Path), content);
        }
    }
    // The guards are still there before a missing directory.
    Path = Dir / "missing/Brindlex.ini";
    // A missing folder: the write fails with its own reason, the read gives the default, and the
    // folder is not created.
    ExpectWriteFails([&] { TIniFile(Path).WriteText("S", "k", "v"); }, "the folder does not exist");
    EXPECT_EQ(TIniFile(Path).ReadText("S", "k", "default"), "default");
    EXPECT_FALSE(std::filesystem::exists(Dir / "missing"));
}

// The file layer failing at each step, as a full disk or a dying disk does:
// the failed write changes nothing, the earlier writes stay, no temporary
// file is left, and the message says why.
TEST_F(ProfileTest, AFailedWriteLeavesTheFileAsItWas) {
    const struct {
        Step step;
        const char* reason;
    } cases[] = {
        {Step::Read, "input/output error"},   {Step::OpenTemp, "the folder is not writable"},
        {Step::Write, "the disk is full"},    {Step::Sync, "input/output error"},
        {Step::Rename, "input/output error"},
    };
    for (const auto& [step, reason] : cases) {
        SCOPED_TRACE(static_cast<int>(step));
        WriteFile(Path, WindowsProfile);
        TFailingFileSystem failing;
        TIniFile ini(Path, failing);
        // This write happens before any failure is armed and gives the baseline afterFirst.
        ini.WriteNumber("Settings", "Speed", 9);
        const std::string afterFirst = ReadFile(Path);

        failing.FailAt(step);
        ExpectWriteFails([&] { ini.WriteText("HighScores", "Name1", "Cy"); }, reason);
        // Both an existing key and a new one fail, and with the same reason.
        ExpectWriteFails([&] { ini.WriteText("HighScores", "Name9", "Cy"); }, reason);
        if (step == Step::Read) {
            // Reads fail too, so the read gives the default and not the 9 written before.
            EXPECT_EQ(ini.ReadNumber("Settings", "Speed", 10), 10);
        }
        // Once disarmed, the file equals afterFirst, reads see 9 again, and the same write now
        // succeeds.
        failing.FailAt(std::nullopt);

        EXPECT_EQ(ReadFile(Path), afterFirst);
        EXPECT_EQ(ini.ReadNumber("Settings", "Speed", 10), 9);
        EXPECT_EQ(ListDirectory(Dir.Path()), SavedProfileFolder());
        ini.WriteText("HighScores", "Name1", "Cy");
        EXPECT_EQ(ini.ReadText("HighScores", "Name1", "Nobody"), "Cy");
    }
}

// A batch is one step: the file holds all of it or, when any part of it
// fails, none of it; reads inside it see the file as it stands under the
// lock, with the batch's own writes.
TEST_F(ProfileTest, ABatchIsWrittenWholeOrNotAtAll) {
    WriteFile(Path, WindowsProfile);
    TFailingFileSystem failing;
    TIniFile ini(Path, failing);
    // Builds a batch that writes Name1..Name10, all "Al" except the fifth.
    auto tenNames = [](const std::string& fifth) {
        return [fifth](TCustomIniFile& profile) {
            for (int n = 1; n <= 10; ++n) {
                profile.WriteText("HighScores", "Name" + std::to_string(n), n == 5 ? fifth : "Al");
            }
        };
    };
    // The line break in the fifth name fails the batch after four writes, and the unchanged file
    // shows that none of them landed.
    ExpectWriteFails([&] { ini.WriteBatch(tenNames("Eve\nFay")); },
                     "the value holds a line break or a NUL character");
    EXPECT_EQ(ReadFile(Path), WindowsProfile);
    for (const Step step : {Step::Read, Step::OpenTemp, Step::Write, Step::Sync, Step::Rename}) {
        failing.FailAt(step);
        EXPECT_THROW(ini.WriteBatch(tenNames("Eve")), EIniFileException);
        failing.FailAt(std::nullopt);
        EXPECT_EQ(ReadFile(Path), WindowsProfile) << static_cast<int>(step);
    }

    // Inside the batch, a read sees the file's 5000 and then the batch's own 6000, before anything
    // reaches the disk.
    ini.WriteBatch([](TCustomIniFile& profile) {
        EXPECT_EQ(profile.ReadNumber("HighScores", "Score1", 0), 5000);
        profile.WriteNumber("HighScores", "Score1", 6000);
        EXPECT_EQ(profile.ReadNumber("HighScores", "Score1", 0), 6000);
    });
    ini.WriteBatch(tenNames("Eve"));
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(ini.ReadText("HighScores", "Name" + std::to_string(n), ""),
                  n == 5 ? "Eve" : "Al");
    }
    EXPECT_EQ(ini.ReadNumber("HighScores", "Score1", 0), 6000);
    EXPECT_EQ(ListDirectory(Dir.Path()), SavedProfileFolder());

    // A batch that changes nothing leaves the very file in place.
    const TFileStamp before = ini.Stamp();
    ini.WriteBatch(tenNames("Eve"));
    // A batch that rewrites the same values keeps the file's stamp.
    EXPECT_TRUE(before == ini.Stamp());
    // One that changes it puts a new file in its place.
    ini.WriteBatch(tenNames("Fay"));
    const TFileStamp after = ini.Stamp();
    EXPECT_TRUE(after.Known());
    // Changed content gets a new device and inode pair, so the file was replaced and not written
    // over in place.
    EXPECT_FALSE(before.Device == after.Device && before.Inode == after.Inode)
        << "written over in place";
}

TEST_F(ProfileTest, ASnapshotIsTheWholeFileOrSaysItCouldNotBeRead) {
    // The snapshot starts from the text "stale". A missing file succeeds and clears it.
    TMemIniFile snapshot(Path, "stale");
    EXPECT_TRUE(TIniFile(Path).ReadSnapshot(snapshot)) << "a missing file reads as empty";
    EXPECT_EQ(snapshot.Text(), "");
    WriteFile(Path, WindowsProfile);
    EXPECT_TRUE(TIniFile(Path).ReadSnapshot(snapshot));
    EXPECT_EQ(snapshot.ReadNumber("Settings", "Speed", 10), 3);
    WriteFile(Path, WindowsProfile + std::string(1 << 20, ';'));
    EXPECT_FALSE(TIniFile(Path).ReadSnapshot(snapshot));
    // A file over 1 MiB fails the read and also clears the snapshot, rather than keeping the
    // earlier contents.
    EXPECT_EQ(snapshot.Text(), "");
}

TEST_F(ProfileTest, RemovesTemporariesOfKilledWriters) {
    // After one write, the two files with six-character suffixes are expected to be gone, while
    // .keep and notes.txt stay.
    WriteFile(Dir / ".Brindlex.ini.Ab12Cd", "[Settings]\nSpe");
    WriteFile(Dir / ".Brindlex.ini.zzzzzz", "");
    WriteFile(Dir / ".Brindlex.ini.keep", "not ours");
    WriteFile(Dir / "notes.txt", "not ours");
    TIniFile(Path).WriteNumber("Settings", "Speed", 4);
    std::vector<std::string> expected = {".Brindlex.ini.keep", "notes.txt"};
    for (const std::string& name : SavedProfileFolder()) {
        expected.push_back(name);
    }
    // Sorted, because the comparison with ListDirectory's list needs the same order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ListDirectory(Dir.Path()), expected);
}

} // namespace

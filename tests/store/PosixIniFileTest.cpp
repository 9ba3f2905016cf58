// The profile on disk where POSIX systems differ from others: permission
// bits, FIFOs and devices, symbolic links, the folder's lock, and copies of
// the program forked to write at once.
#include "store/IniFile.h"
#include "tests/store/ProfileFixture.h"
#include "tests/store/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using storetest::ListDirectory;
using storetest::ProfileTest;
using storetest::WindowsProfile;
using testfiles::ReadFile;
using testfiles::TempDirectory;
using testfiles::WriteFile;

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode;
}

TEST_F(ProfileTest, ANewFileTakesTheUsualPermissions) {
    const mode_t oldMask = ::umask(022);
    TIniFile(Path).WriteNumber("Settings", "Speed", 10);
    ::umask(oldMask);
    EXPECT_EQ(ModeOf(Path) & 07777, 0644u);
}

TEST_F(ProfileTest, KeepsThePermissionBits) {
    WriteFile(Path, WindowsProfile);
    ::chmod(Path.c_str(), 0640);
    TIniFile(Path).WriteNumber("Settings", "Speed", 4);
    EXPECT_EQ(ModeOf(Path) & 07777, 0640u);
    EXPECT_EQ(TIniFile(Path).ReadNumber("Settings", "Speed", 10), 4);
}

TEST_F(ProfileTest, AFileWithoutWriteBitsIsReadOnlyEvenForRoot) {
    WriteFile(Path, WindowsProfile);
    ::chmod(Path.c_str(), 0444);
    TIniFile ini(Path);
    ExpectWriteFails([&] { ini.WriteNumber("Settings", "Speed", 4); }, "the file is read-only");
    EXPECT_EQ(ini.ReadNumber("Settings", "Speed", 10), 3);
    EXPECT_EQ(ReadFile(Path), WindowsProfile);
    EXPECT_EQ(ModeOf(Path) & 07777, 0444u);
}

// Things at the profile's path that cannot be read whole: reads give the
// defaults at once, writes fail, and the thing stays as it was.
TEST_F(ProfileTest, NeverReplacesWhatItCannotReadWhole) {
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
        const char* reason;
    } cases[] = {
        {"a FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); },
         "it is not a regular file"},
        {"a link to /dev/zero", [](const std::string& p) { ::symlink("/dev/zero", p.c_str()); },
         "it is not a regular file"},
        {"a link to itself", [](const std::string& p) { ::symlink(p.c_str(), p.c_str()); },
         "the path has too many symbolic links"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDirectory dir;
        Path = dir / "Brindlex.ini";
        c.make(Path);
        const mode_t mode = ModeOf(Path);
        const std::string link = S_ISLNK(mode) ? std::filesystem::read_symlink(Path).string() : "";
        TIniFile ini(Path);
        EXPECT_EQ(ini.ReadNumber("Settings", "Speed", 10), 10);
        ExpectWriteFails([&] { ini.WriteNumber("Settings", "Speed", 4); }, c.reason);
        EXPECT_EQ(ModeOf(Path), mode);
        if (S_ISLNK(mode)) {
            EXPECT_EQ(std::filesystem::read_symlink(Path).string(), link);
        }
    }
}

TEST_F(ProfileTest, WritesThroughASymbolicLink) {
    std::filesystem::create_directory(Dir / "real");
    WriteFile(Dir / "real/profile.ini", WindowsProfile);
    ::chmod((Dir / "real/profile.ini").c_str(), 0600);
    ASSERT_EQ(::symlink("real/profile.ini", Path.c_str()), 0);

    TIniFile ini(Path);
    EXPECT_EQ(ini.ReadNumber("Settings", "Speed", 10), 3);
    ini.WriteNumber("Settings", "Speed", 6);
    EXPECT_TRUE(S_ISLNK(ModeOf(Path)));
    EXPECT_EQ(std::filesystem::read_symlink(Path), "real/profile.ini");
    EXPECT_EQ(ini.ReadNumber("Settings", "Speed", 10), 6);
    EXPECT_EQ(ModeOf(Dir / "real/profile.ini") & 07777, 0600u);
    EXPECT_EQ(ListDirectory(Dir / "real"), (std::vector<std::string>{"profile.ini"}));

    // A dangling link gets its target created.
    const std::string dangling = Dir / "dangling.ini";
    ASSERT_EQ(::symlink("real/new.ini", dangling.c_str()), 0);
    TIniFile(dangling).WriteText("S", "k", "v");
    EXPECT_TRUE(S_ISLNK(ModeOf(dangling)));
    EXPECT_EQ(ReadFile(Dir / "real/new.ini"), "[S]\nk=v\n");
}

// Runs body in a child process and gives its exit status (-1 when it did not
// exit); an error that escapes body is status 1.
template <typename Body> pid_t StartChild(Body&& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        int status = 0;
        try {
            status = body();
        } catch (...) {
            status = 1;
        }
        ::_exit(status);
    }
    return child;
}

int Finish(pid_t child) {
    int status = 0;
    if (child <= 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// A save waits for whoever holds the profile's lock: the folder itself, or
// the lock file that earlier versions of the game took and may still hold.
TEST_F(ProfileTest, ASaveWaitsForTheFolderAndForAnEarlierVersionsLockFile) {
    const struct {
        const char* name;
        bool lockFile;
    } cases[] = {{"the folder", false}, {"an earlier version's lock file", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(Path, "[Settings]\nSpeed=3\n");
        const std::string held = c.lockFile ? Path + ".lock" : Dir.Path();
        if (c.lockFile) {
            WriteFile(held, "");
        }
        const int fd = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX), 0);
        const pid_t writer = StartChild([this, fd] {
            ::close(fd); // the lock stays with the parent's descriptor alone
            TIniFile(Path).WriteNumber("Settings", "Speed", 4);
            return 0;
        });
        // However slowly the writer runs, it must not get past the lock.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(ReadFile(Path), "[Settings]\nSpeed=3\n");
        ::close(fd);
        EXPECT_EQ(Finish(writer), 0);
        EXPECT_EQ(ReadFile(Path), "[Settings]\nSpeed=4\n");
        EXPECT_EQ(std::filesystem::exists(Path + ".lock"), c.lockFile) << "none is made";
        std::filesystem::remove(Path + ".lock");
    }
}

// A folder the player may write but not read cannot be locked: the lock
// file beside the profile stands in for it, as in earlier versions.
TEST_F(ProfileTest, AFolderThatCannotBeReadIsLockedThroughALockFile) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to become another user (root reads every folder)";
    }
    constexpr uid_t Nobody = 65534;
    ::chmod(Dir.Path().c_str(), 0755);
    const std::string folder = Dir / "unlisted";
    std::filesystem::create_directory(folder);
    ASSERT_EQ(::chown(folder.c_str(), Nobody, Nobody), 0);
    ::chmod(folder.c_str(), 0300);
    const std::string path = folder + "/Brindlex.ini";
    const pid_t writer = StartChild([&path] {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(Nobody, Nobody, Nobody) != 0 ||
            ::setresuid(Nobody, Nobody, Nobody) != 0) {
            return 3;
        }
        TIniFile(path).WriteNumber("Settings", "Speed", 4);
        TIniFile(path).WriteNumber("Settings", "Speed", 5);
        return 0;
    });
    ASSERT_EQ(Finish(writer), 0) << "1: the save failed; 3: no setuid";
    EXPECT_EQ(ReadFile(path), "[Settings]\nSpeed=5\n");
    EXPECT_EQ(ListDirectory(folder),
              (std::vector<std::string>{"Brindlex.ini", "Brindlex.ini.lock"}));
}

// Two copies of the program saving at the same moment: each read-modify-write
// holds the lock, so neither writes back a file without the other's keys.
TEST_F(ProfileTest, ConcurrentWritersLoseNoKeys) {
    WriteFile(Path, WindowsProfile);
    constexpr int Rounds = 60;
    constexpr int KeysPerWriter = 4;
    const char* writers[] = {"A", "B"};
    std::vector<pid_t> children;
    for (const char* writer : writers) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int status = 0;
            try {
                for (int round = 0; round < Rounds; ++round) {
                    TIniFile ini(Path);
                    for (int k = 0; k < KeysPerWriter; ++k) {
                        ini.WriteNumber("Race", writer + std::to_string(k), round);
                    }
                }
            } catch (...) {
                status = 1;
            }
            ::_exit(status);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    TIniFile ini(Path);
    for (const char* writer : writers) {
        for (int k = 0; k < KeysPerWriter; ++k) {
            EXPECT_EQ(ini.ReadNumber("Race", writer + std::to_string(k), -1), Rounds - 1)
                << writer << k;
        }
    }
    const std::string content = ReadFile(Path);
    EXPECT_EQ(content.rfind(WindowsProfile, 0), 0u) << "the old lines stay";
    EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 8 + 1 + 2 * KeysPerWriter);
}

} // namespace

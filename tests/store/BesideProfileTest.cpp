// A profile left beside the program where the rule no longer keeps it (a
// folder that is not writable, an installed copy): the game reads it until
// its own profile exists, its first save starts from it, and it is never
// written nor merged into a profile that exists. Run by a copy of the
// helper place_player, put where the game would lie.
#include "store/ProfilePlace.h"
#include "store/SystemFolders.h"
#include "tests/store/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

using testfiles::ReadFile;
using testfiles::ReadFileIfAny;
using testfiles::TempDirectory;
using testfiles::WriteFile;

#ifdef _WIN32
const std::string Helper = "place_player.exe";
#else
const std::string Helper = "place_player";
#endif

// As an older version left it: Windows line ends, a name in Windows-1252.
const std::string LeftProfile = "[Settings]\r\n"
                                "Speed=3\r\n"
                                "[HighScores]\r\n"
                                "Name1=Zo\xEB\r\n"
                                "Score1=5000\r\n"
                                "Jewels1=50\r\n";

// A folder where the rule keeps no profile beside the program, with a copy
// of the helper in it; "" where the system has no such place to offer.
struct TPlace {
    const char* name;
    std::function<std::string(const TempDirectory& scratch)> make;
    bool readOnly; // its write permission goes once the left profile is in
};

std::string CopyHelper(const std::string& folder) {
    std::filesystem::copy_file(ProgramDirectory() + Helper, folder + "/" + Helper);
    return folder;
}

#ifdef _WIN32

// Windows: anything under Program Files is installed, writable or not.
const TPlace Places[] = {
    {"under Program Files",
     [](const TempDirectory& scratch) {
         const std::vector<std::string> folders = SystemInstallFolders().ProgramFolders;
         if (folders.empty()) {
             return std::string();
         }
         const std::string folder = folders.front() + "\\Brindlex-" +
                                    std::filesystem::path(scratch.Path()).filename().string();
         std::filesystem::create_directory(folder);
         return CopyHelper(folder);
     },
     false},
};

void RemovePlace(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// The player's profile is the one in the prefix's application data: any
// there is put aside for the test and back afterwards.
class TPlayerProfile {
public:
    explicit TPlayerProfile(const TempDirectory&) : FPath(ConfigProfilePath()) {
        FKept = ReadFileIfAny(FPath);
        Remove();
    }
    ~TPlayerProfile() {
        Remove();
        if (FKept) {
            WriteFile(FPath, *FKept);
        }
    }
    const std::string& Path() const { return FPath; }

private:
    void Remove() {
        std::error_code ignored;
        std::filesystem::remove(FPath, ignored);
        std::filesystem::remove(FPath + ".lock", ignored);
    }
    std::string FPath;
    std::optional<std::string> FKept;
};

#else

// POSIX: a folder without write permission, and an installed prefix (known
// by the menu entry it installed), which is writable.
const TPlace Places[] = {
    {"a read-only folder",
     [](const TempDirectory& scratch) {
         const std::string folder = scratch / "portable";
         std::filesystem::create_directory(folder);
         return CopyHelper(folder);
     },
     true},
    {"an installed copy",
     [](const TempDirectory& scratch) {
         const TInstallPlace place = BuildInstallPlace();
         const std::string folder = scratch / "prefix/" + place.GamesUnderPrefix;
         const std::string entry = scratch / "prefix/" + place.MenuEntryUnderPrefix;
         std::filesystem::create_directories(folder);
         std::filesystem::create_directories(std::filesystem::path(entry).parent_path());
         WriteFile(entry, "");
         return CopyHelper(folder);
     },
     false},
};

void RemovePlace(const std::string&) {} // in the scratch folder

// The player's profile lies in a home of the test's own.
class TPlayerProfile {
public:
    explicit TPlayerProfile(const TempDirectory& scratch) {
        Keep("HOME", FHome);
        Keep("XDG_CONFIG_HOME", FXdg);
        std::filesystem::create_directory(scratch / "home");
        ::setenv("HOME", (scratch / "home").c_str(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
        FPath = ConfigProfilePath();
    }
    ~TPlayerProfile() {
        Restore("HOME", FHome);
        Restore("XDG_CONFIG_HOME", FXdg);
    }
    const std::string& Path() const { return FPath; }

private:
    static void Keep(const char* name, std::optional<std::string>& value) {
        if (const char* set = std::getenv(name)) {
            value = set;
        }
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    std::string FPath;
    std::optional<std::string> FHome;
    std::optional<std::string> FXdg;
};

#endif

// The helper in one place, with the profile it left there, and a player
// whose own profile does not exist yet.
class TSetting {
public:
    explicit TSetting(const TPlace& place) : FFolder(place.make(FScratch)) {
        if (FFolder.empty()) {
            return;
        }
        WriteFile(Beside(), LeftProfile);
#ifndef _WIN32
        if (place.readOnly) {
            ::chmod(FFolder.c_str(), 0555);
        }
#endif
    }
    ~TSetting() {
        RemovePlace(FFolder);
    }
    TSetting(const TSetting&) = delete;
    TSetting& operator=(const TSetting&) = delete;

    bool Ready() const {
        return !FFolder.empty();
    }
    std::string Beside() const {
        return FFolder + "/Brindlex.ini";
    }
    const std::string& Own() const {
        return FPlayer.Path();
    }

    // The helper's output, the line ends of any system as "\n".
    std::string Run(const std::vector<std::string>& args) {
        std::vector<std::string> argv = {FFolder + "/" + Helper};
        argv.insert(argv.end(), args.begin(), args.end());
        storetest::RunResult result = storetest::RunProgram(FScratch, argv);
        EXPECT_EQ(result.exitCode, 0) << args.front() << ": " << result.err;
        std::erase(result.out, '\r');
        return result.out;
    }

    // The speed and the first places as the game starting now shows them.
    std::string Shown(int places) {
        const std::string shown = Run({"read"});
        std::size_t end = 0;
        for (int line = 0; line <= places; ++line) {
            end = shown.find('\n', end) + 1;
            if (end == 0) {
                return shown;
            }
        }
        return shown.substr(0, end);
    }

private:
    TempDirectory FScratch;
    TPlayerProfile FPlayer{FScratch};
    std::string FFolder;
};

// Runs body in each place the system offers, every time afresh.
void InEachPlace(const std::function<void(TSetting& setting)>& body) {
    int places = 0;
    for (const TPlace& place : Places) {
        SCOPED_TRACE(place.name);
        TSetting setting(place);
        if (setting.Ready()) {
            body(setting);
            ++places;
        }
    }
    EXPECT_GT(places, 0) << "the system offered no place to try";
}

TEST(BesideProfile, IsReadUntilThePlayersOwnExistsAndStartsItsFirstSave) {
    InEachPlace([](TSetting& s) {
        EXPECT_EQ(s.Run({"path"}), s.Own() + "\n") << "the rule is as before";
        EXPECT_EQ(s.Shown(2), "Speed=3\nZo\xEB 5000 50\nNobody 900 90\n");
        EXPECT_FALSE(std::filesystem::exists(s.Own())) << "reading creates nothing";

        s.Run({"score", "Cy", "4500", "45"});
        EXPECT_EQ(s.Shown(3), "Speed=3\nZo\xEB 5000 50\nCy 4500 45\nNobody 900 90\n");
        const std::string saved = ReadFile(s.Own());
        EXPECT_EQ(saved.rfind("[Settings]\r\nSpeed=3\r\n[HighScores]\r\nName1=Zo\xEB\r\n", 0), 0u)
            << "the left profile's lines, its name byte for byte:\n"
            << saved;
        EXPECT_EQ(ReadFile(s.Beside()), LeftProfile) << "the left profile is never written";

        s.Run({"speed", "6"});
        EXPECT_EQ(s.Shown(1), "Speed=6\nZo\xEB 5000 50\n") << "the player's own is read now";
        EXPECT_EQ(ReadFile(s.Beside()), LeftProfile);
    });
}

// Saving the settings first must not lose the table: the next start reads
// the player's own profile, which then holds it too.
TEST(BesideProfile, ASettingsSaveFirstKeepsTheTable) {
    InEachPlace([](TSetting& s) {
        s.Run({"speed", "7"});
        ASSERT_TRUE(std::filesystem::exists(s.Own()));
        EXPECT_EQ(s.Shown(2), "Speed=7\nZo\xEB 5000 50\nNobody 900 90\n");
        EXPECT_EQ(ReadFile(s.Beside()), LeftProfile);
    });
}

TEST(BesideProfile, IsNeverMergedIntoAProfileThatExists) {
    InEachPlace([](TSetting& s) {
        std::filesystem::create_directories(std::filesystem::path(s.Own()).parent_path());
        WriteFile(s.Own(), "[HighScores]\nName1=Own\nScore1=2000\nJewels1=20\n");
        EXPECT_EQ(s.Shown(2), "Speed=10\nOwn 2000 20\nNobody 900 90\n");
        s.Run({"score", "Cy", "4500", "45"});
        EXPECT_EQ(s.Shown(3), "Speed=10\nCy 4500 45\nOwn 2000 20\nNobody 900 90\n");
        EXPECT_EQ(ReadFile(s.Own()).find("Zo"), std::string::npos);
    });
}

} // namespace

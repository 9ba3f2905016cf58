// Where the profile lies on Windows: beside the exe when that folder is
// writable and not under Program Files, otherwise in the player's roaming
// application data, whose folder the first save makes.
#include "store/IniFile.h"
#include "store/ProfilePlace.h"
#include "store/SystemFolders.h"
#include "tests/store/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using storetest::ListDirectory;
using storetest::WideText;
using testfiles::ReadFile;
using testfiles::TempDirectory;

// The first call counts the UTF-8 bytes with the terminator, hence length - 1 for the string; the
// second writes the text and its terminator into it. A failed count of 0 gives an empty string.
std::string Narrow(const wchar_t* text) {
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length > 0 ? length - 1 : 0), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow.data(), length, nullptr, nullptr);
    return narrow;
}

// The folder's path in UTF-8, or empty when the shell cannot give it; the returned path is freed
// whether or not the call succeeded.
std::string KnownFolder(REFKNOWNFOLDERID id) {
    wchar_t* path = nullptr;
    std::string folder;
    if (SUCCEEDED(::SHGetKnownFolderPath(id, 0, nullptr, &path))) {
        folder = Narrow(path);
    }
    ::CoTaskMemFree(path);
    return folder;
}

// A folder of the test's own, made with the folders given under it and
// removed when it goes.
class TFolder {
public:
    // `under` is appended to the path as it stands, so it begins with a separator;
    // create_directories makes each missing folder along the way.
    explicit TFolder(std::string path, const std::string& under = "") : FPath(std::move(path)) {
        std::filesystem::create_directories(FPath + under);
    }
    // The whole tree goes, with whatever the test made under it, and errors are ignored so the
    // destructor never throws.
    ~TFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(FPath, ignored);
    }
    TFolder(const TFolder&) = delete;
    TFolder& operator=(const TFolder&) = delete;
    const std::string& Path() const { return FPath; }

private:
    std::string FPath;
};

// This holds only when the test program runs from a writable folder outside Program Files, as a
// portable copy would.
TEST(WinProfilePlace, IsBesideTheProgramInAWritableFolder) {
    const std::string program = ProgramDirectory();
    ASSERT_FALSE(program.empty());
    // The directory ends in a separator, so the file name is appended directly.
    EXPECT_EQ(program.back(), '\\');
    EXPECT_TRUE(FolderIsWritable(program));
    EXPECT_EQ(ProfilePath(), program + "Brindlex.ini");
    EXPECT_EQ(StartingProfilePath(ProfilePath()), "") << "nothing left behind to read";
}

TEST(WinProfilePlace, TheConfigurationFolderIsTheRoamingApplicationData) {
    const std::string appData = KnownFolder(FOLDERID_RoamingAppData);
    ASSERT_FALSE(appData.empty());
    EXPECT_EQ(ConfigProfilePath(), appData + "\\Brindlex\\Brindlex.ini");
}

// Installed is anywhere under Program Files, however deep and however the
// path is spelled; a folder beside it with a longer name is not.
TEST(WinProfilePlace, KnowsAnInstalledCopyByProgramFiles) {
    // Making folders under Program Files needs the right to write there. The lookalike's path
    // begins with the whole text of the Program Files path, so only a match by whole folder names
    // tells it apart.
    const std::string programFiles = KnownFolder(FOLDERID_ProgramFiles);
    const TFolder installed(programFiles + "\\Brindlex-place-test", "\\bin\\x64");
    const TFolder lookalike(programFiles + " (Brindlex test)");
    TempDirectory scratch;
    // The place is built once, and every case is judged against it.
    const TInstallPlace place = BuildInstallPlace();
    const struct {
        const char* name;
        std::string folder;
        bool installed;
    } cases[] = {
        {"the game's folder", installed.Path(), true},
        {"with a final separator", installed.Path() + "\\", true},
        {"deeper down", installed.Path() + "\\bin\\x64\\", true},
        {"spelled with '/'", installed.Path() + "/bin/", true},
        {"spelled in capitals", programFiles + "\\BRINDLEX-PLACE-TEST", true},
        {"Program Files itself", programFiles, true},
        {"the 32-bit Program Files", KnownFolder(FOLDERID_ProgramFilesX86), true},
        {"a folder whose name only begins alike", lookalike.Path(), false},
        {"a portable copy", scratch.Path(), false},
        {"no folder known", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsInstalledCopy(c.folder, place), c.installed) << c.name << ": " << c.folder;
    }
}

// The second argument says whether the copy is installed, and the third is the path to fall back
// on. The profile goes beside the program only for a folder that exists, is writable and is not
// installed; a final separator is not doubled.
TEST(WinProfilePlace, TheRuleBetweenBesideAndApplicationData) {
    TempDirectory scratch;
    const std::string config = "C:\\Users\\Zo\xC3\xAB\\AppData\\Roaming\\Brindlex\\Brindlex.ini";
    const std::string folder = scratch.Path() + "\\portable";
    std::filesystem::create_directory(folder);
    EXPECT_EQ(ChooseProfilePath(folder, false, config), folder + "\\Brindlex.ini");
    EXPECT_EQ(ChooseProfilePath(folder + "\\", false, config), folder + "\\Brindlex.ini");
    EXPECT_EQ(ChooseProfilePath(folder, true, config), config) << "installed, although writable";
    EXPECT_EQ(ChooseProfilePath(folder + "\\missing", false, config), config);
    EXPECT_EQ(ChooseProfilePath("", false, config), config);
    EXPECT_EQ(ListDirectory(folder), std::vector<std::string>{}) << "the probe leaves nothing";
}

// Windows' folder attributes say nothing of new files: the probe makes one.
TEST(WinProfilePlace, AFolderIsWritableWhenAFileCanBeMadeInIt) {
    TempDirectory scratch;
    const std::string folder = scratch.Path() + "\\marked";
    std::filesystem::create_directory(folder);
    const std::wstring wide = WideText(folder);
    ::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(FolderIsWritable(folder)) << "the read-only mark on a folder stops no save";
    ::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
    // A missing folder and a path naming a file both fail, since no file can be made in either.
    EXPECT_FALSE(FolderIsWritable(scratch.Path() + "\\missing"));
    testfiles::WriteFile(scratch.Path() + "\\file", "");
    EXPECT_FALSE(FolderIsWritable(scratch.Path() + "\\file"));
    EXPECT_EQ(ListDirectory(folder), std::vector<std::string>{});
}

// The first save into the application data makes the game's folder there;
// a save anywhere else still needs its folder.
TEST(WinProfilePlace, TheFirstSaveMakesTheApplicationDataFolder) {
    // The test works on the player's real configuration profile, so it keeps the file's text and
    // whether it existed, and puts both back at the end. The existed flag tells an empty file from
    // no file.
    const std::string path = ConfigProfilePath();
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    const std::string kept = testfiles::ReadFileIfAny(path).value_or("");
    const bool existed = std::filesystem::exists(path);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);

    // The folder was just removed, so this save must make it.
    TIniFile(path).WriteNumber("Settings", "Speed", 4);
    EXPECT_EQ(ReadFile(path), "[Settings]\r\nSpeed=4\r\n");

    TempDirectory scratch;
    // Outside the application data a missing folder is not made: the save throws and leaves no
    // folder behind.
    const std::string elsewhere = scratch.Path() + "\\Brindlex\\Brindlex.ini";
    EXPECT_THROW(TIniFile(elsewhere).WriteNumber("Settings", "Speed", 4), EIniFileException);
    EXPECT_FALSE(std::filesystem::exists(scratch.Path() + "\\Brindlex"));

    // Only non-fatal checks come before this point, so a failed one still reaches the restore.
    std::filesystem::remove_all(folder, ignored);
    if (existed) {
        std::filesystem::create_directories(folder);
        testfiles::WriteFile(path, kept);
    }
}

} // namespace

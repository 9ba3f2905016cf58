// Where the profile file lies. A copy of the game in a folder of the player's
// own (a portable copy, the build folder) keeps its profile beside itself
// when it can; an installed game keeps it in the player's configuration
// folder, also when the player (root, an administrator) could write in the
// game's folder. Asked anew for every batch, so a profile always goes where
// the next save can put it.
//
// A profile that lies beside the program although the rule sends it
// elsewhere (a portable copy whose folder is no longer writable, a copy
// moved under Program Files) is not left behind: until the chosen profile
// exists, the game reads that one, and its first save starts from it.
#pragma once

#include <string>
#include <vector>

// Where this game is installed, as the build was configured and as the
// system installs programs.
struct TInstallPlace {
    // Folders that hold the installed game: the configured prefix's games
    // folder, and Debian's /usr/games, where the package puts it.
    std::vector<std::string> GameFolders;
    // The games folder and the menu entry under a prefix (relative paths):
    // a prefix chosen only at install time (cmake --install --prefix) is
    // known by the menu entry that it installed beside the game.
    std::string GamesUnderPrefix;
    std::string MenuEntryUnderPrefix;
    // Folders in which every program, however deep, is installed: Windows'
    // Program Files.
    std::vector<std::string> ProgramFolders = {};
};

// The install place of this build on this system.
TInstallPlace BuildInstallPlace();

// Whether the program in programDirectory is an installed copy of the game.
bool IsInstalledCopy(const std::string& programDirectory, const TInstallPlace& place);

// The configuration folder's profile by the XDG rules:
// $XDG_CONFIG_HOME/Brindlex/Brindlex.ini, or home/.config/Brindlex/Brindlex.ini
// when the variable is unset, empty or not absolute. "" when neither gives an
// absolute folder.
std::string ConfigProfilePath(const char* xdgConfigHome, const std::string& home);

// The configuration folder's profile on this system, for the present
// environment: %APPDATA%\Brindlex\Brindlex.ini on Windows, the XDG one
// elsewhere. "" when there is none.
std::string ConfigProfilePath();

// The profile beside a program in programDirectory; "" when that is unknown.
std::string BesideProfilePath(const std::string& programDirectory);

// The rule itself, for a program in programDirectory ("" when unknown):
// beside a copy that is not installed when its folder is writable,
// otherwise the configuration folder's profile configProfile.
std::string ChooseProfilePath(const std::string& programDirectory, bool installed,
                              const std::string& configProfile);

// The rule with the XDG configuration folder.
std::string ChooseProfilePath(const std::string& programDirectory, bool installed,
                              const char* xdgConfigHome, const std::string& home);

// The rule for the running program and the present environment.
std::string ProfilePath();

// The profile that the profile at path starts from while path is missing:
// the one beside the running program, when there is one and path is where
// the rule sends the program instead. "" for any other path, where the rule
// keeps the profile beside the program, and when nothing lies there.
std::string StartingProfilePath(const std::string& path);

// Creates the configuration folder (for the player alone, and the
// configuration home above it when that is missing too) when path is the
// configuration folder's profile. Any other path is left alone, so that a
// save into a folder that is missing for another reason still fails.
// Failures are left to the save.
void PrepareProfileFolder(const std::string& path);

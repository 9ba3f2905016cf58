// What the profile's place (store/ProfilePlace.h) asks of the system: where
// the program and the player's home are, and what can be done in a folder.
// One implementation per platform (store/posix/, store/win32/).
#pragma once

#include <optional>
#include <string>
#include <vector>

// The character the system writes between folder names: '/', or a backslash on
// Windows, which takes '/' as well.
char FolderSeparator();

// The folder of the running program, with its final separator; "" when the
// system does not say.
std::string ProgramDirectory();

// The player's home folder; "" when there is none that is absolute.
std::string HomeFolder();

// The player's folder for the settings of programs, as the system itself
// names it: the roaming application data on Windows, "" when the system does
// not say. Nothing on POSIX systems, where the environment names it
// (XDG_CONFIG_HOME, else HOME: store/ProfilePlace.h).
std::optional<std::string> SystemConfigurationHome();

// Where the system puts programs installed for every player, as it names
// them itself: folders that are an installed game's folder (Debian's
// /usr/games), and folders in which every program, however deep, is an
// installed one (Windows' Program Files, 64-bit and 32-bit).
struct TSystemInstallFolders {
    std::vector<std::string> GameFolders;
    std::vector<std::string> ProgramFolders;
};
TSystemInstallFolders SystemInstallFolders();

// The folder is one where a save can rename a new profile into place: a
// folder, searchable and writable for this process. A folder without any write
// permission bit counts as read-only even for root, as a profile file does.
bool FolderIsWritable(const std::string& directory);

// The same folder, however its paths are spelled (links, "..", final
// separators).
bool SameFolder(const std::string& a, const std::string& b);

// Whether path names a regular file (through links).
bool IsRegularFile(const std::string& path);

// Creates a folder that only the player may enter. True when it was made or
// the name was taken already.
bool MakePrivateFolder(const std::string& path);

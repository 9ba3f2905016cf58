// What the profile's place (store/ProfilePlace.h) asks of the system: where
// the program and the player's home are, and what can be done in a folder.
// One implementation per platform (store/posix/, store/win32/).
#pragma once

#include <string>

// The folder of the running program, with its final separator; "" when the
// system does not say.
std::string ProgramDirectory();

// The player's home folder; "" when there is none that is absolute.
std::string HomeFolder();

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

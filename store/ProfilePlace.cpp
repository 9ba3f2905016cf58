#include "store/ProfilePlace.h"

#include "store/SystemFolders.h"

#include <cstdlib>
#include <optional>

namespace {

constexpr const char* ProfileName = "Brindlex.ini";
constexpr const char* ConfigFolderName = "Brindlex";

bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

bool IsSeparator(char c) {
    return c == '/' || c == FolderSeparator();
}

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// The configuration home: the folder that holds the game's own folder.
std::string ConfigHome(const char* xdgConfigHome, const std::string& home) {
    if (IsAbsolute(xdgConfigHome)) {
        return WithoutTrailingSlashes(xdgConfigHome);
    }
    if (!home.empty() && home.front() == '/') {
        return WithoutTrailingSlashes(home) + (home == "/" ? ".config" : "/.config");
    }
    return {};
}

// folder, then name, with the system's separator between them.
std::string InFolder(const std::string& folder, const std::string& name) {
    if (folder.empty() || IsSeparator(folder.back())) {
        return folder + name;
    }
    return folder + FolderSeparator() + name;
}

// The folder that holds path, without its final separator except at a root
// ("/", "C:\"); "" for a bare name.
std::string Parent(const std::string& path) {
    std::size_t end = path.size();
    while (end > 1 && IsSeparator(path[end - 1])) {
        --end;
    }
    while (end > 0 && !IsSeparator(path[end - 1])) {
        --end;
    }
    if (end == 0) {
        return {};
    }
    std::size_t cut = end - 1; // the separator
    while (cut > 0 && IsSeparator(path[cut - 1])) {
        --cut;
    }
    if (cut == 0 || path[cut - 1] == ':') {
        return path.substr(0, end); // a root keeps its separator
    }
    return path.substr(0, cut);
}

// Whether directory is folder or lies in it, at any depth.
bool IsWithin(const std::string& directory, const std::string& folder) {
    for (std::string current = directory; !current.empty();) {
        if (SameFolder(current, folder)) {
            return true;
        }
        std::string parent = Parent(current);
        if (parent == current) {
            break;
        }
        current = std::move(parent);
    }
    return false;
}

} // namespace

std::string ConfigProfilePath(const char* xdgConfigHome, const std::string& home) {
    const std::string configHome = ConfigHome(xdgConfigHome, home);
    if (configHome.empty()) {
        return {};
    }
    return configHome + (configHome == "/" ? "" : "/") + ConfigFolderName + "/" + ProfileName;
}

std::string ConfigProfilePath() {
    if (const std::optional<std::string> configHome = SystemConfigurationHome()) {
        return configHome->empty() ? std::string()
                                   : InFolder(InFolder(*configHome, ConfigFolderName), ProfileName);
    }
    return ConfigProfilePath(std::getenv("XDG_CONFIG_HOME"), HomeFolder());
}

TInstallPlace BuildInstallPlace() {
    TSystemInstallFolders system = SystemInstallFolders();
    TInstallPlace place;
    // The fuzz targets and the Windows build have no install prefix.
#ifdef BRINDLEX_INSTALLED_GAMES_DIR
    place = {{BRINDLEX_INSTALLED_GAMES_DIR},
             BRINDLEX_GAMES_UNDER_PREFIX,
             BRINDLEX_MENU_ENTRY_UNDER_PREFIX};
#endif
    for (std::string& folder : system.GameFolders) {
        place.GameFolders.push_back(std::move(folder));
    }
    place.ProgramFolders = std::move(system.ProgramFolders);
    return place;
}

bool IsInstalledCopy(const std::string& programDirectory, const TInstallPlace& place) {
    if (programDirectory.empty()) {
        return false;
    }
    for (const std::string& folder : place.GameFolders) {
        if (SameFolder(programDirectory, folder)) {
            return true;
        }
    }
    for (const std::string& folder : place.ProgramFolders) {
        if (IsWithin(programDirectory, folder)) {
            return true;
        }
    }
    if (place.GamesUnderPrefix.empty() || place.GamesUnderPrefix.front() == '/') {
        return false;
    }
    const std::string directory = WithoutTrailingSlashes(programDirectory);
    // Appended rather than "/" + ...: GCC 12's -O3 takes the latter for an
    // overlapping copy (-Wrestrict), which -Werror makes fatal.
    std::string games = "/";
    games += WithoutTrailingSlashes(place.GamesUnderPrefix);
    if (!directory.ends_with(games)) {
        return false;
    }
    const std::string prefix = directory.substr(0, directory.size() - games.size());
    return IsRegularFile(prefix + "/" + place.MenuEntryUnderPrefix);
}

std::string BesideProfilePath(const std::string& programDirectory) {
    return programDirectory.empty() ? std::string() : InFolder(programDirectory, ProfileName);
}

std::string ChooseProfilePath(const std::string& programDirectory, bool installed,
                              const std::string& configProfile) {
    const std::string beside = BesideProfilePath(programDirectory);
    if (!beside.empty() && !installed && FolderIsWritable(programDirectory)) {
        return beside;
    }
    if (!configProfile.empty()) {
        return configProfile;
    }
    // Nowhere better to go (no home folder at all): a save beside the
    // program fails with its path in the message, which tells the player
    // more than a made-up place would.
    return beside.empty() ? ProfileName : beside;
}

std::string ChooseProfilePath(const std::string& programDirectory, bool installed,
                              const char* xdgConfigHome, const std::string& home) {
    return ChooseProfilePath(programDirectory, installed, ConfigProfilePath(xdgConfigHome, home));
}

std::string ProfilePath() {
    const std::string program = ProgramDirectory();
    return ChooseProfilePath(program, IsInstalledCopy(program, BuildInstallPlace()),
                             ConfigProfilePath());
}

// Only the one file, and only while the chosen one is missing: the two are
// never merged, and the file beside the program is never written. Asked
// whenever a profile is missing, so the cheap questions come first: the rule
// itself probes folders (on Windows by making a file).
std::string StartingProfilePath(const std::string& path) {
    const std::string beside = BesideProfilePath(ProgramDirectory());
    if (beside.empty() || path == beside || !IsRegularFile(beside) || path != ProfilePath()) {
        return {};
    }
    return beside;
}

void PrepareProfileFolder(const std::string& path) {
    const std::string config = ConfigProfilePath();
    if (config.empty() || path != config) {
        return;
    }
    const std::string folder = Parent(config);
    const std::string configHome = Parent(folder);
    // Only the configuration home and the game's folder in it: a wrong
    // XDG_CONFIG_HOME must not grow a tree of folders elsewhere.
    if (MakePrivateFolder(configHome)) {
        MakePrivateFolder(folder);
    }
}

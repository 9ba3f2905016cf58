#include "store/ProfilePlace.h"

#include "store/SystemFolders.h"

#include <cstdlib>

namespace {

constexpr const char* ProfileName = "Brindlex.ini";
constexpr const char* ConfigFolderName = "Brindlex";

bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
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

} // namespace

std::string ConfigProfilePath(const char* xdgConfigHome, const std::string& home) {
    const std::string configHome = ConfigHome(xdgConfigHome, home);
    if (configHome.empty()) {
        return {};
    }
    return configHome + (configHome == "/" ? "" : "/") + ConfigFolderName + "/" + ProfileName;
}

TInstallPlace BuildInstallPlace() {
    // The fuzz targets build the store without CMake's definitions.
#ifdef BRINDLEX_INSTALLED_GAMES_DIR
    return {{BRINDLEX_INSTALLED_GAMES_DIR, "/usr/games"},
            BRINDLEX_GAMES_UNDER_PREFIX,
            BRINDLEX_MENU_ENTRY_UNDER_PREFIX};
#else
    return {{"/usr/games"}, {}, {}};
#endif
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

std::string ChooseProfilePath(const std::string& programDirectory, bool installed,
                              const char* xdgConfigHome, const std::string& home) {
    std::string beside;
    if (!programDirectory.empty()) {
        beside = programDirectory + (programDirectory.back() == '/' ? "" : "/") + ProfileName;
        if (!installed && FolderIsWritable(programDirectory)) {
            return beside;
        }
    }
    std::string config = ConfigProfilePath(xdgConfigHome, home);
    if (!config.empty()) {
        return config;
    }
    // Nowhere better to go (no home folder at all): a save beside the
    // program fails with its path in the message, which tells the player
    // more than a made-up place would.
    return beside.empty() ? ProfileName : beside;
}

std::string ProfilePath() {
    const std::string program = ProgramDirectory();
    return ChooseProfilePath(program, IsInstalledCopy(program, BuildInstallPlace()),
                             std::getenv("XDG_CONFIG_HOME"), HomeFolder());
}

void PrepareProfileFolder(const std::string& path) {
    const std::string config = ConfigProfilePath(std::getenv("XDG_CONFIG_HOME"), HomeFolder());
    if (config.empty() || path != config) {
        return;
    }
    const std::string folder = config.substr(0, config.rfind('/'));
    const std::size_t slash = folder.rfind('/');
    const std::string configHome = slash == 0 ? std::string("/") : folder.substr(0, slash);
    // Only the configuration home and the game's folder in it: a wrong
    // XDG_CONFIG_HOME must not grow a tree of folders elsewhere.
    if (MakePrivateFolder(configHome)) {
        MakePrivateFolder(folder);
    }
}

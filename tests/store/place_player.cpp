// The game's batches on the profile where the game keeps it, from a program
// that can be copied where the game would lie (a read-only folder, an
// installed place):
//   place_player path                 prints the profile's path
//   place_player read                 reads it as the game starts: the speed,
//                                     then a line "NAME SCORE JEWELS" a place
//   place_player score NAME SCORE JEWELS  saves a high score as a game's end
//   place_player speed N              saves the settings with the speed N
// Exit status 1, with the message, when a save fails.
#include "frontend/FailureText.h"
#include "store/GameSettings.h"
#include "store/HighScoreTable.h"
#include "store/IniFile.h"
#include "store/ProfilePlace.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Load(TGameSettings& settings, THighScoreTable& table) {
    TIniFile ini(ProfilePath());
    TMemIniFile profile(ini.FileName(), {});
    ini.ReadSnapshot(profile);
    settings.LoadSettings(profile);
    table.LoadHighScores(profile);
}

uint32_t Number(const char* text) {
    return static_cast<uint32_t>(std::strtoul(text, nullptr, 10));
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    TGameSettings settings;
    THighScoreTable table;
    try {
        if (command == "path" && argc == 2) {
            std::printf("%s\n", ProfilePath().c_str());
        } else if (command == "read" && argc == 2) {
            Load(settings, table);
            std::printf("Speed=%d\n", settings.Speed);
            for (int n = 1; n <= HighScorePlaces; ++n) {
                std::printf("%s %u %u\n", table.HiName[n].c_str(), table.HiScore[n],
                            table.HiJewels[n]);
            }
        } else if (command == "score" && argc == 5) {
            Load(settings, table);
            TIniFile ini(ProfilePath());
            table.SaveNewHighScore(ini, argv[2], Number(argv[3]), Number(argv[4]));
        } else if (command == "speed" && argc == 3) {
            Load(settings, table);
            settings.Speed = static_cast<int32_t>(Number(argv[2]));
            TIniFile(ProfilePath()).WriteBatch([&settings](TCustomIniFile& profile) {
                settings.SaveSettings(profile);
            });
        } else {
            std::fprintf(stderr, "usage: place_player path | read | score NAME SCORE JEWELS | "
                                 "speed N\n");
            return 2;
        }
    } catch (const EIniFileException& e) {
        std::fprintf(stderr, "%s\n", EnglishFailureText(e).c_str());
        return 1;
    }
    return 0;
}

// The four settings in the profile: each key read unchecked or as its
// default, and written once however often the settings are saved.
#include "store/GameSettings.h"
#include "store/IniFile.h"
#include "tests/store/ProfileFixture.h"

#include <gtest/gtest.h>

namespace {

using storetest::NewFileText;
using testfiles::ReadFile;
using testfiles::TempDirectory;
using testfiles::WriteFile;

TEST(Settings, LoadTakesEachKeyUncheckedOrItsDefault) {
    struct Case {
        const char* profile;
        int32_t height, levelChange, speed;
        // Expected results per row: an empty profile gives the defaults 0, 35, 10 and true;
        // section and key names match in any case; "0x5" reads as 5; "5x", "fast", "2", "true" and
        // an empty value give the default; -1 is kept as it is.
        bool showNext;
    } cases[] = {
        {"", 0, 35, 10, true},
        {"[SETTINGS]\r\nspeed=3\r\n", 0, 35, 3, true},
        {"[Settings]\nStarting_Height=50\nLevel_Change=5\nSpeed=0x5\nShow_Next=0\n", 50, 5, 5,
         false},
        {"[Settings]\nSpeed=5x\nShow_Next=2\n", 0, 35, 10, true},
        {"[Settings]\nSpeed=fast\nShow_Next=true\nLevel_Change=-1\n", 0, -1, 10, true},
        {"[Settings]\nShow_Next=\n", 0, 35, 10, true},
    };
    TempDirectory dir;
    const std::string path = dir / "Brindlex.ini";
    for (const auto& c : cases) {
        WriteFile(path, c.profile);
        // A fresh TGameSettings and TIniFile for each case, opened after the file is written, so
        // no value carries over from the case before.
        TGameSettings settings;
        TIniFile ini(path);
        settings.LoadSettings(ini);
        EXPECT_EQ(settings.StartingHeight, c.height) << c.profile;
        EXPECT_EQ(settings.LevelChange, c.levelChange) << c.profile;
        EXPECT_EQ(settings.Speed, c.speed) << c.profile;
        EXPECT_EQ(settings.ShowNext, c.showNext) << c.profile;
    }
}

TEST(Settings, SavingTwiceLeavesOneEntryPerKeyWithTheLaterValues) {
    TempDirectory dir;
    const std::string path = dir / "Brindlex.ini";
    TGameSettings settings;
    for (int32_t speed : {4, 7}) {
        settings.Speed = speed;
        settings.ShowNext = speed == 7;
        // Each round opens the file anew, so the second save has to find and replace the keys of
        // the first. The expected text holds each key once, with 7 and 1 from the second round.
        TIniFile ini(path);
        settings.SaveSettings(ini);
    }
    EXPECT_EQ(ReadFile(path), NewFileText("[Settings]\nStarting_Height=0\nLevel_Change=35\n"
                                          "Speed=7\nShow_Next=1\n"));
}

} // namespace

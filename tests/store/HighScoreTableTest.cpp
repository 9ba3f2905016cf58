// The ten places in the profile: the defaults of a new profile, and an order
// that a load, a save and a load keep.
#include "store/HighScoreTable.h"
#include "store/GameSettings.h"
#include "store/IniFile.h"
#include "tests/TestFiles.h"

#include <gtest/gtest.h>

namespace {

using testfiles::ReadFile;
using testfiles::TempDirectory;
using testfiles::WriteFile;

TEST(HighScoreTable, ANewProfileGivesTheDefaults) {
    TempDirectory dir;
    TGameSettings settings;
    THighScoreTable table;
    TIniFile ini(dir / "Brindlex.ini");
    settings.LoadSettings(ini);
    table.LoadHighScores(ini);
    EXPECT_EQ(settings.StartingHeight, 0);
    EXPECT_EQ(settings.LevelChange, 35);
    EXPECT_EQ(settings.Speed, 10);
    EXPECT_TRUE(settings.ShowNext);
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(table.HiName[n], "Nobody");
        EXPECT_EQ(table.HiScore[n], static_cast<uint32_t>((11 - n) * 100));
        EXPECT_EQ(table.HiJewels[n], static_cast<uint32_t>((11 - n) * 10));
    }
}

TEST(HighScoreTable, EqualScoresKeepTheirOrderOverLoadSaveLoad) {
    TempDirectory dir;
    const std::string path = dir / "Brindlex.ini";
    WriteFile(path, "[HighScores]\nName1=A\nScore1=500\nName2=B\nScore2=500\n"
                    "Name3=C\nScore3=500\n");
    THighScoreTable table;
    {
        TIniFile ini(path);
        table.LoadHighScores(ini);
    }
    {
        TIniFile ini(path);
        table.SaveHighScores(ini);
    }
    THighScoreTable reread;
    TIniFile ini(path);
    reread.LoadHighScores(ini);
    EXPECT_EQ(reread.HiName[1] + reread.HiName[2] + reread.HiName[3], "ABC");
}

// Names are kept as the bytes of the file: a name an earlier version wrote in
// Windows-1252 stays so, byte for byte, when the table around it is saved,
// and a name typed now goes in as UTF-8, on Windows as on Linux, so that it
// reads the same on either.
TEST(HighScoreTable, NamesKeepTheirBytesThroughTheSaveOfAnotherEntry) {
    TempDirectory dir;
    const std::string path = dir / "Brindlex.ini";
    const std::string old = "[HighScores]\r\n"
                            "Name1=Zo\xEB\r\nScore1=5000\r\nJewels1=50\r\n"
                            "Name2=\xC9t\xE9 \x80\r\nScore2=3000\r\nJewels2=30\r\n";
    WriteFile(path, old);
    THighScoreTable table;
    {
        TIniFile ini(path);
        table.LoadHighScores(ini);
    }
    TIniFile ini(path);
    table.SaveNewHighScore(ini, "\xC3\x84msel \xE6\x97\xA5", 4000, 40);

    const std::string saved = ReadFile(path);
    EXPECT_EQ(saved.rfind("[HighScores]\r\nName1=Zo\xEB\r\nScore1=5000\r\nJewels1=50\r\n"
                          "Name2=\xC3\x84msel \xE6\x97\xA5\r\nScore2=4000\r\nJewels2=40\r\n"
                          "Name3=\xC9t\xE9 \x80\r\nScore3=3000\r\n",
                          0),
              0u)
        << saved;
    THighScoreTable reread;
    TIniFile again(path);
    reread.LoadHighScores(again);
    EXPECT_EQ(reread.HiName[1], "Zo\xEB");
    EXPECT_EQ(reread.HiName[2], "\xC3\x84msel \xE6\x97\xA5");
    EXPECT_EQ(reread.HiName[3], "\xC9t\xE9 \x80");
}

} // namespace

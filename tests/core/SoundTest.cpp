// What the game makes heard, and when, in order with what it draws.
#include "core/VirtualKeys.h"
#include "store/IniFile.h"
#include "tests/core/ScriptedHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

std::vector<std::string> Sounds(const ScriptedHost& host) {
    std::vector<std::string> sounds;
    for (const std::string& call : host.Calls) {
        if (call.starts_with("sound ") || call == "silence") {
            sounds.push_back(call);
        }
    }
    return sounds;
}

// The index of the first call that is call, or of the first after from.
long IndexOf(const ScriptedHost& host, const std::string& call, long from = 0) {
    const auto it = std::find(host.Calls.begin() + from, host.Calls.end(), call);
    EXPECT_NE(it, host.Calls.end()) << call;
    return it - host.Calls.begin();
}

// The ten places of an empty profile: 1000 down to 100 points.
void LoadDefaultTable(ScriptedHost& host) {
    TIniFile ini(host.ProfileFileName());
    host.LoadHighScores(ini);
}

TEST(Sounds, MovesAndRotationsSoundButDropsAndRefusedMovesDoNot) {
    struct Case {
        const char* what;
        std::vector<uint16_t> keys;
        std::vector<std::string> sounds;
    } cases[] = {
        {"three moves to the wall, the fourth refused",
         {VirtualKey::Left, VirtualKey::Left, VirtualKey::Left, VirtualKey::Left},
         {"sound move", "sound move", "sound move"}},
        {"the keypad's moves",
         {VirtualKey::Numpad6, VirtualKey::Numpad4},
         {"sound move", "sound move"}},
        {"both rotations from both keys",
         {VirtualKey::Control, VirtualKey::Shift, VirtualKey::Numpad5, VirtualKey::Numpad8},
         {"sound rotate", "sound rotate", "sound rotate", "sound rotate"}},
        {"drops of one row", {VirtualKey::Down, VirtualKey::Down, VirtualKey::Numpad2}, {}},
        {"keys without a command", {VirtualKey::Up, VirtualKey::Space}, {}},
    };
    for (const auto& c : cases) {
        ScriptedHost host;
        LoadDefaultTable(host);
        uint64_t t = 10;
        for (const uint16_t key : c.keys) {
            host.KeyAt(t, key);
            t += 10;
        }
        host.At(t, [] { GameOver = true; });
        host.NewGame();
        std::vector<std::string> expected = c.sounds;
        expected.push_back("sound gameover");
        EXPECT_EQ(Sounds(host), expected) << c.what;
    }
}

// A trio 1, 2, 5 moved into column 3 lands on two 5s at 6000 ms: the 5s
// vanish, the 2 falls beside two more 2s, and they vanish in a second pass.
void LandAChainOfTwoPasses(ScriptedHost& host, uint32_t jewelsBefore) {
    host.WakeEarly = true;
    host.At(0, [jewelsBefore] {
        SetWell(R"(
            ......
            ......
            ......
            ......
            ......
            ......
            ......
            ......
            ......
            ......
            ......
            ..5...
            225...
        )");
        CurrentPiece[0] = 1;
        CurrentPiece[1] = 2;
        CurrentPiece[2] = 5;
        NextPiece[0] = NextPiece[1] = NextPiece[2] = 3;
        JewelCount = jewelsBefore;
    });
    host.KeyAt(10, VirtualKey::Left);
    host.At(7000, [] { GameOver = true; });
}

TEST(Sounds, ALandingThumpsAndEachPassOfTheCascadeChimesAStepHigher) {
    ScriptedHost host;
    LoadDefaultTable(host);
    // 33 jewels: the first pass's three make 36, and the level rises.
    LandAChainOfTwoPasses(host, 33);
    host.NewGame();
    ASSERT_EQ(Score, 90u) << "the chain did not happen as the fixture meant";
    EXPECT_EQ(Sounds(host),
              (std::vector<std::string>{"sound move", "sound land", "sound vanish 1",
                                        "sound levelup", "sound vanish 2", "sound gameover"}));
    // Told once, the step before: the trio rests after the step at 5500 ms.
    const long land = IndexOf(host, "sound land");
    EXPECT_EQ(host.CallsStartingWith("due "), std::vector<std::string>{"due 500"});
    EXPECT_LT(IndexOf(host, "due 500"), land);
    // The thump once the trio is in the well; each chime as its jewels begin to vanish.
    EXPECT_LT(IndexOf(host, "W 3 11 J 5"), land);
    const long firstPass = IndexOf(host, "W 3 11 V 1", land);
    EXPECT_LT(IndexOf(host, "sound vanish 1"), firstPass);
    const long secondChime = IndexOf(host, "sound vanish 2");
    EXPECT_LT(IndexOf(host, "W 3 11 V 7"), secondChime);
    EXPECT_LT(secondChime, IndexOf(host, "W 3 13 V 1", secondChime));
}

TEST(Sounds, APausedGameIsSilentAndPausingStopsWhatPlays) {
    struct Case {
        const char* what;
        bool pause;
        std::vector<std::string> sounds;
    } cases[] = {
        {"played through",
         false,
         {"sound move", "sound land", "sound vanish 1", "sound vanish 2", "sound levelup",
          "sound gameover"}},
        // Paused during the first pass's frames: the second pass and its
        // level-up pass silently, and the end after the resume sounds.
        {"paused in the cascade",
         true,
         {"sound move", "sound land", "sound vanish 1", "silence", "sound gameover"}},
    };
    for (const auto& c : cases) {
        ScriptedHost host;
        LoadDefaultTable(host);
        // 31 jewels: 34 after the first pass, 37 after the second.
        LandAChainOfTwoPasses(host, 31);
        if (c.pause) {
            host.KeyAt(6050, VirtualKey::Pause);
            host.KeyAt(6900, VirtualKey::Pause);
        }
        host.NewGame();
        EXPECT_EQ(Score, 90u) << c.what;
        EXPECT_EQ(Sounds(host), c.sounds) << c.what;
    }
}

TEST(Sounds, TheEndSoundsOnceAsAFanfareForANewHighScoreOrElseAsTheEnd) {
    struct Case {
        const char* what;
        uint32_t score;
        bool pausedAndAborted, programEnding;
        std::vector<std::string> sounds;
    } cases[] = {
        {"no place", 100, false, false, {"sound gameover"}},
        {"a place", 5000, false, false, {"sound highscore"}},
        {"a paused game aborted from the menu", 100, true, false, {"silence", "sound gameover"}},
        {"the window closed during the game", 5000, false, true, {}},
    };
    for (const auto& c : cases) {
        ScriptedHost host;
        LoadDefaultTable(host);
        if (c.pausedAndAborted) {
            host.KeyAt(50, VirtualKey::Pause);
        }
        host.At(100, [&host, &c] {
            Score = c.score;
            if (c.programEnding) {
                host.TerminatedFlag = true;
            } else {
                host.mniAbortClick();
            }
        });
        host.NewGame();
        EXPECT_EQ(Sounds(host), c.sounds) << c.what;
        if (c.score == 5000 && !c.programEnding) {
            // The fanfare as the prompt opens.
            EXPECT_EQ(IndexOf(host, "sound highscore") + 1, IndexOf(host, "prompt #1 5000|Nobody"));
        }
    }
}

} // namespace

// Options > Sound on the game window: read from the profile at start-up,
// turned by the menu, written on its own, and followed by the game's sounds.
// First: core/GameSounds.h's TSound::GameOver would shadow core/GameState.h's
// GameOver, were the state declared before it.
#include "win32/GameWindow.h"

#include "WindowTestSupport.h"

#include "core/VirtualKeys.h"
#include "tests/TestFiles.h"
#include "win32/MenuBar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace wintest;

namespace {

// Records what the game window asks of the sound.
class TRecordingOutput : public TSoundOutput {
public:
    void GameStarts() override { Calls.push_back("ready"); }
    void Play(TSound sound, uint8_t) override { Calls.push_back(Played(sound)); }
    void StopAll() override { Calls.push_back("stop"); }
    void DueIn(uint32_t) override {}
    void SetOn(bool on) override { Calls.push_back(on ? "on" : "off"); }
    static std::string Played(TSound sound) { return std::to_string(static_cast<int>(sound)); }
    std::vector<std::string> Calls;
};

class SoundSwitchTest : public ::testing::Test {
protected:
    ~SoundSwitchTest() override { DrainQuit(); }

    bool Checked(const TForm1& form) {
        return (GetMenuState(GetMenu(form.Handle()), mniSound, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }
    void Click(const TForm1& form) { SendMessageW(form.Handle(), WM_COMMAND, mniSound, 0); }

    testfiles::TempDirectory Folder;
    const std::string Profile = Folder / "Brindlex.ini";
    HINSTANCE Instance = GetModuleHandleW(nullptr);
};

TEST_F(SoundSwitchTest, IsReadFromTheProfileAtStartUp) {
    struct TCase {
        const char* Name;
        const char* Profile; // nullptr: none
        bool On;
    };
    const TCase cases[] = {
        {"no profile", nullptr, true},
        {"no key", "[Settings]\r\nSpeed=3\r\n", true},
        {"0", "[Settings]\r\nSound=0\r\n", false},
        {"1", "[Settings]\r\nSound=1\r\n", true},
        {"another number", "[settings]\r\nsound=2\r\n", true},
        {"malformed", "[Settings]\r\nSound=off\r\n", true},
        {"in the wrong section", "[HighScores]\r\nSound=0\r\n", true},
    };
    for (const TCase& c : cases) {
        std::filesystem::remove(Profile);
        if (c.Profile != nullptr) {
            testfiles::WriteFile(Profile, c.Profile);
        }
        TForm1 form(Instance, Profile);
        EXPECT_EQ(Checked(form), c.On) << c.Name;
        EXPECT_EQ(form.SoundOn(), c.On) << c.Name;
    }
}

// Each turn is one write of the key alone; every other line stays.
TEST_F(SoundSwitchTest, TheMenuTurnsItAndEachTurnIsStoredOnItsOwn) {
    testfiles::WriteFile(Profile,
                         "; mine\r\n[Settings]\r\nSpeed=3\r\n[HighScores]\r\nName1=Ann\r\n");
    TRecordingOutput output;
    {
        TForm1 form(Instance, Profile);
        form.SetSoundOutput(&output);
        Click(form);
        EXPECT_FALSE(Checked(form));
        EXPECT_FALSE(form.SoundOn());
        EXPECT_EQ(output.Calls, (std::vector<std::string>{"off"}));
        EXPECT_EQ(testfiles::ReadFile(Profile),
                  "; mine\r\n[Settings]\r\nSpeed=3\r\nSound=0\r\n[HighScores]\r\nName1=Ann\r\n");
        Click(form);
        EXPECT_TRUE(Checked(form));
        EXPECT_EQ(output.Calls, (std::vector<std::string>{"off", "on"}));
        EXPECT_EQ(testfiles::ReadFile(Profile),
                  "; mine\r\n[Settings]\r\nSpeed=3\r\nSound=1\r\n[HighScores]\r\nName1=Ann\r\n");
        Click(form);
        form.SetSoundOutput(nullptr);
    }
    TForm1 next(Instance, Profile);
    EXPECT_FALSE(Checked(next));
}

// The window passes the game's sounds on: a move, the pause that stops them,
// the end.
TEST_F(SoundSwitchTest, TheGamesSoundsGoToTheOutput) {
    TForm1 form(Instance, Profile);
    TRecordingOutput output;
    form.SetSoundOutput(&output);
    form.Show(SW_SHOWNORMAL);
    const std::vector<std::function<void()>> commands{
        [&form] { form.FormKeyDown(VirtualKey::Left); },
        [&form] { form.FormKeyDown(VirtualKey::Pause); }, [&form] { form.mniAbortClick(); }};
    size_t next = 0;
    {
        // From inside the game's own loop, once it runs.
        TInModalLoop inside([&] {
            if (!form.GameRunning()) {
                return false;
            }
            form.RunCommand(commands[next++]);
            return next == commands.size();
        });
        form.RunCommand([&form] { form.FormKeyDown(VirtualKey::Space); });
    }
    EXPECT_EQ(output.Calls,
              (std::vector<std::string>{"ready", TRecordingOutput::Played(TSound::Move), "stop",
                                        TRecordingOutput::Played(TSound::GameOver)}));
    form.SetSoundOutput(nullptr);
}

} // namespace

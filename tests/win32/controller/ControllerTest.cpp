// The controller on Windows' message loop, with XInput's slots faked: what it
// reads when (nothing while no pad is there), and where the presses go: the
// game's keys, a modal box's buttons, nowhere while the player is away.
#include "win32/controller/Controller.h"

#include "FakeXInput.h"
#include "WindowTestSupport.h"

#include "core/VirtualKeys.h"
#include "win32/ModalScope.h"

#include <dbt.h>
#include <gtest/gtest.h>

#include <vector>

using namespace wintest;

namespace {

class TFakePadGame : public TPadGame {
public:
    uint32_t TickCount() override { return GetTickCount(); }
    bool GameRunning() override { return Running; }
    bool Held() override { return IsHeld; }
    void Key(uint16_t key) override { Keys.push_back(key); }
    void LastPadUnplugged() override { ++Unplugged; }

    bool Running = false;
    bool IsHeld = false;
    std::vector<uint16_t> Keys;
    int Unplugged = 0;
};

class ControllerTest : public ::testing::Test {
protected:
    // A pad in slot 1, found once the controller has looked.
    void WithAPad(TController& controller) {
        XInput.PlugIn(1);
        SendMessageW(controller.Window(), WM_DEVICECHANGE, DBT_DEVICEARRIVAL, 0);
        ASSERT_EQ(controller.Pads(), 1u);
    }
    // Until the pad has been read twice more: what the first read found has
    // been acted on by then (the timer's message comes after those posted).
    void Settle() {
        const int reads = XInput.Reads[1];
        ASSERT_TRUE(PumpUntil([&] { return XInput.Reads[1] >= reads + 2; }));
    }
    // The pad presses button and lets it go.
    void Press(WORD button) {
        XInput.Set(1, button);
        Settle();
        XInput.Set(1, 0);
        Settle();
    }

    TFakeXInput XInput;
    TFakePadGame Game;
};

TEST_F(ControllerTest, WithoutAPadNothingIsReadButOnceAtTheStartAndAtADevicesNotice) {
    TController controller(Game, true, XInput.Table());
    EXPECT_EQ(XInput.AllReads(), 0); // not before the message loop runs
    ASSERT_TRUE(PumpUntil([&] { return XInput.AllReads() == 4; }));
    PumpUntil([] { return false; }, 300);
    EXPECT_EQ(XInput.AllReads(), 4);
    EXPECT_EQ(controller.PollInterval(), 0u);

    // A pad XInput sees only a moment after Windows told of it is found
    // while the devices settle.
    SendMessageW(controller.Window(), WM_DEVICECHANGE, DBT_DEVICEARRIVAL, 0);
    EXPECT_EQ(XInput.AllReads(), 8);
    XInput.PlugIn(3);
    ASSERT_TRUE(PumpUntil([&] { return controller.Pads() == 1; }, 1000));
    EXPECT_EQ(controller.PollInterval(), static_cast<UINT>(PadIdlePollInterval));

    // Gone, and settled: nothing is read any more.
    XInput.Unplug(3);
    SendMessageW(controller.Window(), WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE, 0);
    EXPECT_EQ(controller.Pads(), 0u);
    EXPECT_EQ(controller.PollInterval(), 0u);
    ASSERT_TRUE(PumpUntil([&] { return Game.Unplugged == 1; }));
    ASSERT_TRUE(PumpUntil(
        [&] {
            const int reads = XInput.AllReads();
            PumpUntil([] { return false; }, 2 * TController::SettleInterval);
            return XInput.AllReads() == reads;
        },
        2 * static_cast<int>(TController::SettleTime)));
}

TEST_F(ControllerTest, APadIsReadWhileThePlayerIsThereMoreOftenDuringAGame) {
    TController controller(Game, true, XInput.Table());
    WithAPad(controller);
    EXPECT_EQ(controller.PollInterval(), static_cast<UINT>(PadIdlePollInterval));
    Game.Running = true;
    ASSERT_TRUE(
        PumpUntil([&] { return controller.PollInterval() == static_cast<UINT>(PadPollInterval); }));

    controller.PresenceChanged(false);
    EXPECT_EQ(controller.PollInterval(), 0u);
    const int reads = XInput.Reads[1];
    PumpUntil([] { return false; }, 150);
    EXPECT_EQ(XInput.Reads[1], reads);
    controller.PresenceChanged(true);
    EXPECT_EQ(controller.PollInterval(), static_cast<UINT>(PadPollInterval));
}

TEST_F(ControllerTest, PressesAreTheGamesKeys) {
    TController controller(Game, true, XInput.Table());
    WithAPad(controller);
    Press(XINPUT_GAMEPAD_START);
    Game.Running = true;
    Press(XINPUT_GAMEPAD_A);
    Press(XINPUT_GAMEPAD_B);
    Press(XINPUT_GAMEPAD_DPAD_LEFT);
    Press(XINPUT_GAMEPAD_START);
    Press(XINPUT_GAMEPAD_BACK);
    EXPECT_EQ(Game.Keys,
              (std::vector<uint16_t>{VirtualKey::Space, VirtualKey::Control, VirtualKey::Shift,
                                     VirtualKey::Left, VirtualKey::Pause, VirtualKey::Escape}));
    // A menu open, or another window of the game's own active: nothing.
    Game.IsHeld = true;
    Press(XINPUT_GAMEPAD_A);
    EXPECT_EQ(Game.Keys.size(), 6u);
}

TEST_F(ControllerTest, AOrBClosesAMessageBoxAndTheGameGetsNoKey) {
    TController controller(Game, true, XInput.Table());
    WithAPad(controller);
    for (WORD button : {XINPUT_GAMEPAD_A, XINPUT_GAMEPAD_B}) {
        TInModalLoop act([&] {
            if (ModalBoxUp() == nullptr) {
                return false;
            }
            XInput.Set(1, button); // held until the box has closed by it
            return true;
        });
        const int answer = MessageBoxW(nullptr, L"Keys", L"Brindlex", MB_OK | MB_TASKMODAL);
        EXPECT_NE(answer, 0) << "button 0x" << std::hex << button;
        EXPECT_EQ(ModalBoxUp(), nullptr);
    }
    EXPECT_TRUE(Game.Keys.empty());
}

TEST_F(ControllerTest, NothingActsWhileThePlayerIsAwayNorWhatWasHeldMeanwhile) {
    TController controller(Game, true, XInput.Table());
    WithAPad(controller);
    controller.PresenceChanged(false);
    XInput.Set(1, XINPUT_GAMEPAD_A);
    PumpUntil([] { return false; }, 100);
    controller.PresenceChanged(true);
    PumpUntil([] { return false; }, 100);
    EXPECT_TRUE(Game.Keys.empty());
    XInput.Set(1, 0);
    Settle();
    Press(XINPUT_GAMEPAD_A);
    EXPECT_EQ(Game.Keys, (std::vector<uint16_t>{VirtualKey::Control}));
}

TEST_F(ControllerTest, TheLastPadUnpluggedIsToldToTheGame) {
    TController controller(Game, true, XInput.Table());
    WithAPad(controller);
    XInput.Unplug(1);
    ASSERT_TRUE(PumpUntil([&] { return Game.Unplugged == 1; }));
    EXPECT_EQ(controller.Pads(), 0u);
    EXPECT_EQ(controller.PollInterval(), 0u);
}

} // namespace

// XInput's pads into the shared layer's rules: which button is which press,
// the stick's direction, slots found and lost, and reads of found pads only.
#include "win32/controller/XInputPads.h"

#include "FakeXInput.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Keeps the presses in the order told, and how often the last pad went.
class TRecordingListener : public TPadListener {
public:
    void PadPressed(TPadButton button) override { Presses.push_back(button); }
    void LastPadUnplugged() override { ++LastGone; }
    std::vector<TPadButton> Presses;
    int LastGone = 0;
};

class XInputPadsTest : public ::testing::Test {
protected:
    TFakeXInput XInput;
    TRecordingListener Listener;
    // Built after XInput and Listener, which it uses, since members are built in the order
    // declared.
    TXInputPads Pads{Listener, XInput.Table()};
    // 4096 ticks short of the 32-bit wrap, so later times such as Now + PadRepeatDelay may come
    // out as small numbers past zero.
    uint32_t Now = 0xFFFFF000; // the tick count wraps during the tests
};

TEST_F(XInputPadsTest, EachButtonGivesItsPressAndOthersNone) {
    struct TCase {
        WORD Button;
        std::optional<TPadButton> Press;
    };
    const TCase cases[] = {
        {XINPUT_GAMEPAD_DPAD_LEFT, TPadButton::Left},
        {XINPUT_GAMEPAD_DPAD_RIGHT, TPadButton::Right},
        {XINPUT_GAMEPAD_DPAD_DOWN, TPadButton::Down},
        {XINPUT_GAMEPAD_A, TPadButton::A},
        {XINPUT_GAMEPAD_B, TPadButton::B},
        {XINPUT_GAMEPAD_START, TPadButton::Start},
        {XINPUT_GAMEPAD_BACK, TPadButton::Back},
        {XINPUT_GAMEPAD_DPAD_UP, std::nullopt},
        {XINPUT_GAMEPAD_X, std::nullopt},
        {XINPUT_GAMEPAD_Y, std::nullopt},
        {XINPUT_GAMEPAD_LEFT_SHOULDER, std::nullopt},
        {XINPUT_GAMEPAD_RIGHT_THUMB, std::nullopt},
    };
    XInput.PlugIn(2);
    // The pad counts only once a scan has found it; a poll reads found pads alone.
    Pads.Scan(Now);
    for (const TCase& c : cases) {
        Listener.Presses.clear();
        XInput.Set(2, c.Button);
        Pads.Poll(Now);
        // Each case lets go before the next, so none starts with a button held.
        XInput.Set(2, 0);
        Pads.Poll(Now);
        const std::vector<TPadButton> expected =
            c.Press ? std::vector<TPadButton>{*c.Press} : std::vector<TPadButton>{};
        EXPECT_EQ(Listener.Presses, expected) << "button 0x" << std::hex << c.Button;
    }
}

TEST_F(XInputPadsTest, TheLeftStickGivesDirectionsWithYPointingUp) {
    struct TCase {
        SHORT X, Y;
        std::optional<TPadButton> Press;
    };
    // Y above zero is up: full up gives nothing, like the pad's up button.
    const TCase cases[] = {
        {-20000, 0, TPadButton::Left}, {20000, 0, TPadButton::Right}, {0, -20000, TPadButton::Down},
        {0, -32768, TPadButton::Down}, {0, 32767, std::nullopt},      {-32768, 0, TPadButton::Left},
        {-8000, -8000, std::nullopt}, // inside the dead zone
    };
    XInput.PlugIn(0);
    Pads.Scan(Now);
    for (const TCase& c : cases) {
        Listener.Presses.clear();
        XInput.Set(0, 0, c.X, c.Y);
        Pads.Poll(Now);
        XInput.Set(0, 0);
        Pads.Poll(Now);
        const std::vector<TPadButton> expected =
            c.Press ? std::vector<TPadButton>{*c.Press} : std::vector<TPadButton>{};
        EXPECT_EQ(Listener.Presses, expected) << c.X << ", " << c.Y;
    }
}

TEST_F(XInputPadsTest, AStateReadAgainIsNoNewPressButAHeldDirectionRepeats) {
    XInput.PlugIn(1);
    Pads.Scan(Now);
    XInput.Set(1, XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_DPAD_RIGHT);
    Pads.Poll(Now);
    // The same packet read again at +10 and +20 gives nothing new.
    Pads.Poll(Now + 10);
    Pads.Poll(Now + 20);
    // Both come from the one read, the direction told before A.
    EXPECT_EQ(Listener.Presses, (std::vector<TPadButton>{TPadButton::Right, TPadButton::A}));
    // At the repeat delay only the held direction comes again, A does not: three presses in all.
    Pads.Poll(Now + PadRepeatDelay);
    EXPECT_EQ(Listener.Presses.back(), TPadButton::Right);
    EXPECT_EQ(Listener.Presses.size(), 3u);
}

TEST_F(XInputPadsTest, WhatAPadHoldsWhenFoundActsOnlyOnceLetGoAndPressedAgain) {
    XInput.PlugIn(0);
    XInput.Set(0, XINPUT_GAMEPAD_START, -30000, 0);
    // Start and the stick held left when the scan finds the pad are not presses, not even after
    // the repeat delay.
    Pads.Scan(Now);
    Pads.Poll(Now);
    Pads.Poll(Now + PadRepeatDelay);
    EXPECT_TRUE(Listener.Presses.empty());
    XInput.Set(0, 0);
    Pads.Poll(Now);
    EXPECT_TRUE(Listener.Presses.empty());
    XInput.Set(0, XINPUT_GAMEPAD_START, -30000, 0);
    Pads.Poll(Now);
    EXPECT_EQ(Listener.Presses, (std::vector<TPadButton>{TPadButton::Start, TPadButton::Left}));
}

TEST_F(XInputPadsTest, AScanLooksAtEverySlotAndAReadAtTheFoundPadsOnly) {
    Pads.Scan(Now);
    EXPECT_EQ(XInput.Reads, (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_EQ(Pads.Count(), 0u);
    Pads.Poll(Now);
    // Four reads, all by the scan: with no pad found, the poll reads no slot.
    EXPECT_EQ(XInput.AllReads(), 4); // no pad: nothing read

    XInput.PlugIn(1);
    XInput.PlugIn(3);
    Pads.Poll(Now);
    EXPECT_EQ(Pads.Count(), 0u); // found by a scan only
    Pads.Scan(Now);
    EXPECT_EQ(Pads.Count(), 2u);
    // Counts cleared so that only this poll's reads show: slots 1 and 3, none of the empty ones.
    XInput.Reads = {};
    Pads.Poll(Now);
    EXPECT_EQ(XInput.Reads, (std::array<int, 4>{0, 1, 0, 1}));
}

TEST_F(XInputPadsTest, APadGoneIsLetGoAndTheLastOnesGoingIsTold) {
    XInput.PlugIn(0);
    XInput.PlugIn(1);
    Pads.Scan(Now);
    XInput.Set(0, XINPUT_GAMEPAD_DPAD_LEFT);
    Pads.Poll(Now);
    ASSERT_EQ(Listener.Presses.size(), 1u);

    XInput.Unplug(0); // seen by a read as well as by a scan
    // The poll's read of slot 0 fails and the pad is dropped; with slot 1 still found, the
    // listener is told nothing.
    Pads.Poll(Now);
    EXPECT_EQ(Pads.Count(), 1u);
    EXPECT_EQ(Listener.LastGone, 0);
    Pads.Poll(Now + PadRepeatDelay); // its held direction repeats no more
    EXPECT_EQ(Listener.Presses.size(), 1u);

    XInput.Unplug(1);
    // With slot 1 empty too, the last pad's going is told once; a second scan tells it no more.
    Pads.Scan(Now);
    EXPECT_EQ(Pads.Count(), 0u);
    EXPECT_EQ(Listener.LastGone, 1);
    Pads.Scan(Now);
    EXPECT_EQ(Listener.LastGone, 1);

    // Back in its slot, it starts afresh.
    XInput.PlugIn(0);
    // Found afresh with nothing held, so B pressed after the scan is a new press.
    Pads.Scan(Now);
    XInput.Set(0, XINPUT_GAMEPAD_B);
    Pads.Poll(Now);
    EXPECT_EQ(Listener.Presses.back(), TPadButton::B);
}

TEST(XInputPadsWithoutXInputTest, HasNoPads) {
    TRecordingListener listener;
    // An empty table, as where XInput is absent: no pad is found, and with none ever found, none
    // is told gone.
    TXInputPads pads(listener, TXInput{});
    pads.Scan(0);
    pads.Poll(0);
    EXPECT_EQ(pads.Count(), 0u);
    EXPECT_EQ(listener.LastGone, 0);
}

} // namespace

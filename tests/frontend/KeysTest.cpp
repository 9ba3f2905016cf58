// The keypad's digits whatever Num Lock says, on X and on Windows, and the
// drop of keys held from before.
#include "core/VirtualKeys.h"
#include "frontend/FreshKeys.h"
#include "frontend/Keypad.h"
#include "frontend/Presence.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace VirtualKey;

TEST(Keypad, EveryDigitKeyGivesItsDigitWithNumLockOnOrOff) {
    struct Case {
        uint32_t keysym; // X's, as Qt gives it
        uint16_t key;    // Windows', and whether it is extended
        bool extended;
        uint16_t expected;
    } cases[] = {
        // Num Lock on: the digits themselves (Windows sends them as such).
        {0xffb4, Numpad4, false, Numpad4},
        {0xffb5, Numpad5, false, Numpad5},
        {0xffb8, Numpad8, false, Numpad8},
        // Num Lock off: the navigation keys, which Windows sends unextended.
        {0xff96 /* KP_Left */, Left, false, Numpad4},
        {0xff98 /* KP_Right */, Right, false, Numpad6},
        {0xff99 /* KP_Down */, Down, false, Numpad2},
        {0xff97 /* KP_Up */, Up, false, Numpad8},
        {0xff9d /* KP_Begin */, Clear, false, Numpad5},
        {0xff95 /* KP_Home */, Home, false, uint16_t(Numpad0 + 7)},
        {0xff9a /* KP_Prior */, Prior, false, uint16_t(Numpad0 + 9)},
        {0xff9c /* KP_End */, End, false, uint16_t(Numpad0 + 1)},
        {0xff9b /* KP_Next */, Next, false, uint16_t(Numpad0 + 3)},
        {0xff9e /* KP_Insert */, Insert, false, Numpad0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeypadKeyOfKeysym(c.keysym), c.expected) << std::hex << c.keysym;
        EXPECT_EQ(KeypadKeyOfVirtualKey(c.key, c.extended), c.expected) << c.key;
    }
}

TEST(Keypad, TheArrowsAndOtherKeysKeepTheirOwnCodes) {
    // The arrow keys' keysyms and the extended navigation keys on Windows.
    for (const uint32_t keysym : {0xff51u /* Left */, 0xff54u /* Down */, 0x20u, 0xffe3u}) {
        EXPECT_EQ(KeypadKeyOfKeysym(keysym), 0) << std::hex << keysym;
    }
    for (const uint16_t key : {Left, Right, Down, Up, Home, Insert}) {
        EXPECT_EQ(KeypadKeyOfVirtualKey(key, true), key) << key;
    }
    for (const uint16_t key : {Space, Control, Shift, Pause, Escape, Delete}) {
        EXPECT_EQ(KeypadKeyOfVirtualKey(key, false), key) << key;
    }
}

using TKind = TFreshKeys::TKind;
constexpr uint64_t A = 38, B = 56; // two keys, by scan code

struct KeyCase {
    const char* what;
    bool leftFirst; // the window was left after the first event
    std::vector<TFreshKeys::TKeyEvent> events;
    std::vector<bool> dropped;
};

TEST(FreshKeys, OnlyKeysPressedHereRepeatIntoTheWindow) {
    const KeyCase cases[] = {
        {"a press and its repeats act",
         false,
         {{TKind::Press, A, false, 10}, {TKind::Press, A, true, 40}, {TKind::Press, A, true, 70}},
         {false, false, false}},
        {"repeats of a key held as the window opened are dropped until it is let go",
         false,
         {{TKind::Press, A, true, 10},
          {TKind::Press, A, true, 40},
          {TKind::Release, A, false, 50},
          {TKind::Press, A, false, 90}},
         {true, true, false, false}},
        {"another key's press acts at once",
         false,
         {{TKind::Press, A, true, 10}, {TKind::Press, B, false, 12}, {TKind::Press, A, true, 40}},
         {true, false, true}},
        {"a key held as the player leaves counts as let go on the return",
         true,
         {{TKind::Press, A, false, 10}, {TKind::Press, A, true, 40}},
         {false, true}},
        {"on X a repeat is a release and a press of one moment: dropped for a key from before",
         false,
         {{TKind::Release, A, false, 100}, {TKind::Press, A, false, 100}},
         {false, true}},
        {"and kept for a key pressed here",
         false,
         {{TKind::Press, A, false, 60},
          {TKind::Release, A, false, 100},
          {TKind::Press, A, false, 100}},
         {false, false, false}},
        {"without times a release and a press are a fresh press",
         false,
         {{TKind::Release, A, false, 0}, {TKind::Press, A, false, 0}},
         {false, false}},
        {"an announced press is dropped like its press, and presses nothing itself",
         false,
         {{TKind::Announce, A, false, 5}, {TKind::Press, A, true, 40}},
         {false, true}},
    };
    for (const KeyCase& c : cases) {
        TFreshKeys keys;
        std::vector<bool> dropped;
        for (size_t i = 0; i < c.events.size(); ++i) {
            dropped.push_back(keys.Drop(c.events[i]));
            if (i == 0 && c.leftFirst) {
                keys.Left();
            }
        }
        EXPECT_EQ(dropped, c.dropped) << c.what;
    }
}

TEST(Presence, ThePlayerIsThereWhileTheProgramIsActiveAndTheWindowNotMinimised) {
    TPresence presence(true, false);
    EXPECT_TRUE(presence.Present());
    EXPECT_TRUE(presence.SetProgramActive(false)); // another program: gone
    EXPECT_FALSE(presence.Present());
    EXPECT_FALSE(presence.SetMinimised(true)); // still gone: no change
    EXPECT_FALSE(presence.SetProgramActive(true));
    EXPECT_FALSE(presence.Present()); // active, but minimised
    EXPECT_TRUE(presence.SetMinimised(false));
    EXPECT_TRUE(presence.Present());
    EXPECT_FALSE(presence.SetProgramActive(true)); // nothing changed
}

} // namespace

// The game's keys and the fresh-key events of Windows' key messages, and the
// error box's full stop.
#include "win32/KeyInput.h"
#include "core/VirtualKeys.h"
#include "win32/ErrorBox.h"

#include <gtest/gtest.h>

namespace {

// Bit 24 of a key message's lParam is Windows' extended-key flag; with it, the same virtual key is
// read as the arrow block's key rather than the keypad's.
constexpr LPARAM Extended = LPARAM{1} << 24;
// Builds a key message's lParam from a scan code: the code in bits 16 to 23 and a repeat count of
// 1 in the low word, so Scan(0x4B) is 0x4B0001.
LPARAM Scan(int code) {
    return LPARAM{code} << 16 | 1;
}

} // namespace

TEST(KeyInput, TheKeypadActsAsItsDigitsWithNumLockOffAndTheArrowsStayArrows) {
    const struct {
        WPARAM Key;
        LPARAM Flags;
        uint16_t Game;
    } cases[] = {
        {VK_LEFT, Scan(0x4B) | Extended, VirtualKey::Left},
        {VK_LEFT, Scan(0x4B), VirtualKey::Numpad4}, // keypad 4, Num Lock off
        {VK_RIGHT, Scan(0x4D), VirtualKey::Numpad6},
        {VK_DOWN, Scan(0x50), VirtualKey::Numpad2},
        {VK_UP, Scan(0x48), VirtualKey::Numpad8},
        {VK_CLEAR, Scan(0x4C), VirtualKey::Numpad5},
        {VK_UP, Scan(0x48) | Extended, VirtualKey::Up},
        {VK_NUMPAD4, Scan(0x4B), VirtualKey::Numpad4}, // Num Lock on
        {VK_CONTROL, Scan(0x1D), VirtualKey::Control},
        {VK_CONTROL, Scan(0x1D) | Extended, VirtualKey::Control}, // the right Ctrl
        {VK_SHIFT, Scan(0x36), VirtualKey::Shift},                // the right Shift
        {VK_PAUSE, Scan(0x45), VirtualKey::Pause},
        {'P', Scan(0x19), VirtualKey::P},
    };
    // On failure the row's virtual key and its flags, in hex, are printed so the failing case can
    // be found.
    for (const auto& c : cases) {
        EXPECT_EQ(GameKeyOf(c.Key, c.Flags), c.Game) << c.Key << " " << std::hex << c.Flags;
    }
}

TEST(KeyInput, KeyMessagesBecomeFreshKeyEventsByScanCode) {
    const MSG press{nullptr, WM_KEYDOWN, VK_LEFT, Scan(0x4B) | Extended, 0, {}};
    // Bit 30 is the previous key state: set, the key was already down, so this message is an
    // auto-repeat of the press above.
    const MSG repeat{nullptr, WM_KEYDOWN, VK_LEFT, Scan(0x4B) | Extended | LPARAM{1} << 30, 0, {}};
    const MSG release{nullptr, WM_KEYUP, VK_LEFT, Scan(0x4B) | Extended, 0, {}};
    // Same virtual key as the press but without the extended flag, so it differs only by where the
    // key sits.
    const MSG keypad{nullptr, WM_KEYDOWN, VK_LEFT, Scan(0x4B), 0, {}};
    const MSG character{nullptr, WM_CHAR, 'a', Scan(0x1E), 0, {}};
    const auto p = FreshKeyEventOf(press);
    const auto r = FreshKeyEventOf(repeat);
    const auto u = FreshKeyEventOf(release);
    const auto k = FreshKeyEventOf(keypad);
    // Asserted rather than expected because every line below dereferences these results.
    ASSERT_TRUE(p && r && u && k);
    EXPECT_EQ(p->Kind, TFreshKeys::TKind::Press);
    EXPECT_FALSE(p->Repeat);
    EXPECT_TRUE(r->Repeat);
    EXPECT_EQ(u->Kind, TFreshKeys::TKind::Release);
    EXPECT_EQ(p->Key, r->Key);
    EXPECT_EQ(p->Key, u->Key);
    EXPECT_NE(p->Key, k->Key); // the arrow and keypad 4 are two keys
    // A character message is not a key press or release, so it gives no event at all.
    EXPECT_FALSE(FreshKeyEventOf(character));

    // A held Esc from before: its repeats are dropped until a fresh press.
    TFreshKeys keys;
    // The order of these four calls matters: a repeat with no press seen is dropped, a release is
    // not, and once a fresh press has passed, the same repeat passes too.
    EXPECT_TRUE(keys.Drop(*r));
    EXPECT_FALSE(keys.Drop(*u));
    EXPECT_FALSE(keys.Drop(*p));
    EXPECT_FALSE(keys.Drop(*r));
}

TEST(ErrorBox, AMessageEndingInALetterOrDigitGetsAFullStop) {
    const struct {
        const char* Message;
        const char* Shown;
    } cases[] = {
        {"Unable to write to C:\\Games\\Brindlex.ini",
         "Unable to write to C:\\Games\\Brindlex.ini."},
        {"Done.", "Done."},
        {"Stop!", "Stop!"}, // "!" sorts before "."
        {"", ""},
        {"caf\xc3\xa9", "caf\xc3\xa9."},
    };
    // The empty message stays empty, and a message ending in a multi-byte UTF-8 letter still
    // counts as ending in a letter.
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorBoxText(c.Message), c.Shown);
    }
}

// The game window as Windows sees it: caption, border, client area, menu bar,
// side panel, and the scaling to the monitor's density.
// First: core/GameSounds.h's TSound::EndOfGame would shadow core/GameState.h's
// GameOver, were the state declared before it.
#include "win32/GameWindow.h"

#include "WindowTestSupport.h"

#include "core/GameState.h"
#include "tests/TestFiles.h"
#include "win32/ClientArea.h"
#include "win32/HighScoresWindow.h"
#include "win32/MenuBar.h"
#include "win32/Pictures.h"
#include "win32/SettingsWindow.h"

#include <gtest/gtest.h>

#include <string>

using namespace wintest;

namespace {

class GameWindowTest : public ::testing::Test {
protected:
    // A fixture's destructor runs after the test body, so this follows the destruction of every
    // form the test made.
    ~GameWindowTest() override { DrainQuit(); }

    // Each test names its Brindlex.ini inside a temporary directory of its own.
    testfiles::TempDirectory Folder;
    HINSTANCE Instance = GetModuleHandleW(nullptr);
};

// Reads an item's text by position into 128 wide characters, so longer captions come back cut; a
// separator reads as an empty string, which gameItems relies on.
std::wstring MenuText(HMENU menu, UINT position) {
    wchar_t text[128] = {};
    GetMenuStringW(menu, position, text, 128, MF_BYPOSITION);
    return text;
}

// Looks the item up by command ID; GetMenuState returns -1 for an item that is not there, which
// has both bits set, so a missing item counts as disabled.
bool Enabled(HMENU menu, UINT item) {
    return (GetMenuState(menu, item, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0;
}

} // namespace

TEST_F(GameWindowTest, IsAFixedWindowOfTheGivenClientSizeInTheMiddleOfTheScreen) {
    TForm1 form(Instance, Folder / "Brindlex.ini");
    form.Show(SW_SHOWNORMAL);
    HWND window = form.Handle();
    EXPECT_EQ(TextOf(window), L"Brindlex");
    // Caption, system menu and minimize box, but no maximize box or sizing border: the window
    // keeps the size it was given.
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    HMENU system = GetSystemMenu(window, FALSE);
    // -1 means the command is absent from the system menu, so Maximize and Size are removed, not
    // merely grayed.
    EXPECT_EQ(GetMenuState(system, SC_MAXIMIZE, MF_BYCOMMAND), static_cast<UINT>(-1));
    EXPECT_EQ(GetMenuState(system, SC_SIZE, MF_BYCOMMAND), static_cast<UINT>(-1));
    EXPECT_NE(GetMenuState(system, SC_MINIMIZE, MF_BYCOMMAND), static_cast<UINT>(-1));

    const SIZE client = ClientSize(window);
    // The same size as the 96 DPI row of the scaling table below.
    EXPECT_EQ(client.cx, 362);
    EXPECT_EQ(client.cy, 598);

    RECT frame{};
    GetWindowRect(window, &frame);
    MONITORINFO monitor{sizeof monitor, {}, {}, 0};
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    // Centred on the work area: comparing the sums of opposite edges avoids halving, and 1 pixel
    // of slack allows for an odd leftover; a 400-wide frame at 760 to 1160 in a work area from 0
    // to 1920 sums to 1920 on both sides.
    EXPECT_NEAR(frame.left + frame.right, monitor.rcWork.left + monitor.rcWork.right, 1);
    EXPECT_NEAR(frame.top + frame.bottom, monitor.rcWork.top + monitor.rcWork.bottom, 1);

    EXPECT_EQ(GetClassLongPtrW(window, GCLP_HCURSOR),
              reinterpret_cast<LONG_PTR>(LoadCursorW(nullptr, IDC_CROSS)));
    // WM_GETICON answers with the big icon's handle, zero when none is set.
    EXPECT_NE(SendMessageW(window, WM_GETICON, ICON_BIG, 0), 0);
}

TEST_F(GameWindowTest, TheMenuBarHasItsCaptionsAccessLettersAndStates) {
    TForm1 form(Instance, Folder / "Brindlex.ini");
    HMENU bar = GetMenu(form.Handle());
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(MenuText(bar, 0), L"&Game");
    EXPECT_EQ(MenuText(bar, 1), L"&Options");

    HMENU game = GetSubMenu(bar, 0);
    // The empty entries stand at the separators' positions, 3 and 5, which are checked again
    // below.
    const wchar_t* gameItems[] = {L"&New game (Space)",
                                  L"&Pause game (Pause)",
                                  L"&Abort game (Esc)",
                                  L"",
                                  L"&High scores",
                                  L"",
                                  L"&Exit"};
    ASSERT_EQ(GetMenuItemCount(game), 7);
    for (UINT i = 0; i < 7; ++i) {
        EXPECT_EQ(MenuText(game, i), gameItems[i]) << "item " << i;
    }
    EXPECT_TRUE(GetMenuState(game, 3, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_TRUE(GetMenuState(game, 5, MF_BYPOSITION) & MF_SEPARATOR);
    HMENU options = GetSubMenu(bar, 1);
    ASSERT_EQ(GetMenuItemCount(options), 3);
    EXPECT_EQ(MenuText(options, 0), L"&Keys");
    EXPECT_EQ(MenuText(options, 1), L"&Settings");
    EXPECT_EQ(MenuText(options, 2), L"S&ound");

    // No game yet: New on, Pause and Abort off; a game reverses them.
    EXPECT_TRUE(Enabled(bar, mniNew));
    EXPECT_FALSE(Enabled(bar, mniPause));
    EXPECT_FALSE(Enabled(bar, mniAbort));
    for (UINT item : {mniHighscores, mniExit, mniKeys, mniSettings, mniSound}) {
        EXPECT_TRUE(Enabled(bar, item));
    }
    EnableGameMenu(bar, true);
    EXPECT_FALSE(Enabled(bar, mniNew));
    EXPECT_TRUE(Enabled(bar, mniPause));
    EXPECT_TRUE(Enabled(bar, mniAbort));
}

TEST_F(GameWindowTest, TheCountersStartAtZeroAndShowTheGamesNumbers) {
    TForm1 form(Instance, Folder / "Brindlex.ini");
    const auto& counters = form.ClientArea().Counters();
    EXPECT_EQ(counters[0], L"0");
    EXPECT_EQ(counters[1], L"0");
    EXPECT_EQ(counters[2], L"0");
    TPictures pictures(Instance);
    TClientArea client(pictures);
    // The largest 32-bit unsigned value is shown in full, with no separators or shortening.
    client.ShowCounters(4294967295u, 35, 2);
    EXPECT_EQ(client.Counters()[0], L"4294967295");
    EXPECT_EQ(client.Counters()[1], L"35");
    EXPECT_EQ(client.Counters()[2], L"2");
}

TEST_F(GameWindowTest, TheClientAreaScalesWithTheDensityAndTheWellStaysWhole) {
    TPictures pictures(Instance);
    TClientArea client(pictures);
    // Height is WellRows cells, so 598 at 46 pixels a cell gives 13 rows, and 13 × 58 = 754 at 120
    // DPI. Cells follow DPI/96 to whole pixels, 46 × 1.25 = 57.5 becoming 58; the width does not
    // scale in proportion, 362 × 1.25 being 452.5, not 456.
    const struct {
        UINT Dpi;
        int Cell;
        LONG Width, Height;
    } cases[] = {
        {96, 46, 362, 598},   // every pixel as laid out
        {120, 58, 456, 754},  // 125 %: the panel as wide as ever beside six cells
        {144, 69, 543, 897},  // 150 %
        {192, 92, 724, 1196}, // 200 %: the double pictures as they are
    };
    for (const auto& c : cases) {
        client.SetDpi({c.Dpi});
        EXPECT_EQ(pictures.CellSize(), c.Cell) << c.Dpi;
        EXPECT_EQ(client.Size().cx, c.Width) << c.Dpi;
        EXPECT_EQ(client.Size().cy, c.Height) << c.Dpi;
        EXPECT_EQ(client.Size().cy, WellRows * c.Cell) << c.Dpi;
    }
}

TEST_F(GameWindowTest, AnotherWindowOfTheGameWithTheKeyboardHoldsTheGame) {
    TForm1 form(Instance, Folder / "Brindlex.ini");
    form.Show(SW_SHOWNORMAL);
    tForm2 settings(Instance, form.Handle(), form, [this] { return Folder / "Brindlex.ini"; });
    TForm3 scores(Instance, form.Handle(), form);
    SetForegroundWindow(form.Handle());
    // Activation changes reach the window as messages, so each check first waits until Windows
    // reports the expected active window and only then asks whether the game is held.
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == form.Handle(); }));
    EXPECT_FALSE(form.Pump().GameHeld());

    settings.Toggle();
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == settings.Handle(); }));
    // Another window of the game taking the keyboard holds the game; the form's own activation
    // releases it.
    EXPECT_TRUE(form.Pump().GameHeld());
    settings.Toggle();
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == form.Handle(); }));
    EXPECT_FALSE(form.Pump().GameHeld());

    // The high scores window holds the game the same way as the settings window.
    scores.Toggle();
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == scores.Handle(); }));
    EXPECT_TRUE(form.Pump().GameHeld());
    // Hidden, it gives the keyboard back to the game window.
    scores.Toggle();
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == form.Handle(); }));
    EXPECT_FALSE(form.Pump().GameHeld());
}

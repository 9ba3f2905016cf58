// The settings window: its place for every control, the tab order, the
// scroll bars' rule, and what Ok, Cancel, Esc and the close box leave.
#include "WindowTestSupport.h"

#include "store/GameSettings.h"
#include "tests/TestFiles.h"
#include "win32/SettingsWindow.h"

#include <gtest/gtest.h>

#include <string>

using namespace wintest;

namespace {

class SettingsWindowTest : public ::testing::Test {
protected:
    SettingsWindowTest() {
        // RegisterClassW's result is not checked: from the second test on, the class already
        // exists and CreateWindowW uses it.
        WNDCLASSW owner{};
        owner.lpfnWndProc = DefWindowProcW;
        owner.hInstance = Instance;
        owner.lpszClassName = L"SettingsWindowTest.Owner";
        RegisterClassW(&owner);
        Owner = CreateWindowW(L"SettingsWindowTest.Owner", L"owner", WS_OVERLAPPEDWINDOW, 0, 0, 100,
                              100, nullptr, nullptr, Instance, nullptr);
    }
    // Each form is a local of its test, so it is destroyed before this destructor removes the
    // owner.
    ~SettingsWindowTest() override { DestroyWindow(Owner); }

    // SB_CTL reads the position of a scroll bar control itself rather than a window's own bar.
    static int Position(HWND bar) { return GetScrollPos(bar, SB_CTL); }
    // Sends what Windows sends for a horizontal scroll bar control: the request in wParam's low
    // word, a thumb position of 0 in its high word, and the bar's handle in lParam.
    static void Scroll(tForm2& form, HWND bar, WORD request) {
        SendMessageW(form.Handle(), WM_HSCROLL, request, reinterpret_cast<LPARAM>(bar));
    }

    // Each form gets a lambda giving a path inside this folder, so whatever Ok writes lands here
    // and is removed with it.
    testfiles::TempDirectory Folder;
    HINSTANCE Instance = GetModuleHandleW(nullptr);
    HWND Owner;
    // Left default-constructed, it shows as height 0, 35 jewels and speed 10 in the tests below.
    TGameSettings Settings;
};

} // namespace

TEST_F(SettingsWindowTest, IsASmallTopmostToolWindowCreatedHidden) {
    tForm2 form(Instance, Owner, Settings, [this] { return Folder / "Brindlex.ini"; });
    HWND window = form.Handle();
    EXPECT_EQ(TextOf(window), L"Settings");
    EXPECT_FALSE(IsWindowVisible(window));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    EXPECT_EQ(ClientSize(window).cx, 346);
    EXPECT_EQ(ClientSize(window).cy, 188);
}

TEST_F(SettingsWindowTest, EveryControlStandsWhereItBelongs) {
    tForm2 form(Instance, Owner, Settings, [this] { return Folder / "Brindlex.ini"; });
    const struct {
        HWND Control;
        const wchar_t* Text;
        RECT Place; // left, top, right, bottom
    } controls[] = {
        {form.scrlHeight, L"", {128, 8, 321, 33}},
        {form.scrlLvlChg, L"", {128, 40, 321, 65}},
        {form.scrlSpeed, L"", {128, 72, 321, 97}},
        {form.chkNext, L"Show next  block", {8, 112, 209, 137}},
        {form.btnCancel, L"Cancel", {8, 144, 145, 177}},
        {form.btnOk, L"Ok", {184, 144, 321, 177}},
        // Each label as large as its text in MS Sans Serif, 14 pixels.
        {form.lblHeight, L"Starting height:", {8, 8, 95, 24}},
        {form.lblLvlChg, L"Jewels to level up:", {8, 40, 117, 56}},
        {form.lblSpeed, L"Game speed:", {8, 72, 90, 88}},
        {form.lblHeightV, L"0", {328, 8, 335, 24}},
        {form.lblLvlChgV, L"35", {328, 40, 342, 56}},
        {form.lblSpeedV, L"10", {328, 72, 342, 88}},
    };
    for (const auto& c : controls) {
        const std::wstring text = TextOf(c.Control);
        const RECT place = PlaceIn(form.Handle(), c.Control);
        EXPECT_EQ(text, c.Text);
        EXPECT_EQ(place.left, c.Place.left) << std::string(text.begin(), text.end());
        EXPECT_EQ(place.top, c.Place.top) << std::string(text.begin(), text.end());
        EXPECT_EQ(place.right, c.Place.right) << std::string(text.begin(), text.end());
        EXPECT_EQ(place.bottom, c.Place.bottom) << std::string(text.begin(), text.end());
    }
    // Tab leads from the bars to the check box and the buttons; labels take no stop.
    const HWND order[] = {form.scrlHeight, form.scrlLvlChg, form.scrlSpeed,
                          form.chkNext,    form.btnCancel,  form.btnOk};
    for (size_t i = 0; i < std::size(order); ++i) {
        // The modulo wraps the last stop, btnOk, back to the first, scrlHeight.
        EXPECT_EQ(GetNextDlgTabItem(form.Handle(), order[i], FALSE), order[(i + 1) % 6]) << i;
    }
    for (HWND label : {form.lblHeight, form.lblHeightV}) {
        EXPECT_FALSE(GetWindowLongPtrW(label, GWL_STYLE) & WS_TABSTOP);
    }
    // Neither button is a default button.
    for (HWND button : {form.btnOk, form.btnCancel}) {
        EXPECT_FALSE(GetWindowLongPtrW(button, GWL_STYLE) & BS_DEFPUSHBUTTON);
    }
}

// The rows give the ranges: height 0 to 10 (50 shows 10, -3 shows 0), jewels 10 to 90 (5 shows 10,
// 99 shows 90), speed 1 to 10 (0 shows 1, 11 shows 10).
TEST_F(SettingsWindowTest, TheBarsShowTheSettingsClampedIntoTheirRanges) {
    const struct {
        TGameSettings Stored;
        int Height, LvlChg, Speed;
        bool Next;
    } cases[] = {
        {{0, 35, 10, true}, 0, 35, 10, true}, // the defaults
        {{50, 5, 0, false}, 10, 10, 1, false},
        {{-3, 99, 11, true}, 0, 90, 10, true},
    };
    for (const auto& c : cases) {
        Settings = c.Stored;
        tForm2 form(Instance, Owner, Settings, [this] { return Folder / "Brindlex.ini"; });
        EXPECT_EQ(Position(form.scrlHeight), c.Height);
        EXPECT_EQ(Position(form.scrlLvlChg), c.LvlChg);
        EXPECT_EQ(Position(form.scrlSpeed), c.Speed);
        EXPECT_EQ(TextOf(form.lblHeightV), std::to_wstring(c.Height));
        EXPECT_EQ(TextOf(form.lblLvlChgV), std::to_wstring(c.LvlChg));
        EXPECT_EQ(TextOf(form.lblSpeedV), std::to_wstring(c.Speed));
        EXPECT_EQ(SendMessageW(form.chkNext, BM_GETCHECK, 0, 0) == BST_CHECKED, c.Next);
        int low = 0;
        int high = 0;
        GetScrollRange(form.scrlLvlChg, SB_CTL, &low, &high);
        EXPECT_EQ(low, 10);
        EXPECT_EQ(high, 90);
        // SIF_PAGE asks for the page size alone; a page of 0 leaves the thumb at the system's
        // size.
        SCROLLINFO info{sizeof info, SIF_PAGE, 0, 0, 0, 0, 0};
        GetScrollInfo(form.scrlLvlChg, SB_CTL, &info);
        EXPECT_EQ(info.nPage, 0u); // the thumb keeps the system's size
    }
}

TEST_F(SettingsWindowTest, ALineAndAPageAreOneStepAndTheEndsAreTheRange) {
    tForm2 form(Instance, Owner, Settings, [this] { return Folder / "Brindlex.ini"; });
    HWND bar = form.scrlLvlChg;
    const struct {
        WORD Request;
        int Position;
    } steps[] = {
        {SB_PAGERIGHT, 36}, {SB_LINERIGHT, 37}, {SB_PAGELEFT, 36},
        {SB_LINELEFT, 35},  {SB_RIGHT, 90},     {SB_LINERIGHT, 90},
        {SB_LEFT, 10},      {SB_PAGELEFT, 10},  {SB_ENDSCROLL, 10},
    };
    for (const auto& step : steps) {
        Scroll(form, bar, step.Request);
        EXPECT_EQ(Position(bar), step.Position) << step.Request;
        EXPECT_EQ(TextOf(form.lblLvlChgV), std::to_wstring(step.Position));
    }
    // The value label grows to the right of its place with its digits.
    EXPECT_EQ(PlaceIn(form.Handle(), form.lblLvlChgV).left, 328);
}

TEST_F(SettingsWindowTest, OkSavesTheFourKeysAndEverythingElseLeavesTheSettings) {
    tForm2 form(Instance, Owner, Settings, [this] { return Folder / "Brindlex.ini"; });
    form.Toggle();
    ASSERT_TRUE(IsWindowVisible(form.Handle()));

    // Cancel, Esc (the dialog manager's IDCANCEL), the close box and the
    // menu: hidden, the settings and the file untouched, the bars back.
    const std::function<void()> leaves[] = {
        [&] { SendMessageW(form.btnCancel, BM_CLICK, 0, 0); },
        [&] { SendMessageW(form.Handle(), WM_COMMAND, IDCANCEL, 0); },
        [&] { SendMessageW(form.Handle(), WM_CLOSE, 0, 0); },
        [&] { form.Toggle(); },
    };
    // Every way of leaving hides the form, so each pass after the first has to reopen it before
    // moving a bar.
    for (const auto& leave : leaves) {
        if (!IsWindowVisible(form.Handle())) {
            form.Toggle();
        }
        // Speed starts at 10; one line left shows 9, and after leaving both the bar and its label
        // must be back at 10 while Settings still says 10.
        Scroll(form, form.scrlSpeed, SB_LINELEFT);
        EXPECT_EQ(Position(form.scrlSpeed), 9);
        leave();
        EXPECT_FALSE(IsWindowVisible(form.Handle()));
        EXPECT_EQ(Position(form.scrlSpeed), 10);
        EXPECT_EQ(TextOf(form.lblSpeedV), L"10");
        EXPECT_EQ(Settings.Speed, 10);
    }
    // None of the four ways of leaving writes the file.
    EXPECT_FALSE(testfiles::ReadFileIfAny(Folder / "Brindlex.ini"));

    // Enter on a bar asks the dialog manager for IDOK: no button of ours.
    form.Toggle();
    // IDOK from the dialog manager is not handled as Ok: the window stays open and nothing is
    // saved.
    SendMessageW(form.Handle(), WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(IsWindowVisible(form.Handle()));

    // Height goes from 0 to 1, speed to the low end of 1, the check box from checked to unchecked,
    // and jewels are left at 35.
    Scroll(form, form.scrlHeight, SB_LINERIGHT);
    Scroll(form, form.scrlSpeed, SB_LEFT);
    SendMessageW(form.chkNext, BM_CLICK, 0, 0);
    SendMessageW(form.btnOk, BM_CLICK, 0, 0);
    EXPECT_FALSE(IsWindowVisible(form.Handle()));
    EXPECT_EQ(Settings.StartingHeight, 1);
    EXPECT_EQ(Settings.LevelChange, 35);
    EXPECT_EQ(Settings.Speed, 1);
    EXPECT_FALSE(Settings.ShowNext);
    const auto file = testfiles::ReadFileIfAny(Folder / "Brindlex.ini");
    ASSERT_TRUE(file);
    // Each key is found as a substring, so neither its place in the file nor any other line is
    // checked.
    for (const char* key : {"Starting_Height=1", "Level_Change=35", "Speed=1", "Show_Next=0"}) {
        EXPECT_NE(file->find(key), std::string::npos) << key << " in " << *file;
    }
    // After Ok the bar keeps the value just saved rather than going back.
    EXPECT_EQ(Position(form.scrlSpeed), 1);
}

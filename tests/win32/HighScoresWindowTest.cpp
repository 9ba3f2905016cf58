// The high-scores window: a dialog-framed window at the screen's corner, its
// grid filled from the table at each showing.
#include "WindowTestSupport.h"

#include "store/HighScoreTable.h"
#include "win32/HighScoresWindow.h"

#include <gtest/gtest.h>

#include <string>

using namespace wintest;

namespace {

THighScoreTable DefaultTable() {
    THighScoreTable table;
    for (int n = 1; n <= HighScorePlaces; ++n) {
        table.HiName[n] = "Nobody";
        table.HiScore[n] = static_cast<uint32_t>((11 - n) * 100);
        table.HiJewels[n] = static_cast<uint32_t>((11 - n) * 10);
    }
    return table;
}

class HighScoresWindowTest : public ::testing::Test {
protected:
    HINSTANCE Instance = GetModuleHandleW(nullptr);
    THighScoreTable Table = DefaultTable();
};

} // namespace

TEST_F(HighScoresWindowTest, IsADialogFramedWindowWithoutATaskbarEntryAtTheScreensCorner) {
    TForm3 form(Instance, nullptr, Table);
    HWND window = form.Handle();
    EXPECT_EQ(TextOf(window), L"High Scores");
    EXPECT_FALSE(IsWindowVisible(window));
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    EXPECT_TRUE(exStyle & WS_EX_DLGMODALFRAME);
    EXPECT_FALSE(exStyle & (WS_EX_TOPMOST | WS_EX_APPWINDOW));
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    // Owned by a window that never shows: no taskbar entry of its own.
    HWND owner = GetWindow(window, GW_OWNER);
    ASSERT_NE(owner, nullptr);
    EXPECT_FALSE(IsWindowVisible(owner));
    EXPECT_EQ(ClientSize(window).cx, 405);
    EXPECT_EQ(ClientSize(window).cy, 277);
    // The grid fills the client area: four columns and their lines, eleven
    // rows of 24 pixels and theirs, a 1-pixel border.
    const RECT grid = PlaceIn(window, form.strngrdHS->Handle());
    EXPECT_EQ(grid.left, 0);
    EXPECT_EQ(grid.top, 0);
    EXPECT_EQ(grid.right, 405);
    EXPECT_EQ(grid.bottom, 277);

    form.Toggle();
    EXPECT_TRUE(IsWindowVisible(window));
    RECT frame{};
    GetWindowRect(window, &frame);
    EXPECT_EQ(frame.left, 0);
    EXPECT_EQ(frame.top, 0);
}

TEST_F(HighScoresWindowTest, EachShowingCopiesTheTableIntoTheGrid) {
    Table.HiScore[3] = 4294967295u; // held as -1 in a profile
    Table.HiName[2] = "Zo\xc3\xab";
    TForm3 form(Instance, nullptr, Table);
    TStringGrid& grid = *form.strngrdHS;
    EXPECT_EQ(grid.Cells(1, 1), L""); // empty until shown
    form.Toggle();
    const wchar_t* header[] = {L"", L"Name", L"Jewels", L"Score"};
    for (int col = 0; col < 4; ++col) {
        EXPECT_EQ(grid.Cells(col, 0), header[col]);
    }
    EXPECT_EQ(grid.Cells(0, 1), L"1");
    EXPECT_EQ(grid.Cells(1, 1), L"Nobody");
    EXPECT_EQ(grid.Cells(2, 1), L"100"); // jewels before the score
    EXPECT_EQ(grid.Cells(3, 1), L"1000");
    EXPECT_EQ(grid.Cells(1, 2), L"Zo\u00eb");
    EXPECT_EQ(grid.Cells(3, 3), L"4294967295");
    EXPECT_EQ(grid.Cells(0, 10), L"10");
    EXPECT_EQ(grid.Cells(3, 10), L"100");

    // A change shows only at the next showing.
    Table.HiName[1] = "Tess";
    EXPECT_EQ(grid.Cells(1, 1), L"Nobody");
    form.Toggle();
    EXPECT_FALSE(IsWindowVisible(form.Handle()));
    form.Toggle();
    EXPECT_EQ(grid.Cells(1, 1), L"Tess");
}

TEST_F(HighScoresWindowTest, TheKeysMoveTheCurrentCellAmongThePlacesAndEscCloses) {
    TForm3 form(Instance, nullptr, Table);
    form.Toggle();
    TStringGrid& grid = *form.strngrdHS;
    HWND cells = grid.Handle();
    EXPECT_EQ(grid.Current().x, 1);
    EXPECT_EQ(grid.Current().y, 1);
    EXPECT_EQ(SendMessageW(cells, WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS, DLGC_WANTARROWS);
    const struct {
        WPARAM Key;
        LONG Col, Row;
    } moves[] = {
        {VK_UP, 1, 1},   // the header row takes no current cell
        {VK_LEFT, 1, 1}, // nor the place column
        {VK_DOWN, 1, 2},  {VK_RIGHT, 2, 2}, {VK_END, 3, 2},   {VK_NEXT, 3, 10},
        {VK_DOWN, 3, 10}, {VK_HOME, 1, 10}, {VK_PRIOR, 1, 1},
    };
    for (const auto& move : moves) {
        SendMessageW(cells, WM_KEYDOWN, move.Key, 0);
        EXPECT_EQ(grid.Current().x, move.Col) << move.Key;
        EXPECT_EQ(grid.Current().y, move.Row) << move.Key;
    }
    // The dialog manager turns Esc into IDCANCEL: the window hides.
    SendMessageW(form.Handle(), WM_COMMAND, IDCANCEL, 0);
    EXPECT_FALSE(IsWindowVisible(form.Handle()));
}

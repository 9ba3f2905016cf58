// The settings window's controls, the high-score grid's rows and the key help.
#include "frontend/HighScoreGrid.h"
#include "frontend/KeyHelp.h"
#include "frontend/SettingsForm.h"

#include <gtest/gtest.h>

namespace {

// ControlsFor clamps each value to its control's range: {-3, 5, 0} shows as {0, 10, 1} and {14,
// 91, 15} as {10, 90, 10}; the fourth value passes through.
TEST(SettingsForm, ShowsEachStoredValueClampedAndOkTakesTheControls) {
    struct Case {
        TGameSettings stored;
        TSettingsControls shown;
    } cases[] = {
        {{0, 35, 10, true}, {0, 35, 10, true}},
        {{10, 90, 1, false}, {10, 90, 1, false}},
        {{-3, 5, 0, true}, {0, 10, 1, true}},
        {{14, 91, 15, false}, {10, 90, 10, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ControlsFor(c.stored), c.shown) << c.stored.StartingHeight;
    }
    // Out-of-range values to begin with, to show TakeControls replaces them all: Speed 15 becomes
    // the control's 7.
    TGameSettings settings{14, 91, 15, true};
    TakeControls({3, 50, 7, false}, settings);
    EXPECT_EQ(ControlsFor(settings), (TSettingsControls{3, 50, 7, false}));
    EXPECT_EQ(settings.Speed, 7);
}

// Row 0 is the header with an empty place column; rows 1 to 10 give place, name, jewels and score.
TEST(HighScoreGrid, HasAHeaderAndOneRowAPlaceWithUnsignedNumbers) {
    THighScoreTable table;
    for (int place = 1; place <= HighScorePlaces; ++place) {
        table.HiName[place] = "Nobody";
        table.HiScore[place] = static_cast<uint32_t>((11 - place) * 100);
        table.HiJewels[place] = static_cast<uint32_t>((11 - place) * 10);
    }
    // A Windows-1252 name is shown as UTF-8, read as NameAsText reads it.
    table.HiName[2] = "Zo\xEB";
    // The largest uint32_t must print as itself, not as a negative number.
    table.HiScore[3] = 4294967295u; // -1 in the profile
    const THighScoreRows rows = HighScoreRows(table, Untranslated);
    EXPECT_EQ(rows[0], (std::array<std::string, 4>{"", "Name", "Jewels", "Score"}));
    EXPECT_EQ(rows[1], (std::array<std::string, 4>{"1", "Nobody", "100", "1000"}));
    EXPECT_EQ(rows[2][1], "Zo\xC3\xAB");
    EXPECT_EQ(rows[3][3], "4294967295");
    EXPECT_EQ(rows[10], (std::array<std::string, 4>{"10", "Nobody", "10", "100"}));
}

// Eight lines joined by \r\n, with tabs aligning the key names after each action.
TEST(KeyHelp, HasTheEightLinesOfTheKeys) {
    EXPECT_EQ(KeysHelp(Untranslated),
              "Left:\t\tLeft or numpad 4\r\nRight:\t\tRight or numpad 6\r\n"
              "Down:\t\tDown or numpad 2\r\nRotate down:\tCtrl or numpad 5\r\n"
              "Rotate up:\tShift or numpad 8\r\nStart new game:\tSpace\r\n"
              "Pause:\t\tPause or P\r\nEnd game:\tEsc");
}

} // namespace

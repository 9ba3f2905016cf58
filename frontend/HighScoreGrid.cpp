/*
 * Builds the grid's text rows from the table: translated headings first, then each place's number,
 * its name as shown, its jewels and its score.
 */
#include "frontend/HighScoreGrid.h"

#include "frontend/PlayerNames.h"
#include "frontend/WindowTexts.h"

THighScoreRows HighScoreRows(const THighScoreTable& table, const TTranslate& translate) {
    THighScoreRows rows;
    rows[0] = {"", Translated(translate, HighScoresTexts::Name),
               Translated(translate, HighScoresTexts::Jewels),
               Translated(translate, HighScoresTexts::Score)};
    // Places run from 1, so a row's index equals its place and the table's arrays are read from
    // index 1.
    for (int place = 1; place <= HighScorePlaces; ++place) {
        rows[static_cast<size_t>(place)] = {
            std::to_string(place), ShownName(table.HiName[place], translate),
            std::to_string(table.HiJewels[place]), std::to_string(table.HiScore[place])};
    }
    return rows;
}

// The high-scores window's grid: a header row, then one row a place.
#pragma once

#include "frontend/Texts.h"
#include "store/HighScoreTable.h"

#include <array>
#include <string>

// [row][column]: row 0 the headings (the place column has none), rows 1..10
// the places: the place, the name as the player reads it, the jewels, the
// score, the numbers unsigned and without separators.
using THighScoreRows = std::array<std::array<std::string, 4>, HighScorePlaces + 1>;

THighScoreRows HighScoreRows(const THighScoreTable& table, const TTranslate& translate);

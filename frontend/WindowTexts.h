// Every text of the game's windows, in English, each in the context its
// translations are kept under (the window it belongs to). Each front end
// shows them through its translator, so both show the same words.
#pragma once

#include "frontend/Texts.h"

struct TText {
    const char* Context;
    const char* Source;
};

// The text in the player's language.
inline std::string Translated(const TTranslate& translate, TText text) {
    return translate(text.Context, text.Source);
}

// The game window: its menus (each caption's "&" before its access letter)
// and the headings of its side panel.
namespace GameWindowTexts {
constexpr TText Game{"TForm1", QT_TRANSLATE_NOOP("TForm1", "&Game")};
constexpr TText NewGame{"TForm1", QT_TRANSLATE_NOOP("TForm1", "&New game (Space)")};
constexpr TText PauseGame{"TForm1", QT_TRANSLATE_NOOP("TForm1", "&Pause game (Pause)")};
constexpr TText AbortGame{"TForm1", QT_TRANSLATE_NOOP("TForm1", "&Abort game (Esc)")};
constexpr TText HighScores{"TForm1", QT_TRANSLATE_NOOP("TForm1", "&High scores")};
constexpr TText Exit{"TForm1", QT_TRANSLATE_NOOP("TForm1", "&Exit")};
constexpr TText Options{"TForm1", QT_TRANSLATE_NOOP("TForm1", "&Options")};
constexpr TText Keys{"TForm1", QT_TRANSLATE_NOOP("TForm1", "&Keys")};
constexpr TText Settings{"TForm1", QT_TRANSLATE_NOOP("TForm1", "&Settings")};
constexpr TText Sound{"TForm1", QT_TRANSLATE_NOOP("TForm1", "S&ound")};
constexpr TText ScoreHeading{"TForm1", QT_TRANSLATE_NOOP("TForm1", "Score:")};
constexpr TText JewelsHeading{"TForm1", QT_TRANSLATE_NOOP("TForm1", "Jewels:")};
constexpr TText LevelHeading{"TForm1", QT_TRANSLATE_NOOP("TForm1", "Level:")};
constexpr TText NextHeading{"TForm1", QT_TRANSLATE_NOOP("TForm1", "Next:")};
// Said after the reason, when the program ends with a high score unsaved.
constexpr TText ScoreLost{"TForm1",
                          QT_TRANSLATE_NOOP("TForm1", "The new high score could not be saved.")};
} // namespace GameWindowTexts

// The settings window.
namespace SettingsTexts {
constexpr TText Caption{"tForm2", QT_TRANSLATE_NOOP("tForm2", "Settings")};
constexpr TText ShowNext{"tForm2", QT_TRANSLATE_NOOP("tForm2", "Show next  block")};
constexpr TText Cancel{"tForm2", QT_TRANSLATE_NOOP("tForm2", "Cancel")};
constexpr TText Ok{"tForm2", QT_TRANSLATE_NOOP("tForm2", "Ok")};
constexpr TText StartingHeight{"tForm2", QT_TRANSLATE_NOOP("tForm2", "Starting height:")};
constexpr TText LevelChange{"tForm2", QT_TRANSLATE_NOOP("tForm2", "Jewels to level up:")};
constexpr TText Speed{"tForm2", QT_TRANSLATE_NOOP("tForm2", "Game speed:")};
} // namespace SettingsTexts

// The high-scores window.
namespace HighScoresTexts {
constexpr TText Caption{"TForm3", QT_TRANSLATE_NOOP("TForm3", "High Scores")};
constexpr TText Name{"TForm3", QT_TRANSLATE_NOOP("TForm3", "Name")};
constexpr TText Jewels{"TForm3", QT_TRANSLATE_NOOP("TForm3", "Jewels")};
constexpr TText Score{"TForm3", QT_TRANSLATE_NOOP("TForm3", "Score")};
} // namespace HighScoresTexts

// The name prompt of a new high score.
namespace NamePromptTexts {
//: Broken English on purpose: a joke that players know as it stands. Keep
//: it in English unless your language has a joke of its own that players
//: read the same way. The prompt ends a game, which always ends lost, for
//: any of the ten places: "Victory!" or "Winner!" would be false.
constexpr TText Caption{"TNamePrompt", QT_TRANSLATE_NOOP("TNamePrompt", "You're Winner!")};
constexpr TText Placed{"TNamePrompt",
                       QT_TRANSLATE_NOOP("TNamePrompt", "You placed #%1 with your score of %2.")};
constexpr TText EnterName{"TNamePrompt", QT_TRANSLATE_NOOP("TNamePrompt", "Enter your name:")};
constexpr TText Ok{"TNamePrompt", QT_TRANSLATE_NOOP("TNamePrompt", "OK")};
constexpr TText Cancel{"TNamePrompt", QT_TRANSLATE_NOOP("TNamePrompt", "Cancel")};
} // namespace NamePromptTexts

// The end of every game: a score that earns a place asks for a name, takes the
// place, and the table is saved.
#include "core/Game.h"

#include "store/IniFile.h"

void TGame::EnterHighScore() {
    const uint32_t score = Score;
    const uint32_t jewels = JewelCount;
    // Another copy of the game may have saved scores since this one read the
    // table: the place, the prompt and the high-scores window go by the file.
    THighScoreHost& host = FRoles.HighScores;
    {
        TIniFile ini(host.ProfileFileName());
        RefreshHighScores(ini);
    }
    const int place = HighScorePlace(score);
    // The end of a game is heard once: as a fanfare when the score earns a
    // place and its prompt opens, otherwise as the end. A game paused when it
    // was stopped is over now, and sounds; a program that is ending does not.
    if (!FRoles.Pump.Terminated()) {
        FRoles.Sounds.Play(place == 0 ? TSound::EndOfGame : TSound::HighScore, 0);
    }
    if (place == 0) {
        return;
    }
    const std::string name = HighScoreName(host.InputQuery(place, score, HiName[1]));
    TIniFile ini(host.ProfileFileName());
    SaveNewHighScore(ini, name, score, jewels);
}

void TGame::RetryHighScoreSave() {
    if (!HasUnsavedScores()) {
        return;
    }
    TIniFile ini(FRoles.HighScores.ProfileFileName());
    SaveUnsavedScores(ini);
}

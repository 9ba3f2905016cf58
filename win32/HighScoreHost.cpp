#include "win32/HighScoreHost.h"

#include "frontend/PlayerNames.h"
#include "store/ProfilePlace.h"
#include "win32/ClientArea.h"
#include "win32/EventPump.h"
#include "win32/NamePrompt.h"
#include "win32/Translate.h"

std::string TWindowHighScoreHost::InputQuery(int place, uint32_t score, const std::string& value) {
    if (FPump.Terminated()) {
        // The program is ending: the prompt closes at once, as cancelled.
        return value;
    }
    // The end picture is on the screen before the prompt covers the game.
    FClient.Flush();
    const std::optional<std::string> answer =
        AskName(FWindow, HighScoreCaption(WinTranslate),
                HighScorePrompt(place, score, WinTranslate), ShownName(value, WinTranslate), FPump);
    if (!answer) {
        return value; // byte for byte, whatever its encoding
    }
    return StoredName(*answer, WinTranslate);
}

std::string TWindowHighScoreHost::ProfileFileName() {
    return FProfileFile.empty() ? ProfilePath() : FProfileFile;
}

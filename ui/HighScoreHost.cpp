/*
 * Asks the player for a name for a new high score in a modal prompt centred on the game window's
 * screen, and says where the profile file lies. Attach must come before InputQuery, which uses
 * both the window and the client area.
 */
#include "ui/HighScoreHost.h"

#include "store/ProfilePlace.h"
#include "ui/ClientArea.h"
#include "ui/EventPump.h"
#include "ui/NamePrompt.h"
#include "ui/common/Centre.h"
#include "ui/common/NameText.h"

#include <QWidget>

TWindowHighScoreHost::TWindowHighScoreHost(TWindowPump& pump, std::string profileFile)
    : FPump(pump), FProfileFile(std::move(profileFile)) {}

void TWindowHighScoreHost::Attach(QWidget* window, TClientArea* client) {
    FWindow = window;
    FClient = client;
}

std::string TWindowHighScoreHost::InputQuery(int place, uint32_t score, const std::string& value) {
    if (FPump.Terminated()) {
        // The program is ending: the prompt closes at once, as cancelled.
        return value;
    }
    // Drawing that is still pending reaches the screen before the dialog's own loop starts.
    FClient->Flush();
    TNamePrompt dialog(HighScoreCaption(), HighScorePrompt(place, score), ShownName(value),
                       FWindow);
    CentreOnScreen(&dialog, FWindow->screen());
    dialog.exec();
    // A closed or Esc-cancelled prompt gives back the old name unchanged, and only an accepted one
    // is converted with StoredName.
    if (dialog.result() != QDialog::Accepted) {
        return value; // byte for byte, whatever its encoding
    }
    return StoredName(dialog.Answer());
}

std::string TWindowHighScoreHost::ProfileFileName() {
    return FProfileFile.empty() ? ProfilePath() : FProfileFile;
}

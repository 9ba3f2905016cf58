// Brindlex: the command line is answered first; then start-up creates the game window (the settings
// and high-scores windows are made when first opened), then runs the event loop until the game
// window is closed.
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/DesktopFont.h"
#include "app/DisplayGuard.h"
#include "translations/Translations.h"
#include "ui/MainWindow.h"
#include "ui/common/Centre.h"
#include "ui/controller/Controller.h"
#include "ui/highscores/HighScores.h"
#include "ui/options/Options.h"
#include "ui/platform/QuitSignals.h"
#include "ui/sound/SoundEffects.h"

#include <QApplication>
#include <QDialog>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

int main(int argc, char** argv) {
    if (const std::optional<int> status = AnswerCommandLine(argc, argv)) {
        return *status;
    }
    // One heap for every thread. glibc gives each thread that allocates an
    // arena of its own, which for this program's few (fontconfig's start
    // below, the sound, Qt's D-Bus) only adds to the memory it holds.
    mallopt(M_ARENA_MAX, 1);
    std::jthread fontconfig = StartFontconfig();
    TDisplayGuard guard;
    TApplication app(argc, argv);
    guard.Release();
    // Every window speaks the player's language from its first text on.
    TTranslators translators;
    translators.Install();
    fontconfig.join();
    UseDesktopFontFor(translators.Language());

    auto* form1 = new TForm1();
    CentreOnScreen(form1, QGuiApplication::primaryScreen());
    form1->show();
    // The settings window saves to the profile the game window reads and
    // saves, wherever that lies at the moment.
    const auto profilePath = [form1] { return form1->ProfileFileName(); };
    std::unique_ptr<TForm3> form3; // a window of its own
    form1->SetSecondaryWindows(
        [form1, profilePath] { return new tForm2(*form1, profilePath, form1); },
        [form1, &form3] {
            form3 = std::make_unique<TForm3>(*form1);
            return form3.get();
        });
    new TController(form1->PadGame(), *form1->Presence(), form1); // owned by the window
    auto sounds = std::make_unique<TSoundEffects>(form1->SoundOn());
    form1->SetSoundOutput(sounds.get());
    // A logout, a shutdown or a closed terminal ends the program as closing
    // its window does: a game ends the ordinary way and its score is saved.
    // A dialog up at that moment is cancelled, as the program ending
    // cancels the name prompt.
    new TQuitSignals(
        [form1] {
            form1->close();
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialog->reject();
            }
        },
        form1);

    const int result = TApplication::exec();
    form1->SetSoundOutput(nullptr);
    sounds.reset();
    form3.reset();
    delete form1; // and the settings window it owns
    // Qt 6.4's Wayland plugin can deadlock as it takes down its connection
    // (two of its threads wait for each other), which leaves a process without
    // a window behind. Everything is saved and every window is gone: end here.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(result);
    }
    return result;
}

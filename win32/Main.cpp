// Brindlex for Windows: start-up chooses the player's language and creates
// the three windows in order, then the message loop runs until the game
// window is gone.
#include "win32/Dispatch.h"
#include "win32/ErrorBox.h"
#include "win32/GameWindow.h"
#include "win32/HighScoresWindow.h"
#include "win32/SettingsWindow.h"
#include "win32/Translate.h"
#include "win32/controller/Controller.h"
#include "win32/sound/SoundEffects.h"

#include <windows.h>

#include <commctrl.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    // The themed controls: scroll bars, buttons, the check box, the edit box.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    SpeakLanguage(PreferredLanguage());

    TForm1 form1(instance);
    form1.Show(showCommand);
    // The settings window saves to the profile the game window reads and
    // saves, wherever that lies at the moment.
    tForm2 form2(instance, form1.Handle(), form1, [&form1] { return form1.ProfileFileName(); });
    TForm3 form3(instance, form1.Handle(), form1);
    form1.SetSecondaryWindows(&form2, &form3);
    TController controller(form1.PadGame(), form1.Present());
    form1.WatchPresence([&controller](bool present) { controller.PresenceChanged(present); });
    TSoundEffects sounds(form1.SoundOn());
    form1.SetSoundOutput(&sounds);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchToWindow(message);
    }
    form1.SetSoundOutput(nullptr);
    form1.WatchPresence(nullptr);
    form1.SetSecondaryWindows(nullptr, nullptr);
    return static_cast<int>(message.wParam);
}

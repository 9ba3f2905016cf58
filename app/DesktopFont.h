// The desktop's own font (menus, dialogs, buttons) for the language the
// game's texts are in.
#pragma once

#include <QString>

#include <thread>

// Where the desktop's configuration picks another font for the locale's
// language than for the language the game speaks (a Japanese desktop puts a
// Japanese font first, whose Latin letters and metrics differ), the game's
// texts get the one for their own language: English under a Japanese locale
// looks as it does under an English one. language is a code of the game's
// ("de", "pt_BR"), empty for English. A font the desktop names itself is
// kept. To be called once the application object exists, before the first
// window.
void UseDesktopFontFor(const QString& language);

// Fontconfig's start (its configuration and the font caches read: the
// larger part of a Qt program's start-up) on a thread of its own, begun
// before the application object opens the window system so that the two
// overlap. The thread is to be joined before the first font is asked for.
std::jthread StartFontconfig();

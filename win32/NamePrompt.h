// The name prompt of a score that earned a place: a modal dialog with the
// prompt's two lines, a one-line edit box holding the name, OK and Cancel.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

class TWindowPump;

// Asks for a name, modal to the whole program. Gives the text of the edit box
// (UTF-8) on OK; nothing on Cancel, Esc, the close box, or when the program
// is asked to end while it is up.
std::optional<std::string> AskName(HWND owner, const std::string& caption,
                                   const std::string& prompt, const std::string& value,
                                   TWindowPump& pump);

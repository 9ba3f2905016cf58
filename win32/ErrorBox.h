// The program's error box, and the guard every handler of ours runs in: an
// error that escapes a handler is shown, and the program goes on.
#pragma once

#include <exception>
#include <string>

// The text shown for an error: its message, with a full stop added when the
// message ends in a character that sorts after ".".
std::string ErrorBoxText(const std::string& message);

// An error's message in the player's language: a failed profile write in
// the shared layer's words, any other error by its own message.
std::string ErrorMessage(const std::exception& error);

// A modal message box captioned "Brindlex" with the error icon and one OK
// button, owned by the active window. message is UTF-8.
void ShowErrorBox(const std::string& message);

// Shows the error that is being handled (call from a catch block).
void ShowCurrentException(std::exception_ptr error);

// Runs handler; an error it raises ends only this handler and is shown.
template <typename Handler> void Guarded(Handler&& handler) {
    try {
        handler();
    } catch (...) {
        ShowCurrentException(std::current_exception());
    }
}

/*
 * Turns exceptions into text, translating ini-file failures, and shows the text in an error box
 * that is modal to the active window.
 */
#include "win32/ErrorBox.h"

#include "frontend/FailureText.h"
#include "store/IniFile.h"
#include "win32/ModalScope.h"
#include "win32/Translate.h"
#include "win32/Unicode.h"

#include <windows.h>

std::string ErrorBoxText(const std::string& message) {
    // Letters, digits and UTF-8 bytes count as above '.', so "Disk full" becomes "Disk full.",
    // while text ending in '.' or '!' is left as it is.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        return message + '.';
    }
    return message;
}

std::string ErrorMessage(const std::exception& error) {
    if (const auto* failure = dynamic_cast<const EIniFileException*>(&error)) {
        return FailureText(*failure, WinTranslate);
    }
    return error.what();
}

void ShowErrorBox(const std::string& message) {
    HWND owner = GetActiveWindow();
    TModalScope scope(owner);
    // When there is no owner, the box is task-modal.
    MessageBoxW(owner, Wide(ErrorBoxText(message)).c_str(), L"Brindlex",
                MB_OK | MB_ICONERROR | (owner == nullptr ? MB_TASKMODAL : MB_APPLMODAL));
}

void ShowCurrentException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        ShowErrorBox(ErrorMessage(e));
    } catch (...) {
        // An exception not derived from std::exception shows a translated generic text.
        ShowErrorBox(WinTranslate("ErrorText", "Unknown error"));
    }
}

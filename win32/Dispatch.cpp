/*
 * A static list, kept in order of registration, holds the windows that act like dialogs. A message
 * for one of them or one of its children goes first to IsDialogMessageW, and only a message it
 * does not take is translated and dispatched.
 */
#include "win32/Dispatch.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<HWND>& DialogLike() {
    static std::vector<HWND> windows;
    return windows;
}

} // namespace

void LeadLikeDialog(HWND window) {
    DialogLike().push_back(window);
}

void StopLeadingLikeDialog(HWND window) {
    std::erase(DialogLike(), window);
}

void DispatchToWindow(MSG& message) {
    if (message.hwnd != nullptr) {
        for (HWND window : DialogLike()) {
            if ((message.hwnd == window || IsChild(window, message.hwnd)) &&
                IsDialogMessageW(window, &message)) {
                return;
            }
        }
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

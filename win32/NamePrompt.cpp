/*
 * Builds the name dialog from a template in memory, runs it modeless with a message loop of its
 * own, and returns the edit box's text as UTF-8. The dialog procedure reaches a TPrompt on
 * AskName's stack through DWLP_USER: it fills the controls from it, bounds every change of the
 * edit box and records the answer and the end there. The loop ends when Done is set or the pump is
 * terminated. LayOut places every control once the prompt's wrapped height is known.
 */
#include "win32/NamePrompt.h"

#include "frontend/PlayerNames.h"
#include "frontend/WindowTexts.h"
#include "store/HighScoreTable.h"
#include "win32/DialogTemplate.h"
#include "win32/Dpi.h"
#include "win32/EventPump.h"
#include "win32/KeyInput.h"
#include "win32/ModalScope.h"
#include "win32/Translate.h"
#include "win32/Unicode.h"

#include <string>

namespace {

// The buttons keep the standard IDOK and IDCANCEL, so that the dialog manager's Enter and Esc
// reach them.
enum : WORD { IdPrompt = 100, IdName = 101 };

// The layout in dialog units (a quarter of the font's average letter width
// across, an eighth of its height down), with some gaps in pixels.
constexpr int Width = 180;
constexpr int Margin = 8;
constexpr int TextWidth = 164;
constexpr int EditHeight = 12;
constexpr int ButtonWidth = 50;
constexpr int ButtonHeight = 14;
constexpr int OkLeft = 38;
constexpr int CancelLeft = 92;
constexpr int EditGapPixels = 5;    // from the prompt down to the edit box
constexpr int ButtonGapPixels = 15; // from the edit box down to the buttons
constexpr int BottomPixels = 13;    // under the buttons

// State shared by AskName and PromptProc: Prompt and Value go in, Answer is set only by OK, and
// Done ends AskName's loop.
struct TPrompt {
    std::wstring Prompt;
    std::wstring Value;
    std::optional<std::wstring> Answer;
    bool Done = false;
    bool Bounding = false; // the edit box is being put in bounds
};

// Sized one past the length for the terminator, then cut to what GetWindowTextW copied, so no
// trailing nulls remain.
std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Dialog units to pixels for this dialog's font.
RECT Units(HWND dialog, int left, int top, int right, int bottom) {
    // With an average letter width of 8 pixels, 180 units across become 180 * 8 / 4 = 360 pixels.
    RECT rect{left, top, right, bottom};
    MapDialogRect(dialog, &rect);
    return rect;
}

void Place(HWND control, int x, int y, int width, int height) {
    SetWindowPos(control, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The prompt's own height decides where everything under it stands.
void LayOut(HWND dialog) {
    const TDpi dpi = DpiOf(dialog);
    HWND label = GetDlgItem(dialog, IdPrompt);
    HWND edit = GetDlgItem(dialog, IdName);
    // The text column's width serves the prompt, the edit box and the window; its height is the
    // edit box's.
    const RECT text = Units(dialog, Margin, Margin, Margin + TextWidth, Margin + EditHeight);

    // Zero height at the column's width: DT_CALCRECT with DT_WORDBREAK grows the bottom to the
    // wrapped text's height and draws nothing.
    RECT wrapped{0, 0, text.right - text.left, 0};
    const std::wstring prompt = WindowText(label);
    HDC dc = GetDC(label);
    // The label's own font is selected for the measurement; with the DC's default font the height
    // would not match the label's text.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    DrawTextW(dc, prompt.c_str(), static_cast<int>(prompt.size()), &wrapped,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    Place(label, text.left, text.top, text.right - text.left, wrapped.bottom);

    // A prompt that wraps to more lines pushes the edit box, and with it the buttons, down.
    const int editTop = text.top + wrapped.bottom + dpi(EditGapPixels);
    const int editHeight = text.bottom - text.top;
    Place(edit, text.left, editTop, text.right - text.left, editHeight);

    const int buttonTop = editTop + editHeight + dpi(ButtonGapPixels);
    // Only the buttons' widths and height come from dialog units; their top follows the edit box.
    const RECT ok = Units(dialog, OkLeft, 0, OkLeft + ButtonWidth, ButtonHeight);
    const RECT cancel = Units(dialog, CancelLeft, 0, CancelLeft + ButtonWidth, ButtonHeight);
    Place(GetDlgItem(dialog, IDOK), ok.left, buttonTop, ok.right - ok.left, ok.bottom);
    Place(GetDlgItem(dialog, IDCANCEL), cancel.left, buttonTop, cancel.right - cancel.left,
          cancel.bottom);

    // Only the width is mapped; the height is the buttons' bottom plus a scaled margin.
    const RECT width = Units(dialog, 0, 0, Width, 0);
    SetClientSize(dialog, {width.right, buttonTop + ok.bottom + dpi(BottomPixels)}, dpi);
    CentreOnScreen(dialog);
}

// The name stays one line of at most MaxNameLength characters, whatever is
// typed or pasted.
void KeepInBounds(HWND edit, TPrompt& prompt) {
    // SetWindowTextW below raises another EN_CHANGE while Bounding is set; this return keeps it
    // from recursing.
    if (prompt.Bounding) {
        return;
    }
    const std::wstring text = WindowText(edit);
    // On Windows wchar_t is 16 bits, so each unit is copied unchanged and surrogate pairs pass
    // through whole.
    std::u16string name(text.begin(), text.end());
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // The selection's end stands for the cursor; the caret is later set, with no selection, to the
    // value KeepNameInBounds leaves in it.
    int cursor = static_cast<int>(end);
    KeepNameInBounds(name, cursor);
    const std::wstring bounded(name.begin(), name.end());
    // Unchanged text returns here, so an ordinary keystroke leaves the caret and the selection
    // alone.
    if (bounded == text) {
        return;
    }
    prompt.Bounding = true;
    SetWindowTextW(edit, bounded.c_str());
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(cursor), static_cast<LPARAM>(cursor));
    prompt.Bounding = false;
}

INT_PTR CALLBACK PromptProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Until WM_INITDIALOG stores the pointer, the messages that come earlier find nullptr, hence
    // the checks below.
    auto* prompt = reinterpret_cast<TPrompt*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG: {
        prompt = reinterpret_cast<TPrompt*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        SetDlgItemTextW(dialog, IdPrompt, prompt->Prompt.c_str());
        HWND edit = GetDlgItem(dialog, IdName);
        // Characters beyond the first plane take two units of the box.
        SendMessageW(edit, EM_SETLIMITTEXT, 2 * MaxNameLength, 0);
        SetWindowTextW(edit, prompt->Value.c_str());
        // LayOut moves and sizes every control and the window, whatever the template gave them.
        LayOut(dialog);
        SetFocus(edit);
        SendMessageW(edit, EM_SETSEL, 0, -1);
        return FALSE; // the focus is set
    }
    case WM_COMMAND:
        if (prompt == nullptr) {
            break;
        }
        switch (LOWORD(wParam)) {
        case IDOK:
            // The answer is read before Done ends the loop, because AskName destroys the window
            // right after.
            prompt->Answer = WindowText(GetDlgItem(dialog, IdName));
            prompt->Done = true;
            return TRUE;
        // Cancel and Esc leave Answer empty, so AskName returns nothing.
        case IDCANCEL:
            prompt->Done = true;
            return TRUE;
        case IdName:
            if (HIWORD(wParam) == EN_CHANGE) {
                KeepInBounds(reinterpret_cast<HWND>(lParam), *prompt);
            }
            return TRUE;
        }
        break;
    // The close box and the WM_CLOSE posted by CloseModalBoxes end the loop as Cancel does;
    // returning TRUE keeps the default handling out.
    case WM_CLOSE:
        if (prompt != nullptr) {
            prompt->Done = true;
        }
        return TRUE;
    }
    return FALSE;
}

} // namespace

std::optional<std::string> AskName(HWND owner, const std::string& caption,
                                   const std::string& prompt, const std::string& value,
                                   TWindowPump& pump) {
    TDialogTemplate dialogTemplate(DS_MODALFRAME | DS_SHELLFONT | WS_POPUP | WS_CAPTION |
                                       WS_SYSMENU,
                                   0, {Width, 80}, Wide(caption), 8, L"MS Shell Dlg");
    using TClass = TDialogTemplate::TClass;
    dialogTemplate.AddItem(TClass::Static, SS_LEFT | SS_NOPREFIX,
                           {Margin, Margin, Margin + TextWidth, Margin + 16}, IdPrompt, {});
    dialogTemplate.AddItem(TClass::Edit, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                           {Margin, 30, Margin + TextWidth, 30 + EditHeight}, IdName, {});
    dialogTemplate.AddItem(TClass::Button, BS_DEFPUSHBUTTON | WS_TABSTOP,
                           {OkLeft, 50, OkLeft + ButtonWidth, 50 + ButtonHeight}, IDOK,
                           Tr(NamePromptTexts::Ok));
    dialogTemplate.AddItem(TClass::Button, BS_PUSHBUTTON | WS_TABSTOP,
                           {CancelLeft, 50, CancelLeft + ButtonWidth, 50 + ButtonHeight}, IDCANCEL,
                           Tr(NamePromptTexts::Cancel));

    // The state lives on this frame; the dialog is destroyed before AskName returns, so the
    // pointer in DWLP_USER never outlives it.
    TPrompt state{Wide(prompt), Wide(value), std::nullopt, false, false};
    TModalScope scope(owner);
    // Created modeless, so the loop below runs it and can stop when the pump is terminated.
    HWND dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), dialogTemplate.Get(), owner,
                                             PromptProc, reinterpret_cast<LPARAM>(&state));
    if (dialog == nullptr) {
        return std::nullopt;
    }
    // The scope leaves the owner enabled; it is disabled here by hand so that it can be enabled
    // again before DestroyWindow and the scope's destructor.
    if (owner != nullptr) {
        EnableWindow(owner, FALSE);
    }
    ShowWindow(dialog, SW_SHOW);
    SetForegroundWindow(dialog);

    // A key still held from the game goes on repeating into the prompt as it
    // opens; those repeats are not the player's answer.
    TFreshKeys keys;
    while (!state.Done && !pump.Terminated()) {
        MSG message;
        // GetMessageW gives 0 on WM_QUIT and -1 on an error; both end the prompt and are passed on
        // through pump.Terminate().
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
            pump.Terminate(); // a quit request: the program is ending
            break;
        }
        // Only messages of the dialog or its controls go through the fresh-key filter; other
        // windows' messages are dispatched as they come.
        if (message.hwnd == dialog || IsChild(dialog, message.hwnd)) {
            // A dropped key skips both IsDialogMessageW and dispatch, so a held Enter cannot press
            // OK.
            if (const auto key = FreshKeyEventOf(message); key && keys.Drop(*key)) {
                continue;
            }
        }
        // IsDialogMessageW takes Tab, Enter and Esc for the dialog; any other message is
        // translated and dispatched.
        if (!IsDialogMessageW(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    // The owner is enabled before the prompt goes, so that it becomes the
    // active window again.
    if (owner != nullptr) {
        EnableWindow(owner, TRUE);
    }
    DestroyWindow(dialog);
    // Done is false when termination ended the loop, and Answer is empty after Cancel or a close:
    // both give nothing.
    if (!state.Done || !state.Answer) {
        return std::nullopt;
    }
    return Utf8Of(*state.Answer);
}

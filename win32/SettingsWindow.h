// The settings window: the four game settings as three scroll bars and a
// check box, saved to the profile by Ok. A small tool window that stays above
// the others; closing it only hides it.
#pragma once

#include "win32/Dpi.h"
#include "win32/Fonts.h"

#include <windows.h>

#include <functional>
#include <string>

struct TGameSettings;

class tForm2 {
public:
    // Takes the controls' states from settings, which Ok changes and saves to
    // the profile that profilePath names, asked anew for every save. The
    // window is created hidden and lives until the program ends.
    tForm2(HINSTANCE instance, HWND owner, TGameSettings& settings,
           std::function<std::string()> profilePath);
    ~tForm2();
    tForm2(const tForm2&) = delete;
    tForm2& operator=(const tForm2&) = delete;

    HWND Handle() const { return FHandle; }
    // Shows the window and makes it the active one when it is hidden; hides
    // it when it is shown.
    void Toggle();

    HWND scrlHeight = nullptr;
    HWND scrlLvlChg = nullptr;
    HWND scrlSpeed = nullptr;
    HWND chkNext = nullptr;
    HWND btnCancel = nullptr;
    HWND btnOk = nullptr;
    HWND lblHeight = nullptr;
    HWND lblLvlChg = nullptr;
    HWND lblSpeed = nullptr;
    HWND lblHeightV = nullptr;
    HWND lblLvlChgV = nullptr;
    HWND lblSpeedV = nullptr;

    void scrlHeightChange(int position);
    void scrlLvlChgChange(int position);
    void scrlSpeedChange(int position);
    void btnOkClick();
    void btnCancelClick();

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void FormCreate();
    void CreateControls(HINSTANCE instance);
    void LayOut(TDpi dpi);
    // The controls as the settings in effect stand.
    void ShowSettings();
    // Hides the window; whatever hides it leaves the settings as they are,
    // and the controls show them again.
    void Hide();
    // The scroll bars' rule: a position is clamped into the bar's range, and
    // only a change moves the bar and runs its change handler.
    void SetPosition(HWND bar, int position);
    void Scrolled(HWND bar, WORD request);
    void Changed(HWND bar, int position);
    void ShowPosition(HWND label, int position);

    TGameSettings& FSettings;
    std::function<std::string()> FProfilePath;
    HWND FHandle = nullptr;
    HWND FFocus = nullptr; // the control that has the focus while the window is active
    TDpi FDpi;
    TFont FFont; // the values'
    // The captions' fonts: smaller than the values' where a translation
    // would not fit its place.
    TFont FLabelFont;
    TFont FNextFont;
    TFont FButtonFont;
};

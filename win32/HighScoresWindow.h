// The high-scores window: the ten places of the table in a grid, copied from
// the table each time the window is shown. A window of its own beside the
// game window, without a taskbar entry of its own; closing it only hides it.
#pragma once

#include "win32/StringGrid.h"

#include <windows.h>

#include <memory>

struct THighScoreTable;

class TForm3 {
public:
    // gameWindow takes the keyboard back when this window hides.
    TForm3(HINSTANCE instance, HWND gameWindow, const THighScoreTable& table);
    ~TForm3();
    TForm3(const TForm3&) = delete;
    TForm3& operator=(const TForm3&) = delete;

    HWND Handle() const { return FHandle; }
    // Shows the window with a fresh copy of the table and makes it the
    // active one when it is hidden; hides it when it is shown.
    void Toggle();

    std::unique_ptr<TStringGrid> strngrdHS;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void FormShow();
    void Hide();
    void LayOut(TDpi dpi);

    const THighScoreTable& FTable;
    HWND FGameWindow;
    // A hidden window that owns this one: an owned window has no taskbar
    // entry, and a hidden owner keeps it from staying above the game window.
    HWND FOwner = nullptr;
    HWND FHandle = nullptr;
    bool FShownBefore = false;
};

// The game window's client area: the well on the left, the side panel with
// the counters and the preview on the right. It remembers what each cell
// shows, so that whatever the window system asks to repaint comes back as it
// was, at any density.
#pragma once

#include "core/GameState.h"
#include "core/GameView.h"
#include "win32/Dpi.h"
#include "win32/Fonts.h"

#include <windows.h>

#include <array>
#include <optional>
#include <string>

class TPictures;

class TClientArea {
public:
    // Laid out at 96 dpi; every length scales with the density.
    static constexpr int CellSize = 46;
    static constexpr int Width = 362;
    static constexpr int PanelLeft = 285;
    static constexpr int PreviewTop = 250;
    // The headings and the counters: 20 pixels; a heading shrinks, down to
    // 16, only where a translation would not fit its room.
    static constexpr int PanelPixels = 20;
    static constexpr int SmallestHeadingPixels = 16;

    explicit TClientArea(TPictures& pictures);

    // The window it paints, once it exists.
    void Attach(HWND window) { FWindow = window; }
    // Lays the area out for a density, with its fonts and pictures.
    void SetDpi(TDpi dpi);
    SIZE Size() const;

    // Puts a picture at cell (col, row) of the well; a cell outside the
    // well's rows lies outside the client area and shows nothing.
    void PaintCell(int col, int row, TCellPicture picture);
    // Puts jewel kind at place 0..2 of the preview, top first.
    void PaintPreviewCell(int place, uint8_t kind);
    void ClearPreview();
    void ShowCounters(uint32_t score, uint32_t jewels, uint32_t level);
    // The counters as they read now: score, jewels, level.
    const std::array<std::wstring, 3>& Counters() const { return FCounters; }

    // A heading of the side panel: score, jewels, level, next.
    struct THeading {
        std::wstring Text;
        int Top;
        TFont Font;
        int Pixels; // the font's character height at 96 dpi
        int Drop;   // how far a smaller heading stands lower, to keep its line
    };
    const std::array<THeading, 4>& Headings() const { return FHeadings; }
    // How wide the side panel's texts may be, from its left edge to the
    // window's.
    int PanelRoom() const;

    // Paints the part of the area in rect (WM_PAINT).
    void Paint(HDC dc, const RECT& rect);
    // Puts what changed on the screen now, before the game waits or sleeps.
    void Flush();

private:
    RECT CellRect(int col, int row) const;
    RECT PreviewRect(int place) const;
    void Invalidate(const RECT& rect);

    TPictures& FPictures;
    HWND FWindow = nullptr;
    TDpi FDpi;
    int FCell = CellSize;

    // What each cell shows; nothing: white, as at the start.
    std::optional<TCellPicture> FWell[WellColumns][WellRows];
    std::optional<uint8_t> FPreview[3];

    std::array<THeading, 4> FHeadings;
    std::array<std::wstring, 3> FCounters{L"0", L"0", L"0"};
    TFont FCounterFont;
};

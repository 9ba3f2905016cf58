// A small read-only grid of texts with a fixed first row and column, laid out
// to the pixel: every column its own width, every row the same height, a
// 1-pixel line after each cell and a 1-pixel sunken border around them all.
// The current cell carries a focus rectangle; the arrow keys and the mouse
// move it among the other cells, and a drag selects a block of them.
#pragma once

#include "win32/Dpi.h"
#include "win32/Fonts.h"

#include <windows.h>

#include <string>
#include <vector>

class TStringGrid {
public:
    struct TLook {
        const wchar_t* Face;
        int Pixels; // the font's character height at 96 dpi
        COLORREF Text;
    };

    // Widths and height in pixels at 96 dpi.
    TStringGrid(HINSTANCE instance, HWND parent, std::vector<int> colWidths, int rowCount,
                int rowHeight, TLook look);
    TStringGrid(const TStringGrid&) = delete;
    TStringGrid& operator=(const TStringGrid&) = delete;

    HWND Handle() const { return FHandle; }
    // Lays the grid out for a density; the grid's size: its cells, lines and border.
    void SetDpi(TDpi dpi);
    SIZE Size() const;

    int ColCount() const { return static_cast<int>(FColWidths.size()); }
    int RowCount() const { return FRowCount; }
    std::wstring Cells(int col, int row) const;
    void SetCells(int col, int row, const std::wstring& text);

    // The current cell, and the selected block around it (inclusive).
    POINT Current() const { return FCurrent; }
    RECT Selection() const;

    // Where a cell lies in the grid, without the line after it; its text
    // stands TextIndent pixels in from its left and top, in Font().
    RECT CellRect(int col, int row) const;
    static constexpr int TextIndent = 2;
    HFONT Font() const { return FFont.Get(); }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    int ColLeft(int col) const;
    // The cell at a point, or (-1, -1) for a line, the border or outside.
    POINT CellAt(POINT point) const;
    // The cell nearest to a point, even outside the grid, while dragging.
    POINT NearestCell(POINT point) const;
    // Makes cell the current one, clamped to the cells that can be selected;
    // extend keeps the anchor, otherwise the block shrinks to the cell.
    void MoveTo(POINT cell, bool extend);
    void Paint(HDC dc);
    bool KeyDown(WPARAM key);

    HWND FHandle = nullptr;
    std::vector<int> FColWidths; // at 96 dpi
    int FRowCount;
    int FRowHeight;
    TLook FLook;
    TDpi FDpi;
    TFont FFont;
    std::vector<std::wstring> FCells; // row by row
    POINT FCurrent{1, 1};
    POINT FAnchor{1, 1};
    bool FDragging = false;
};

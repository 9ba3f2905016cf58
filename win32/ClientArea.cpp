/*
 * Remembers what each well cell, preview place and counter shows, marks only the rectangles that
 * changed as invalid, and repaints any rectangle Windows asks for from that memory through an
 * off-screen bitmap. Every rectangle is computed from FCell and FDpi, which SetDpi sets together
 * with the fonts, so SetDpi runs in the constructor before any layout or painting. Invalidation
 * does nothing until Attach gives a window; drawing happens later in WM_PAINT, or at once through
 * Flush.
 */
#include "win32/ClientArea.h"

#include "frontend/WindowTexts.h"
#include "win32/Pictures.h"
#include "win32/Translate.h"

#include <string>

namespace {

const COLORREF Navy = RGB(0, 0, 128);

// Where the counters stand, under their headings.
constexpr int CounterTops[3] = {40, 110, 180};

} // namespace

TClientArea::TClientArea(TPictures& pictures) : FPictures(pictures) {
    // At 96 dpi the headings stand 70 pixels apart, each 30 above its counter (10 and 40, 80 and
    // 110, 150 and 180); the fourth heads the preview, which begins at PreviewTop 250.
    FHeadings[0] = {Tr(GameWindowTexts::ScoreHeading), 10, {}, PanelPixels, 0};
    FHeadings[1] = {Tr(GameWindowTexts::JewelsHeading), 80, {}, PanelPixels, 0};
    FHeadings[2] = {Tr(GameWindowTexts::LevelHeading), 150, {}, PanelPixels, 0};
    FHeadings[3] = {Tr(GameWindowTexts::NextHeading), 220, {}, PanelPixels, 0};
    SetDpi(FDpi);
}

void TClientArea::SetDpi(TDpi dpi) {
    FDpi = dpi;
    FPictures.SetDpi(dpi);
    // Taken from the pictures after they switch density, because their rounded cell can differ
    // from FDpi(CellSize) and the well must match them exactly.
    FCell = FPictures.CellSize();
    const wchar_t* face = PanelFace();
    FCounterFont = MakeFont(face, PanelPixels, dpi);
    const int ascent = Ascent(FCounterFont.Get());
    const int room = PanelRoom();
    for (THeading& heading : FHeadings) {
        // Tries sizes from 20 down to 16 one pixel at a time and stops at the first that fits;
        // when none fits, the heading keeps 16 pixels.
        for (int pixels = PanelPixels; pixels >= SmallestHeadingPixels; --pixels) {
            heading.Font = MakeFont(face, pixels, dpi, true);
            heading.Pixels = pixels;
            const int width = TextWidth(heading.Font.Get(), heading.Text.c_str(),
                                        static_cast<int>(heading.Text.size()));
            if (width <= room) {
                break;
            }
        }
        // With a full-size ascent of 16 and a smaller font's ascent of 13, the heading is drawn 3
        // pixels lower, so its baseline stays where a full-size heading's would be.
        heading.Drop = ascent - Ascent(heading.Font.Get());
    }
    if (FWindow != nullptr) {
        InvalidateRect(FWindow, nullptr, FALSE);
    }
}

int TClientArea::PanelRoom() const {
    // At 96 dpi with a 46-pixel cell, the well terms cancel and this gives Width minus PanelLeft,
    // 362 - 285 = 77 pixels.
    return Size().cx - (WellColumns * FCell + FDpi(PanelLeft - WellColumns * CellSize));
}

SIZE TClientArea::Size() const {
    // The well decides: a panel as wide as ever beside it, the well as tall
    // as the area, whatever the rounding of a cell at this density.
    const int well = WellColumns * FCell;
    // At 96 dpi with a 46-pixel cell, the width is exactly 362.
    return {well + FDpi(Width - WellColumns * CellSize), WellRows * FCell};
}

RECT TClientArea::CellRect(int col, int row) const {
    // Columns and rows count from 1, so cell (1, 1) starts at (0, 0).
    const int x = (col - 1) * FCell;
    const int y = (row - 1) * FCell;
    return {x, y, x + FCell, y + FCell};
}

RECT TClientArea::PreviewRect(int place) const {
    const int x = WellColumns * FCell + FDpi(PanelLeft - WellColumns * CellSize);
    const int y = FDpi(PreviewTop) + place * FCell;
    return {x, y, x + FCell, y + FCell};
}

void TClientArea::Invalidate(const RECT& rect) {
    if (FWindow != nullptr) {
        InvalidateRect(FWindow, &rect, FALSE);
    }
}

void TClientArea::PaintCell(int col, int row, TCellPicture picture) {
    // A cell outside the well is neither remembered nor invalidated.
    if (col < 1 || col > WellColumns || row < 1 || row > WellRows) {
        return;
    }
    FWell[col - 1][row - 1] = picture;
    Invalidate(CellRect(col, row));
}

void TClientArea::PaintPreviewCell(int place, uint8_t kind) {
    if (place < 0 || place >= 3) {
        return;
    }
    FPreview[place] = kind;
    Invalidate(PreviewRect(place));
}

void TClientArea::ClearPreview() {
    for (int place = 0; place < 3; ++place) {
        FPreview[place].reset();
        Invalidate(PreviewRect(place));
    }
}

void TClientArea::ShowCounters(uint32_t score, uint32_t jewels, uint32_t level) {
    const uint32_t values[3] = {score, jewels, level};
    const int left = WellColumns * FCell + FDpi(PanelLeft - WellColumns * CellSize);
    for (int i = 0; i < 3; ++i) {
        std::wstring text = std::to_wstring(values[i]);
        // An unchanged counter causes no repaint.
        if (text == FCounters[i]) {
            continue;
        }
        FCounters[i] = std::move(text);
        const int top = FDpi(CounterTops[i]);
        Invalidate({left, top, Size().cx, top + LineHeight(FCounterFont.Get())});
    }
}

void TClientArea::Paint(HDC dc, const RECT& rect) {
    // Drawn off the screen first, so that a cell never shows white between
    // two pictures: a bitmap as large as the part asked for, in the client
    // area's coordinates.
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) {
        return;
    }
    HDC buffer = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
    HGDIOBJ oldBitmap = SelectObject(buffer, bitmap);
    // The bitmap covers only rect, so the origin is shifted by rect's corner. With rect.left at
    // 100, drawing at x = 100 lands in the bitmap's column 0, and the code below can draw in
    // client coordinates.
    SetViewportOrgEx(buffer, -rect.left, -rect.top, nullptr);
    FillRect(buffer, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));

    RECT overlap{};
    for (int c = 1; c <= WellColumns; ++c) {
        for (int r = 1; r <= WellRows; ++r) {
            const RECT cell = CellRect(c, r);
            // Only remembered cells that overlap the asked-for part are drawn.
            if (FWell[c - 1][r - 1] && IntersectRect(&overlap, &cell, &rect)) {
                FPictures.Draw(buffer, cell.left, cell.top, *FWell[c - 1][r - 1]);
            }
        }
    }
    for (int place = 0; place < 3; ++place) {
        const RECT cell = PreviewRect(place);
        if (FPreview[place] && IntersectRect(&overlap, &cell, &rect)) {
            FPictures.Draw(buffer, cell.left, cell.top, TCellPicture::Jewel(*FPreview[place]));
        }
    }

    SetBkMode(buffer, TRANSPARENT);
    SetTextColor(buffer, Navy);
    const int left = WellColumns * FCell + FDpi(PanelLeft - WellColumns * CellSize);
    for (const THeading& heading : FHeadings) {
        HGDIOBJ oldFont = SelectObject(buffer, heading.Font.Get());
        TextOutW(buffer, left, FDpi(heading.Top) + heading.Drop, heading.Text.c_str(),
                 static_cast<int>(heading.Text.size()));
        SelectObject(buffer, oldFont);
    }
    HGDIOBJ oldFont = SelectObject(buffer, FCounterFont.Get());
    for (int i = 0; i < 3; ++i) {
        TextOutW(buffer, left, FDpi(CounterTops[i]), FCounters[i].c_str(),
                 static_cast<int>(FCounters[i].size()));
    }
    SelectObject(buffer, oldFont);

    SetViewportOrgEx(buffer, 0, 0, nullptr);
    BitBlt(dc, rect.left, rect.top, width, height, buffer, 0, 0, SRCCOPY);
    // The old bitmap goes back into the memory DC before the new one is deleted, because GDI does
    // not delete a bitmap that is still selected.
    SelectObject(buffer, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(buffer);
}

void TClientArea::Flush() {
    if (FWindow != nullptr) {
        UpdateWindow(FWindow);
    }
}

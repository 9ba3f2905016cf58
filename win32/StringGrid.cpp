/*
 * Shows a grid of texts as a child window whose cells are laid out in device pixels, scaled from
 * 96-dpi sizes by FDpi. The constructor creates the window and then calls SetDpi, which sizes it;
 * Size, CellRect and painting all depend on that layout. Keys, clicks and drags change FCurrent
 * and FAnchor only through MoveTo, which clamps the cell and repaints. Paint reads those two
 * fields and FCells, drawing everything off-screen first. FDragging lasts from a click on a cell
 * until the mouse capture ends.
 */
#include "win32/StringGrid.h"

#include <windowsx.h>

#include <algorithm>
#include <numeric>

namespace {

// Only the first grid registers the class; later registrations fail because it exists, and
// CreateWindowExW uses the class already registered.
constexpr const wchar_t* ClassName = L"Brindlex.TStringGrid";
constexpr int Border = 1;
constexpr int Line = 1;

// The high bit of GetKeyState is set while the key was down when the current message was posted.
bool Pressed(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

void DrawLine(HDC dc, int x1, int y1, int x2, int y2) {
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

} // namespace

TStringGrid::TStringGrid(HINSTANCE instance, HWND parent, std::vector<int> colWidths, int rowCount,
                         int rowHeight, TLook look)
    : FColWidths(std::move(colWidths)), FRowCount(rowCount), FRowHeight(rowHeight), FLook(look),
      FCells(FColWidths.size() * static_cast<size_t>(rowCount)) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = ClassName;
    RegisterClassExW(&windowClass);
    // Passing this lets WindowProc bind the window at WM_NCCREATE, so messages sent during
    // creation already reach HandleMessage; the size stays 0 by 0 until SetDpi.
    FHandle = CreateWindowExW(0, ClassName, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 0,
                              parent, nullptr, instance, this);
    SetDpi(DpiOf(parent));
}

void TStringGrid::SetDpi(TDpi dpi) {
    FDpi = dpi;
    FFont = MakeFont(FLook.Face, FLook.Pixels, dpi);
    const SIZE size = Size();
    SetWindowPos(FHandle, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(FHandle, nullptr, FALSE);
}

SIZE TStringGrid::Size() const {
    int width = 2 * Border;
    for (int w : FColWidths) {
        // Example at a density where FDpi returns its argument: widths {40, 60} and 3 rows of 20
        // give 2+41+61 = 104 by 2+3*21 = 65.
        width += FDpi(w) + Line;
    }
    return {width, 2 * Border + FRowCount * (FDpi(FRowHeight) + Line)};
}

std::wstring TStringGrid::Cells(int col, int row) const {
    // Indices outside the grid read as an empty text instead of failing.
    if (col < 0 || col >= ColCount() || row < 0 || row >= FRowCount) {
        return {};
    }
    return FCells[static_cast<size_t>(row * ColCount() + col)];
}

void TStringGrid::SetCells(int col, int row, const std::wstring& text) {
    if (col < 0 || col >= ColCount() || row < 0 || row >= FRowCount) {
        return;
    }
    FCells[static_cast<size_t>(row * ColCount() + col)] = text;
    // Only the changed cell is repainted.
    const RECT cell = CellRect(col, row);
    InvalidateRect(FHandle, &cell, FALSE);
}

RECT TStringGrid::Selection() const {
    // Orders anchor and current into an inclusive block: anchor (3,2) and current (1,4) give left
    // 1, top 2, right 3, bottom 4.
    return {std::min(FAnchor.x, FCurrent.x), std::min(FAnchor.y, FCurrent.y),
            std::max(FAnchor.x, FCurrent.x), std::max(FAnchor.y, FCurrent.y)};
}

int TStringGrid::ColLeft(int col) const {
    int x = Border;
    for (int c = 0; c < col; ++c) {
        x += FDpi(FColWidths[static_cast<size_t>(c)]) + Line;
    }
    return x;
}

RECT TStringGrid::CellRect(int col, int row) const {
    // No bounds check: col and row must be valid indices.
    const int left = ColLeft(col);
    const int top = Border + row * (FDpi(FRowHeight) + Line);
    return {left, top, left + FDpi(FColWidths[static_cast<size_t>(col)]), top + FDpi(FRowHeight)};
}

POINT TStringGrid::CellAt(POINT point) const {
    for (int row = 0; row < FRowCount; ++row) {
        for (int col = 0; col < ColCount(); ++col) {
            const RECT cell = CellRect(col, row);
            // PtInRect excludes a rectangle's right and bottom edges, so points on the lines
            // between cells match no cell.
            if (PtInRect(&cell, point)) {
                return {col, row};
            }
        }
    }
    return {-1, -1};
}

POINT TStringGrid::NearestCell(POINT point) const {
    int col = ColCount() - 1;
    // Stops at column 1, so the header column is never returned.
    while (col > 1 && point.x < ColLeft(col)) {
        --col;
    }
    // With a row pitch of 21, y = 50 gives (50-1)/21 = 2; rows above or below the grid are clamped
    // into 1..FRowCount-1.
    const int row = (point.y - Border) / (FDpi(FRowHeight) + Line);
    return {col, std::clamp(row, 1, FRowCount - 1)};
}

void TStringGrid::MoveTo(POINT cell, bool extend) {
    // Keeps the header row and column out of reach; std::clamp needs its upper bound at least its
    // lower, so the grid needs at least two columns and two rows.
    cell.x = std::clamp<LONG>(cell.x, 1, ColCount() - 1);
    cell.y = std::clamp<LONG>(cell.y, 1, FRowCount - 1);
    FCurrent = cell;
    if (!extend) {
        FAnchor = cell;
    }
    // The whole grid is repainted because the old block may be larger than the new one.
    InvalidateRect(FHandle, nullptr, FALSE);
}

void TStringGrid::Paint(HDC dc) {
    RECT all{};
    GetClientRect(FHandle, &all);
    // Everything that is not a cell is border or grid line.
    FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
    // The sunken edge is one pixel wide, matching Border.
    DrawEdge(dc, &all, BDR_SUNKENOUTER, BF_RECT);

    HGDIOBJ oldFont = SelectObject(dc, FFont.Get());
    // The stock DC pen takes its colour from SetDCPenColor, so no pen is created or deleted.
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(DC_PEN));
    SetBkMode(dc, TRANSPARENT);
    const RECT selection = Selection();
    const bool focused = GetFocus() == FHandle;
    for (int row = 0; row < FRowCount; ++row) {
        for (int col = 0; col < ColCount(); ++col) {
            const RECT cell = CellRect(col, row);
            const bool fixed = col == 0 || row == 0;
            const bool current = col == FCurrent.x && row == FCurrent.y;
            const POINT here{col, row};
            // Widened by one because PtInRect excludes the right and bottom edges while Selection
            // is inclusive.
            const RECT block{selection.left, selection.top, selection.right + 1,
                             selection.bottom + 1};
            // The current cell of a focused grid shows its focus rectangle
            // instead of the selection colour.
            const bool highlighted = !fixed && PtInRect(&block, here) && !(current && focused);
            COLORREF text = FLook.Text;
            if (fixed) {
                FillRect(dc, &cell, GetSysColorBrush(COLOR_BTNFACE));
                // A light line on the left and top of each header cell gives it a raised look.
                SetDCPenColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
                DrawLine(dc, cell.left, cell.bottom - 1, cell.left, cell.top);
                DrawLine(dc, cell.left, cell.top, cell.right, cell.top);
            } else if (highlighted) {
                FillRect(dc, &cell, GetSysColorBrush(COLOR_HIGHLIGHT));
                text = GetSysColor(COLOR_HIGHLIGHTTEXT);
            } else {
                FillRect(dc, &cell, GetSysColorBrush(COLOR_WINDOW));
            }
            const std::wstring& value = FCells[static_cast<size_t>(row * ColCount() + col)];
            SetTextColor(dc, text);
            RECT inside = cell;
            inside.left += TextIndent;
            inside.top += TextIndent;
            DrawTextW(dc, value.c_str(), static_cast<int>(value.size()), &inside,
                      DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
            if (current && focused) {
                SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
                SetBkColor(dc, GetSysColor(COLOR_WINDOW));
                DrawFocusRect(dc, &cell);
            }
        }
    }
    // Restores the DC's original objects before the buffer is released.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldFont);
}

bool TStringGrid::KeyDown(WPARAM key) {
    // Shift keeps the anchor and so extends the block; Control turns Home and End into moves to
    // the first or last selectable cell.
    const bool extend = Pressed(VK_SHIFT);
    const bool control = Pressed(VK_CONTROL);
    POINT cell = FCurrent;
    switch (key) {
    case VK_LEFT:
        // Steps past an edge are clamped back by MoveTo: Left from column 1 gives 0, which becomes
        // 1 again.
        cell.x -= 1;
        break;
    case VK_RIGHT:
        cell.x += 1;
        break;
    case VK_UP:
        cell.y -= 1;
        break;
    case VK_DOWN:
        cell.y += 1;
        break;
    case VK_HOME:
        cell = control ? POINT{1, 1} : POINT{1, cell.y};
        break;
    case VK_END:
        cell = control ? POINT{ColCount() - 1, FRowCount - 1} : POINT{ColCount() - 1, cell.y};
        break;
    case VK_PRIOR:
        cell.y = 1;
        break;
    case VK_NEXT:
        cell.y = FRowCount - 1;
        break;
    default:
        // Returning false sends other keys on to DefWindowProcW.
        return false;
    }
    MoveTo(cell, extend);
    return true;
}

LRESULT CALLBACK TStringGrid::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_NCCREATE is the first message that carries the create parameters, so FHandle is set
    // before CreateWindowExW returns.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        reinterpret_cast<TStringGrid*>(create->lpCreateParams)->FHandle = window;
    }
    auto* grid = reinterpret_cast<TStringGrid*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages that arrive before WM_NCCREATE have no grid yet and get default handling.
    if (grid == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return grid->HandleMessage(message, wParam, lParam);
}

LRESULT TStringGrid::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(FHandle, &paint);
        // Off the screen first: no cell flickers white.
        RECT all{};
        GetClientRect(FHandle, &all);
        HDC buffer = CreateCompatibleDC(dc);
        // The bitmap is made compatible with the screen DC, since a new memory DC holds only a
        // monochrome bitmap.
        HBITMAP bitmap = CreateCompatibleBitmap(dc, all.right, all.bottom);
        HGDIOBJ old = SelectObject(buffer, bitmap);
        Paint(buffer);
        BitBlt(dc, 0, 0, all.right, all.bottom, buffer, 0, 0, SRCCOPY);
        SelectObject(buffer, old);
        DeleteObject(bitmap);
        DeleteDC(buffer);
        EndPaint(FHandle, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        // Reporting the background as erased leaves painting to WM_PAINT, which covers the whole
        // client area.
        return 1;
    case WM_GETDLGCODE:
        // Without this, dialog navigation would take the arrow keys before KeyDown sees them.
        return DLGC_WANTARROWS;
    case WM_KEYDOWN:
        if (KeyDown(wParam)) {
            return 0;
        }
        break;
    case WM_LBUTTONDOWN: {
        SetFocus(FHandle);
        const POINT cell = CellAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        // The header cells and the lines between cells take no clicks.
        if (cell.x < 1 || cell.y < 1) {
            return 0;
        }
        FDragging = true;
        // Capture keeps mouse moves coming while the drag leaves the window; NearestCell maps
        // those points back into the grid.
        SetCapture(FHandle);
        MoveTo(cell, (wParam & MK_SHIFT) != 0);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (FDragging) {
            MoveTo(NearestCell({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}), true);
        }
        return 0;
    case WM_LBUTTONUP:
        if (FDragging) {
            // Releasing the capture sends WM_CAPTURECHANGED, which ends the drag; that also
            // happens when the capture is lost in any other way.
            ReleaseCapture();
        }
        return 0;
    case WM_CAPTURECHANGED:
        FDragging = false;
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // Repainting shows or removes the focus rectangle and switches the current cell between
        // selection colour and focus rectangle.
        InvalidateRect(FHandle, nullptr, FALSE);
        return 0;
    }
    return DefWindowProcW(FHandle, message, wParam, lParam);
}

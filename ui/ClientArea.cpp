/*
 * Keeps a table of which picture each well cell and each of the three preview places shows, and
 * gathers every changed rectangle into one dirty region. PaintCell, PaintPreviewCell, ClearPreview
 * and MarkDirty only record; Flush repaints the gathered region at once. paintEvent redraws any
 * requested rectangle from the table, white first and each picture at the screen's pixel ratio, so
 * an uncovered area comes back as it was without the game drawing it again.
 */
#include "ui/ClientArea.h"

#include "core/GameState.h"
#include "ui/Pictures.h"

#include <QPaintEvent>
#include <QPainter>

// The size is fixed because the cell rectangles are fixed pixel positions. Without focus, key
// presses go to the main window's own handler. The opaque-paint attribute holds because paintEvent
// fills its whole rectangle white.
TClientArea::TClientArea(QWidget* parent) : QWidget(parent) {
    setFixedSize(Width, Height);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect TClientArea::CellRect(int col, int row) {
    // For example, (1, 1) gives (0, 0, 46, 46) and (6, 13) gives (230, 552, 46, 46), while row 0
    // gives y = -46, which is above the area.
    return {(col - 1) * CellSize, (row - 1) * CellSize, CellSize, CellSize};
}

void TClientArea::PaintCell(int col, int row, const TQtPicture* picture) {
    // A cell above or below the well lies outside the client area.
    if (col < 1 || col > WellColumns || row < 1 || row > WellRows) {
        return;
    }
    // The table is indexed from zero, while columns and rows count from one.
    FWell[col - 1][row - 1] = picture;
    FDirty += CellRect(col, row);
}

void TClientArea::PaintPreviewCell(int place, const TQtPicture* picture) {
    if (place < 0 || place >= 3) {
        return;
    }
    FPreview[place] = picture;
    // Place 2, for example, covers y = 250 + 2 * 46 = 342 to 388.
    FDirty += QRect(PreviewOrigin.x(), PreviewOrigin.y() + place * CellSize, CellSize, CellSize);
}

void TClientArea::ClearPreview() {
    for (auto& cell : FPreview) {
        cell = nullptr;
    }
    FDirty += QRect(PreviewOrigin, QSize(CellSize, 3 * CellSize));
}

void TClientArea::Flush() {
    if (FDirty.isEmpty()) {
        return;
    }
    // The region is copied and emptied before painting, so it is reset even when the widget is
    // hidden; a hidden widget is drawn from the table once it is shown.
    const QRegion dirty = FDirty;
    FDirty = QRegion();
    if (isVisible()) {
        // repaint paints before it returns, which update would not: the game loop may not return
        // to the event loop for a while.
        repaint(dirty);
    }
}

void TClientArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    // No smoothing is asked at 1x and 2x; any other ratio scales each image into its cell
    // smoothly.
    if (ratio != 1.0 && ratio != 2.0) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    const QRect area = event->rect();
    painter.fillRect(area, Qt::white);
    auto paintCell = [&](const QRect& rect, const TQtPicture* picture) {
        // A null picture stays white from the fill, and cells outside the requested rectangle are
        // skipped.
        if (picture != nullptr && rect.intersects(area)) {
            painter.drawImage(rect, picture->For(ratio));
        }
    };
    for (int c = 1; c <= WellColumns; ++c) {
        for (int r = 1; r <= WellRows; ++r) {
            paintCell(CellRect(c, r), FWell[c - 1][r - 1]);
        }
    }
    for (int i = 0; i < 3; ++i) {
        paintCell(QRect(PreviewOrigin.x(), PreviewOrigin.y() + i * CellSize, CellSize, CellSize),
                  FPreview[i]);
    }
}

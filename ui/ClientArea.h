// The game window's client area: the well on the left, the preview on the
// right. It remembers which picture each cell shows, so any part the window
// system asks for is painted again as it was, crisp at any pixel density.
#pragma once

#include <QRegion>
#include <QWidget>

class TQtPicture;

class TClientArea : public QWidget {
public:
    // Every picture is a square of this many pixels at 1x; the well is six
    // of them by thirteen, from the top-left corner.
    static constexpr int CellSize = 46;
    static constexpr int Width = 362;
    static constexpr int Height = 598;
    static constexpr QPoint PreviewOrigin{285, 250};

    explicit TClientArea(QWidget* parent);

    // Where cell (col, row) of the well lies: column 1 at the left, row 1 at
    // the top; a cell above the well lies above the client area.
    static QRect CellRect(int col, int row);

    // Puts a picture at cell (col, row) of the well; one outside the well's
    // rows lies outside the client area and shows nothing.
    void PaintCell(int col, int row, const TQtPicture* picture);
    // Puts a picture at place 0..2 of the preview, top first.
    void PaintPreviewCell(int place, const TQtPicture* picture);
    void ClearPreview();
    void MarkDirty(const QRect& rect) { FDirty += rect; }
    // Paints what changed and hands it to the window system now.
    void Flush();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TQtPicture* FWell[6][13] = {}; // nullptr: white, as at start
    const TQtPicture* FPreview[3] = {};
    QRegion FDirty;
};

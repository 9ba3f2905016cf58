// The game's pictures, compiled into the program, in both densities, and the
// two tables the game window draws its cells from.
#pragma once

#include "core/GameState.h"
#include "core/GameView.h"

#include <QIcon>
#include <QImage>

class TQtPicture {
public:
    explicit TQtPicture(const QString& name);
    // The drawing for a surface of the given device pixel ratio.
    const QImage& For(qreal devicePixelRatio) const;

private:
    QString FName;
    QImage FSingle;         // 46 x 46
    mutable QImage FDouble; // 92 x 92, for high-density screens, once asked for
};

// [0] the blank cell, [1..6] the jewels.
extern const TQtPicture* JewelPictures[JewelKinds + 1];
// The vanish animation, frame 1 at index 0.
extern const TQtPicture* VanishFrames[VanishFrameCount];

// Fills JewelPictures with the blank cell and the six jewels, and
// VanishFrames with the seven frames.
void LoadPictureTables();

// The window icon, in the sizes a desktop asks for.
QIcon GameIcon();

// The picture of a cell, from the tables.
const TQtPicture* PictureOf(TCellPicture picture);

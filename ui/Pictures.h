// The game's pictures, compiled into the program, in both densities, and the
// two tables the game window draws its cells from.
#pragma once

#include "core/GameState.h"
#include "core/GameView.h"

#include <QImage>

class TQtPicture {
public:
    explicit TQtPicture(const QString& name);
    // The drawing for a surface of the given device pixel ratio.
    const QImage& For(qreal devicePixelRatio) const {
        return devicePixelRatio > 1.25 ? FDouble : FSingle;
    }

private:
    QImage FSingle; // 46 x 46
    QImage FDouble; // 92 x 92, for high-density screens
};

// [0] the blank cell, [1..6] the jewels.
extern const TQtPicture* JewelPictures[JewelKinds + 1];
// The vanish animation, frame 1 at index 0.
extern const TQtPicture* VanishFrames[VanishFrameCount];

// Fills JewelPictures with the blank cell and the six jewels, and
// VanishFrames with the seven frames.
void LoadPictureTables();

// The picture of a cell, from the tables.
const TQtPicture* PictureOf(TCellPicture picture);

// What the game window's client area shows, read off a picture of the screen:
// each cell of the well and of the preview known by exact comparison with
// the game's own pictures. The one place where the tests and the bench read
// the well.
//
// A cell is a letter: '.' blank (white), '1'..'6' a jewel, 'a'..'g' vanish
// frames 1..7, 'x' anything else (a picture half painted, a menu over it).
// The well is 13 rows of 6 letters, top first, each ended by '\n'; the
// preview is "next " and its three letters, top first, and '\n'.
#pragma once

#include "tests/lib/screen/ReferencePictures.h"
#include "tests/lib/screen/ScreenImage.h"

#include <string>
#include <vector>

class TWellReader {
public:
    // The pictures of pictures/ in the source tree, unless another folder is given.
    explicit TWellReader(const std::string& picturesFolder = {});

    // The cell whose top-left pixel is (x, y) in image.
    char Cell(const TScreenImage& image, int x, int y) const;
    // The whole well, then the preview, of a client area whose top-left
    // pixel is (x, y) in image.
    std::string Well(const TScreenImage& image, int x, int y) const;
    std::string Preview(const TScreenImage& image, int x, int y) const;
    std::string ClientArea(const TScreenImage& image, int x, int y) const {
        return Well(image, x, y) + Preview(image, x, y);
    }

private:
    std::vector<TReferencePicture> FPictures;
};

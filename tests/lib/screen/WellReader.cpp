/*
 * Names each cell by comparing its square of pixels with every reference picture in the order
 * LoadReferencePictures returns them, and the first exact match gives the letter. A square that
 * matches none, or that reaches outside the image, reads as 'x'. Well and Preview step over the
 * grid at multiples of geo::Cell and join the letters into lines, leaving every bound check to
 * Cell.
 */
#include "tests/lib/screen/WellReader.h"

#include "tests/lib/geometry/WellGeometry.h"

namespace geo = wellgeometry;

TWellReader::TWellReader(const std::string& picturesFolder)
    : FPictures(LoadReferencePictures(
          picturesFolder.empty() ? BRINDLEX_PICTURES_DIR : picturesFolder, geo::Cell)) {}

char TWellReader::Cell(const TScreenImage& image, int x, int y) const {
    if (x < 0 || y < 0 || x + geo::Cell > image.Width || y + geo::Cell > image.Height) {
        return 'x';
    }
    // A few pixels first, where the pictures differ most: the bench reads
    // the whole well every millisecond.
    constexpr int Side = geo::Cell;
    // Each probe is row * Side + column, split back into a column and a row by p % Side and p /
    // Side, and it indexes Pixels directly because those are stored row by row.
    constexpr int Probes[] = {23 * Side + 23, 17 * Side + 23, 10 * Side + 30, 0};
    for (const TReferencePicture& picture : FPictures) {
        bool same = true;
        for (const int p : Probes) {
            if (image.Pixel(x + p % Side, y + p / Side) != picture.Pixels[p]) {
                same = false;
                break;
            }
        }
        // The full scan runs only when every probe matched, so the probes only reject early and
        // never decide a match on their own.
        for (int py = 0; same && py < Side; ++py) {
            for (int px = 0; px < Side; ++px) {
                if (image.Pixel(x + px, y + py) != picture.Pixels[py * Side + px]) {
                    same = false;
                    break;
                }
            }
        }
        if (same) {
            return picture.Letter;
        }
    }
    return 'x';
}

std::string TWellReader::Well(const TScreenImage& image, int x, int y) const {
    std::string text;
    for (int r = 0; r < geo::Rows; ++r) {
        for (int c = 0; c < geo::Columns; ++c) {
            // Cells sit Cell pixels apart with no gap, so column c starts at x + c * Cell.
            text += Cell(image, x + c * geo::Cell, y + r * geo::Cell);
        }
        text += '\n';
    }
    return text;
}

std::string TWellReader::Preview(const TScreenImage& image, int x, int y) const {
    std::string text = "next ";
    for (int i = 0; i < 3; ++i) {
        text += Cell(image, x + geo::PreviewX, y + geo::PreviewY + i * geo::Cell);
    }
    return text + '\n';
}

/*
 * Reads the game window back from the X server on a display connection of its own. TX holds that
 * connection, the client-area grabber built on it and the well's cell reader. Jewels grabs one
 * rectangle of whole cells and marks the cells the reader labels '1' to '6'. FindTrio scans the
 * whole well through Jewels.
 */
#include "bench/PadScreen.h"

#include "tests/lib/geometry/WellGeometry.h"
#include "tests/lib/screen/WellReader.h"
#include "tests/lib/screen/X11ClientArea.h"

#include <stdexcept>

using namespace wellgeometry;

struct PadScreen::TX {
    explicit TX(unsigned long window) : Display(XOpenDisplay(nullptr)) {
        if (Display == nullptr) {
            throw std::runtime_error("no display");
        }
        Area = std::make_unique<TX11ClientArea>(Display, window);
    }
    // Area was built on Display, so it has to go before the connection closes.
    ~TX() {
        Area.reset();
        XCloseDisplay(Display);
    }
    TX(const TX&) = delete;
    TX& operator=(const TX&) = delete;

    ::Display* Display;
    std::unique_ptr<TX11ClientArea> Area;
    const TWellReader Reader;
};

PadScreen::PadScreen(unsigned long window) : FX(std::make_unique<TX>(window)) {}

PadScreen::~PadScreen() = default;

std::vector<std::vector<bool>> PadScreen::Jewels(int c0, int n, int r0, int m) {
    std::vector<std::vector<bool>> jewels(n, std::vector<bool>(m, false));
    // A failed read leaves every cell false, so FindTrio then reports no trio.
    if (!FX->Area->Read(c0 * Cell, r0 * Cell, n * Cell, m * Cell)) {
        return jewels;
    }
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < m; ++r) {
            const char cell = FX->Reader.Cell(FX->Area->Image(), c * Cell, r * Cell);
            jewels[c][r] = cell >= '1' && cell <= '6';
        }
    }
    return jewels;
}

std::optional<Trio> PadScreen::FindTrio() {
    const auto jewels = Jewels(0, Columns, 0, Rows);
    std::optional<Trio> trio;
    int count = 0;
    for (int c = 0; c < Columns; ++c) {
        for (int r = 0; r < Rows; ++r) {
            if (jewels[c][r]) {
                ++count;
                if (!trio && r + 2 < Rows && jewels[c][r + 1] && jewels[c][r + 2]) {
                    trio = Trio{c, r};
                }
            }
        }
    }
    // Exactly three jewels must show: a trio beside one landed jewel counts four and yields
    // nullopt.
    return count == 3 ? trio : std::nullopt;
}

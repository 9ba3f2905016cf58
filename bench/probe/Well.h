// The well as the probe sees it: each cell in the reader's letters ('.'
// blank, '1'..'6' jewels, 'a'..'g' vanish frames 1..7, 'x' anything else),
// [column 0..5][row 0..12].
#pragma once

#include "bench/probe/Launcher.h"
#include "tests/lib/geometry/WellGeometry.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

using Well = std::array<std::array<char, wellgeometry::Rows>, wellgeometry::Columns>;

inline bool IsJewel(char cell) {
    return cell >= '1' && cell <= '6';
}
inline bool IsVanish(char cell) {
    return cell >= 'a' && cell <= 'g';
}
// 0..6 for vanish frames 1..7.
inline int VanishFrame(char cell) {
    return cell - 'a';
}

Well ReadWell(const App& app);
// The end picture, as the core draws it, at cell (c, r).
char EndStripe(int c, int r);
bool IsStripes(const Well& w);
std::string WellText(const Well& w);
// Reads the whole well until done says so, at most for ms.
bool WaitFor(const App& app, const std::function<bool(const Well&)>& done, double ms);
// Esc, and the end picture.
void EndGame(const App& app);

// The falling trio in a well that holds nothing else.
struct Trio {
    int col = -1, row = -1; // 0-based, top jewel
    std::array<char, 3> kinds{};
};
std::optional<Trio> FindTrio(const Well& w);

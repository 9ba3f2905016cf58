// The game window as the X server shows it, for pad_bench's measuring
// thread: read on a connection of its own, each cell known by the well's
// reader (tests/lib/screen). No X header here: pad_bench is a Qt program.
#pragma once

#include <memory>
#include <optional>
#include <vector>

struct Trio {
    int col, row; // 0-based; row of the top jewel
};

class PadScreen {
public:
    // window: the X id of the game window.
    explicit PadScreen(unsigned long window);
    ~PadScreen();
    PadScreen(const PadScreen&) = delete;
    PadScreen& operator=(const PadScreen&) = delete;

    // Which cells of columns [c0, c0 + n) and rows [r0, r0 + m) hold a jewel.
    std::vector<std::vector<bool>> Jewels(int c0, int n, int r0, int m);
    // The falling trio, when the well shows it whole and nothing else.
    std::optional<Trio> FindTrio();

private:
    struct TX;
    std::unique_ptr<TX> FX;
};

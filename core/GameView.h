// What the game shows, in its own terms: cells of the well, places of the
// preview, the counters and the game menu's state. Each front end draws these
// with pictures of its own, at the size and pixel density of its screen.
#pragma once

#include <cstdint>

// The picture a cell shows: the blank cell, a jewel kind, or a frame of the
// vanish animation.
struct TCellPicture {
    enum class TTable : uint8_t {
        Jewel,  // Index 0: the blank cell; 1..6: the jewel kinds
        Vanish, // Index 1..7: the frames of the vanish animation, in order
    };
    TTable Table = TTable::Jewel;
    uint8_t Index = 0;

    static constexpr TCellPicture Jewel(uint8_t code) { return {TTable::Jewel, code}; }
    static constexpr TCellPicture VanishFrame(uint8_t frame) { return {TTable::Vanish, frame}; }
    bool operator==(const TCellPicture&) const = default;
};

class TGameView {
public:
    virtual ~TGameView() = default;

    // Puts a picture at cell (col, row) of the well, over whatever was there.
    // Cells outside the well's rows 1..13 lie above or below the window's
    // client area and show nothing: that is what keeps a trio above the well
    // out of sight.
    virtual void PaintCell(int32_t col, int32_t row, TCellPicture picture) = 0;
    // Puts jewel kind (1..6) at place 0..2 of the preview, top first.
    virtual void PaintPreview(int32_t place, uint8_t kind) = 0;
    // Turns the whole preview white.
    virtual void ClearPreview() = 0;
    // The score, jewel and level counters, shown as unsigned decimal numbers.
    virtual void ShowCounters(uint32_t score, uint32_t jewels, uint32_t level) = 0;
    // New game off and Pause, Abort on while a game runs; the reverse otherwise.
    virtual void EnableGameMenu(bool gameRunning) = 0;
};

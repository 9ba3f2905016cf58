// The game's pictures, from the program's resources, at both densities: the
// blank cell, the six jewels and the seven vanish frames.
#pragma once

#include "core/GameState.h"
#include "core/GameView.h"
#include "win32/Dpi.h"

#include <windows.h>

#include <array>

class TPictures {
public:
    explicit TPictures(HINSTANCE instance);
    ~TPictures();
    TPictures(const TPictures&) = delete;
    TPictures& operator=(const TPictures&) = delete;

    // The drawings for cells of this density from now on.
    void SetDpi(TDpi dpi);
    // The side of a cell in pixels at that density.
    int CellSize() const { return FCellSize; }

    // Draws picture as a cell with its top-left corner at (x, y).
    void Draw(HDC dc, int x, int y, TCellPicture picture) const;

private:
    static constexpr int Count = JewelKinds + 1 + VanishFrameCount;
    static int IndexOf(TCellPicture picture);
    void DropScaled();

    std::array<HBITMAP, Count> FSingle{}; // 46 x 46
    std::array<HBITMAP, Count> FDouble{}; // 92 x 92
    // At a density that is neither 1x nor 2x: each drawing scaled once, with
    // the system's smoothing, to the cell's size.
    std::array<HBITMAP, Count> FScaled{};
    const std::array<HBITMAP, Count>* FSource = &FSingle;
    int FCellSize = 46;
    HDC FMemory;
};

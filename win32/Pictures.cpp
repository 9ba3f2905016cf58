/*
 * Loads every cell drawing at single and double size and, for each density, chooses the set Draw
 * copies from: the loaded one whose size matches the cell, or one scaled once to it. Draw and
 * SetDpi share one memory DC, and SetDpi must run again after each density change, since it
 * replaces FScaled and FSource.
 */
#include "win32/Pictures.h"

#include "win32/Resources.h"

namespace {

constexpr int SingleSize = 46;

HBITMAP Load(HINSTANCE instance, int id) {
    return static_cast<HBITMAP>(
        LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

} // namespace

TPictures::TPictures(HINSTANCE instance) : FMemory(CreateCompatibleDC(nullptr)) {
    for (int i = 0; i < Count; ++i) {
        // Indexes 0 to JewelKinds load ids from PICTURE_JEWEL on; the vanish frames follow, so
        // index JewelKinds + 1 loads PICTURE_VANISH + 1.
        const int id = i <= JewelKinds ? PICTURE_JEWEL + i : PICTURE_VANISH + (i - JewelKinds);
        FSingle[i] = Load(instance, id);
        // A double drawing's id is PICTURE_DOUBLE above its single one: id 100 gives 200.
        FDouble[i] = Load(instance, PICTURE_DOUBLE + id);
    }
}

TPictures::~TPictures() {
    DropScaled();
    for (auto* table : {&FSingle, &FDouble}) {
        for (HBITMAP picture : *table) {
            DeleteObject(picture);
        }
    }
    DeleteDC(FMemory);
}

int TPictures::IndexOf(TCellPicture picture) {
    if (picture.Table == TCellPicture::TTable::Vanish) {
        // Frames 1 to VanishFrameCount follow the jewels; any other frame gives -1, and Draw then
        // draws nothing.
        return picture.Index >= 1 && picture.Index <= VanishFrameCount ? JewelKinds + picture.Index
                                                                       : -1;
    }
    return picture.Index <= JewelKinds ? picture.Index : -1;
}

void TPictures::DropScaled() {
    for (HBITMAP& picture : FScaled) {
        if (picture != nullptr) {
            DeleteObject(picture);
            picture = nullptr;
        }
    }
}

void TPictures::SetDpi(TDpi dpi) {
    // The previous scaled set is freed first, so a new density never leaves it behind.
    DropScaled();
    FCellSize = dpi(SingleSize);
    const auto& drawings = dpi.DoublePictures() ? FDouble : FSingle;
    const int drawn = dpi.DoublePictures() ? 2 * SingleSize : SingleSize;
    // At 1x a cell of 46 and at 2x one of 92 matches the drawings, and the loaded bitmaps are used
    // as they are.
    if (FCellSize == drawn) {
        FSource = &drawings;
        return;
    }
    HDC screen = GetDC(nullptr);
    HDC from = CreateCompatibleDC(screen);
    for (int i = 0; i < Count; ++i) {
        // Made compatible with the screen, not with the memory DC, whose own bitmap is monochrome.
        FScaled[i] = CreateCompatibleBitmap(screen, FCellSize, FCellSize);
        HGDIOBJ oldTo = SelectObject(FMemory, FScaled[i]);
        HGDIOBJ oldFrom = SelectObject(from, drawings[i]);
        SetStretchBltMode(FMemory, HALFTONE);
        // HALFTONE stretching needs the brush origin reset after the mode is set.
        SetBrushOrgEx(FMemory, 0, 0, nullptr);
        StretchBlt(FMemory, 0, 0, FCellSize, FCellSize, from, 0, 0, drawn, drawn, SRCCOPY);
        SelectObject(from, oldFrom);
        SelectObject(FMemory, oldTo);
    }
    DeleteDC(from);
    ReleaseDC(nullptr, screen);
    FSource = &FScaled;
}

void TPictures::Draw(HDC dc, int x, int y, TCellPicture picture) const {
    const int index = IndexOf(picture);
    if (index < 0) {
        return;
    }
    // The bitmap is selected into the shared memory DC only for this copy, and the old one is put
    // back so that SetDpi can use the DC again.
    HGDIOBJ old = SelectObject(FMemory, (*FSource)[index]);
    BitBlt(dc, x, y, FCellSize, FCellSize, FMemory, 0, 0, SRCCOPY);
    SelectObject(FMemory, old);
}

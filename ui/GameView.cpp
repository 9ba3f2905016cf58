/*
 * Passes the game's drawing calls on to the window's parts. Cell and preview pictures go to the
 * client area as the pictures PictureOf returns for them, the counters go into their labels, and
 * game state goes into the menu actions. Attach must come before any other call, because every
 * method uses the stored pointers without checking them.
 */
#include "ui/GameView.h"

#include "ui/ClientArea.h"
#include "ui/Pictures.h"

#include <QAction>
#include <QLabel>

void TWindowView::Attach(TClientArea* client, TCounters counters, TGameMenu menu) {
    FClient = client;
    FCounters = counters;
    FMenu = menu;
}

void TWindowView::PaintCell(int32_t col, int32_t row, TCellPicture picture) {
    FClient->PaintCell(col, row, PictureOf(picture));
}

void TWindowView::PaintPreview(int32_t place, uint8_t kind) {
    FClient->PaintPreviewCell(place, PictureOf(TCellPicture::Jewel(kind)));
}

void TWindowView::ClearPreview() {
    FClient->ClearPreview();
}

void TWindowView::ShowCounters(uint32_t score, uint32_t jewels, uint32_t level) {
    const std::pair<QLabel*, uint32_t> counters[] = {
        {FCounters.Score, score}, {FCounters.Jewels, jewels}, {FCounters.Level, level}};
    for (const auto& [label, number] : counters) {
        const QString value = QString::number(number);
        // An unchanged number costs nothing. A changed one marks both the old and the new label
        // rectangles, so the next Flush repaints what the old text covered, for example when "100"
        // becomes "99" and the label narrows.
        if (label->text() == value) {
            continue;
        }
        FClient->MarkDirty(label->geometry());
        label->setText(value);
        label->adjustSize();
        FClient->MarkDirty(label->geometry());
    }
}

void TWindowView::EnableGameMenu(bool gameRunning) {
    // New is enabled only while no game runs, and Pause and Abort only while one does.
    FMenu.New->setEnabled(!gameRunning);
    FMenu.Pause->setEnabled(gameRunning);
    FMenu.Abort->setEnabled(gameRunning);
}

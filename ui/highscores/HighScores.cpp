#include "ui/highscores/HighScores.h"

#include "frontend/HighScoreGrid.h"
#include "store/HighScoreTable.h"
#include "ui/common/Fonts.h"
#include "ui/common/Translate.h"
#include "ui/highscores/StringGrid.h"
#include "ui/platform/Taskbar.h"

#include <QKeyEvent>
#include <QShowEvent>

// A window of its own, not a dialog of the game window: it does not stay
// above the game when the player clicks the game.
TForm3::TForm3(const THighScoreTable& table)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      FTable(table) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(Tr(HighScoresTexts::Caption));
    setFixedSize(405, 277);
    // Closing only hides this window; it must never end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(SansFont(10));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);
    setAutoFillBackground(true);
    // The frame's corner, not the client area's, goes to the screen's corner;
    // later showings keep wherever the player left the window.
    move(0, 0);

    strngrdHS = new TStringGrid({34, 206, 80, 79}, 11, 24, this);
    strngrdHS->setObjectName(QStringLiteral("strngrdHS"));
    // Laid out for a sans serif whose digits are about half their height
    // wide; ours is wider, so a smaller size keeps the widths (a score of
    // eight digits fits its column).
    strngrdHS->setFont(SansFont(14));
    strngrdHS->move(0, 0);
    strngrdHS->setFocus();
}

void TForm3::showEvent(QShowEvent* event) {
    // A spontaneous show is a restore from minimized: the copy is taken only
    // when the window goes from hidden to shown.
    if (!event->spontaneous()) {
        FormShow();
        KeepOutOfTaskbar(this);
    }
    QWidget::showEvent(event);
}

void TForm3::keyPressEvent(QKeyEvent* event) {
    // The window has no button: Esc closes it, as it closes a dialog.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm3::FormShow() {
    const THighScoreRows rows = HighScoreRows(FTable, QtTranslate);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        for (int col = 0; col < static_cast<int>(rows[0].size()); ++col) {
            // The corner cell stays as it is: it has no heading.
            if (row > 0 || col > 0) {
                strngrdHS->SetCells(col, row, QString::fromStdString(rows[row][col]));
            }
        }
    }
}

// The high-scores window: the grid's layout, its copy of the table taken at
// each showing, names in either encoding, and the selection.
#include "ui/highscores/HighScores.h"
#include "store/HighScoreTable.h"
#include "store/IniFile.h"
#include "tests/TestFiles.h"
#include "ui/common/NameText.h"
#include "ui/highscores/StringGrid.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// Reads each column of one row as shown text, so a whole row, header row 0 included, can be
// compared in one QCOMPARE against a four-item list.
QStringList GridRow(const TStringGrid* grid, int row) {
    QStringList cells;
    for (int col = 0; col < grid->ColCount(); ++col) {
        cells << grid->Cells(col, row);
    }
    return cells;
}

// Builds a mouse event at a point in the widget's own coordinates and sends it straight to the
// widget, so it is handled before this returns; a move names no button of its own but passes held,
// which is how the grid tells a drag from a plain move.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, widget->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// init gives every test a fresh temporary directory and table, and each window is built on a
// reference to that table, so a test can change the table after building the window and see when
// the window picks the change up.
class TestHighScoresWindow : public QObject {
    Q_OBJECT

private:
    // Held by pointer so that init can replace it: the old directory, with any profile written in
    // it, goes away and no test reads another's file.
    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<THighScoreTable> FTable;

    // Writes text as the whole profile file and loads the table from it, as
    // start-up does.
    void LoadProfile(const std::string& text) {
        const std::string profile = FDir->filePath("Brindlex.ini").toStdString();
        testfiles::WriteFile(profile, text);
        TIniFile ini(profile);
        FTable->LoadHighScores(ini);
    }

private Q_SLOTS:
    void init() {
        FDir = std::make_unique<QTemporaryDir>();
        FTable = std::make_unique<THighScoreTable>();
        // An empty profile leaves the table at its defaults, which showingCopiesTheDefaultTable
        // and the other tests expect as their starting rows.
        LoadProfile("");
    }

    void windowLooksAsDesigned() {
        TForm3 form(*FTable);
        QCOMPARE(form.objectName(), QStringLiteral("Form3"));
        QCOMPARE(form.windowTitle(), QStringLiteral("High Scores"));
        QVERIFY(form.isWindow());
        QVERIFY(!form.isVisible());
        // A window of its own: no dialog, no parent to stay above, no icon.
        QCOMPARE(form.parentWidget(), nullptr);
        QVERIFY(form.windowIcon().isNull());
        const Qt::WindowFlags flags = form.windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                           Qt::WindowStaysOnTopHint)));
        // Equal minimum and maximum make the size fixed: 405 by 277, exactly the grid below.
        QCOMPARE(form.minimumSize(), QSize(405, 277));
        QCOMPARE(form.maximumSize(), QSize(405, 277));
        // Without this attribute, closing this window does not end the program even when it is the
        // last one open.
        QVERIFY(!form.testAttribute(Qt::WA_QuitOnClose));

        TStringGrid* grid = form.strngrdHS;
        QCOMPARE(grid->objectName(), QStringLiteral("strngrdHS"));
        QCOMPARE(grid->geometry(), QRect(0, 0, 405, 277));
        QCOMPARE(grid->ColCount(), 4);
        QCOMPARE(grid->RowCount(), 11);
        QCOMPARE(QFontInfo(grid->font()).family(), QStringLiteral("DejaVu Sans"));
        // Columns 34, 206, 80 and 79 wide and rows 24 high, each followed by a
        // 1-pixel line, inside a 1-pixel border: exactly the client area.
        QCOMPARE(grid->CellRect(0, 0), QRect(1, 1, 34, 24));
        QCOMPARE(grid->CellRect(1, 1), QRect(36, 26, 206, 24));
        QCOMPARE(grid->CellRect(2, 5), QRect(243, 126, 80, 24));
        QCOMPARE(grid->CellRect(3, 10), QRect(324, 251, 79, 24));
        // Worked from the layout: x 35 is the line between columns 0 and 1, so no cell; row 10
        // starts at 1 + 10 × 25 = 251 and ends at 274, column 3 ends at 402, so (402, 274) is the
        // last pixel of the last cell, and x 403 is the closing line.
        QCOMPARE(grid->CellAt({35, 10}), QPoint(-1, -1));
        QCOMPARE(grid->CellAt({402, 274}), QPoint(3, 10));
        QCOMPARE(grid->CellAt({403, 274}), QPoint(-1, -1));
        // Everything fits in the client area, so the grid makes no scroll bars.
        QVERIFY(form.findChildren<QScrollBar*>().isEmpty());
        // The grid holds the focus even before the first showing, so keys go to it at once.
        QCOMPARE(form.focusWidget(), grid);

        // Empty until the first showing.
        QCOMPARE(GridRow(grid, 1), QStringList({"", "", "", ""}));

        form.show();
        QCOMPARE(form.windowHandle()->transientParent(), nullptr);
        // The first showing places the window at the corner; after a move, a hide and a show keep
        // the moved place instead of placing it again.
        QCOMPARE(form.frameGeometry().topLeft(), QPoint(0, 0));
        form.move(120, 40);
        form.hide();
        form.show();
        QCOMPARE(form.pos(), QPoint(120, 40));
    }

    // The defaults fall by a tenth per row: row k is Nobody with 110 − 10k jewels and 1100 − 100k
    // points, so row 1 has 100 and 1000, row 10 has 10 and 100.
    void showingCopiesTheDefaultTable() {
        TForm3 form(*FTable);
        form.show();
        const TStringGrid* grid = form.strngrdHS;
        QCOMPARE(GridRow(grid, 0), QStringList({"", "Name", "Jewels", "Score"}));
        QCOMPARE(GridRow(grid, 1), QStringList({"1", "Nobody", "100", "1000"}));
        QCOMPARE(GridRow(grid, 2), QStringList({"2", "Nobody", "90", "900"}));
        QCOMPARE(GridRow(grid, 10), QStringList({"10", "Nobody", "10", "100"}));
    }

    void showingCopiesTheProfilesValues() {
        // Negative numbers show as unsigned 32-bit values: Score1 −1 gives 4294967295, Jewels1 −2
        // gives 4294967294, Score2 −2147483648 gives 2147483648; Jewels2, left out, keeps its
        // default 90. Name2 is written in UTF-8 and Name3 in Windows-1252, yet both read as the
        // rows below show.
        LoadProfile("[HighScores]\nName1=\nScore1=-1\nJewels1=-2\n"
                    "Name2=Zo\xC3\xAB\nScore2=-2147483648\n"
                    "Name3=Zo\xEB \x80\nScore3=0\nJewels3=0\n");
        TForm3 form(*FTable);
        form.show();
        const TStringGrid* grid = form.strngrdHS;
        QCOMPARE(GridRow(grid, 1), QStringList({"1", "", "4294967294", "4294967295"}));
        QCOMPARE(GridRow(grid, 2), QStringList({"2", u"Zoë"_qs, "90", "2147483648"}));
        QCOMPARE(GridRow(grid, 3), QStringList({"3", u"Zoë €"_qs, "0", "0"}));
        QCOMPARE(GridRow(grid, 4), QStringList({"4", "Nobody", "70", "700"}));
    }

    // Bytes that form valid UTF-8 decode as UTF-8; any other name is read byte by byte as
    // Windows-1252, and the five bytes that code leaves undefined become the control characters of
    // the same number. A cut or overlong sequence is not valid UTF-8, so it falls back to one
    // character per byte.
    void namesDecodeAsUtf8OrAsWindows1252_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QByteArray("Nobody") << u"Nobody"_qs;
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("utf-8") << QByteArray("J\xC3\xBCrgen \xE2\x82\xAC") << u"Jürgen €"_qs;
        QTest::newRow("latin-1") << QByteArray("J\xFCrgen") << u"Jürgen"_qs;
        QTest::newRow("cp1252 only") << QByteArray("\x80\x8A\x9F") << u"€ŠŸ"_qs;
        QTest::newRow("undefined in cp1252")
            << QByteArray("\x81\x8D\x8F\x90\x9D") << u"\u0081\u008D\u008F\u0090\u009D"_qs;
        QTest::newRow("cut utf-8 sequence") << QByteArray("abc\xC3") << u"abcÃ"_qs;
        QTest::newRow("overlong utf-8") << QByteArray("\xC0\xAF") << u"À¯"_qs;
    }

    void namesDecodeAsUtf8OrAsWindows1252() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(NameText(bytes.toStdString()), text);
    }

    // The copy is refreshed only by a showing that makes the window visible: show on a visible
    // window, raise and a restore from minimized keep the old rows, and so does hide. The next
    // show after a hide takes Ann, score 5000 and 200 jewels, at the top and moves the old first
    // row down to row 2.
    void theCopyIsTakenOnlyWhenTheWindowIsShown() {
        TForm3 form(*FTable);
        form.show();
        FTable->InsertHighScore(1, "Ann", 5000, 200);
        form.show();
        form.raise();
        QCOMPARE(GridRow(form.strngrdHS, 1), QStringList({"1", "Nobody", "100", "1000"}));
        // A restore from minimized is no new showing.
        form.showMinimized();
        QCoreApplication::processEvents();
        form.showNormal();
        QCoreApplication::processEvents();
        QVERIFY(form.isVisible());
        QCOMPARE(GridRow(form.strngrdHS, 1), QStringList({"1", "Nobody", "100", "1000"}));
        form.hide();
        QCOMPARE(GridRow(form.strngrdHS, 1), QStringList({"1", "Nobody", "100", "1000"}));
        form.show();
        QCOMPARE(GridRow(form.strngrdHS, 1), QStringList({"1", "Ann", "200", "5000"}));
        QCOMPARE(GridRow(form.strngrdHS, 2), QStringList({"2", "Nobody", "100", "1000"}));
    }

    void closingOnlyHides() {
        // The window has no parent, so the test deletes it itself; the QPointer would turn null if
        // closing had deleted it, which is what the check after close looks at.
        QPointer<TForm3> form = new TForm3(*FTable);
        form->show();
        QVERIFY(form->close());
        QVERIFY(form);
        QVERIFY(!form->isVisible());
        form->show();
        QVERIFY(form->isVisible());
        delete form;
    }

    // The window has no button; Esc closes it from the keyboard, wherever
    // the grid's current cell is.
    void escapeClosesTheWindow() {
        TForm3 form(*FTable);
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Moving the current cell first shows that Esc closes the window from a cell other than
        // the starting one.
        QTest::keyClick(form.strngrdHS, Qt::Key_Down);
        QTest::keyClick(form.strngrdHS, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
    }

    void aLongNameIsClippedToItsColumn() {
        TForm3 form(*FTable);
        form.show();
        const QRect jewels = form.strngrdHS->CellRect(2, 1);
        // The jewels cell of row 1 is grabbed while row 1 still shows Nobody; only the name
        // changes below, so any difference afterwards could only come from the long name spilling
        // into the next column.
        const QImage before = form.strngrdHS->grab().toImage().copy(jewels);
        FTable->HiName[1] = std::string(MaxNameLength, 'W');
        form.hide();
        form.show();
        // The cell keeps all 255 characters; only their drawing is clipped to the column.
        QCOMPARE(form.strngrdHS->Cells(1, 1).size(), 255);
        QCOMPARE(form.size(), QSize(405, 277));
        QCOMPARE(form.strngrdHS->size(), QSize(405, 277));
        QCOMPARE(form.strngrdHS->grab().toImage().copy(jewels), before);
    }

    void textIsNavyTwoPixelsIntoItsCell() {
        TForm3 form(*FTable);
        form.show();
        const QImage image = form.strngrdHS->grab().toImage();
        // Row 2 is used because the starting selection is the cell (1, 1), which may be drawn in
        // other colours.
        const QRect cell = form.strngrdHS->CellRect(1, 2); // "Nobody", not selected
        const QColor base = form.strngrdHS->palette().color(QPalette::Base);
        bool navy = false;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // A two-pixel margin at the left and top of the cell stays the plain background
                // colour, so no text starts inside it.
                if (x < cell.left() + 2 || y < cell.top() + 2) {
                    QCOMPARE(pixel, base);
                }
                navy = navy || pixel == QColor(0, 0, 128);
            }
        }
        QVERIFY(navy);
        // Header cells, here in the fixed column 0, are filled with the button colour out to their
        // last pixel.
        const QRect header = form.strngrdHS->CellRect(0, 5);
        QCOMPARE(image.pixelColor(header.bottomRight()),
                 form.strngrdHS->palette().color(QPalette::Button));
    }

    void selectionMovesAmongTheScoresOnly() {
        TForm3 form(*FTable);
        form.show();
        TStringGrid* grid = form.strngrdHS;
        QCOMPARE(QPoint(grid->Col(), grid->Row()), QPoint(1, 1));
        QCOMPARE(grid->Selection(), QRect(1, 1, 1, 1));

        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            QPoint current;
            QRect selection;
        } keys[] = {
            {Qt::Key_Left, Qt::NoModifier, {1, 1}, QRect(1, 1, 1, 1)},
            {Qt::Key_Up, Qt::NoModifier, {1, 1}, QRect(1, 1, 1, 1)},
            {Qt::Key_Right, Qt::NoModifier, {2, 1}, QRect(2, 1, 1, 1)},
            {Qt::Key_Down, Qt::ShiftModifier, {2, 2}, QRect(2, 1, 1, 2)},
            {Qt::Key_End, Qt::ShiftModifier, {3, 2}, QRect(2, 1, 2, 2)},
            {Qt::Key_Right, Qt::NoModifier, {3, 2}, QRect(3, 2, 1, 1)},
            {Qt::Key_PageDown, Qt::NoModifier, {3, 10}, QRect(3, 10, 1, 1)},
            {Qt::Key_Down, Qt::NoModifier, {3, 10}, QRect(3, 10, 1, 1)},
            {Qt::Key_Home, Qt::ControlModifier, {1, 1}, QRect(1, 1, 1, 1)},
        };
        for (const auto& step : keys) {
            QTest::keyClick(grid, step.key, step.modifiers);
            QCOMPARE(QPoint(grid->Col(), grid->Row()), step.current);
            QCOMPARE(grid->Selection(), step.selection);
        }

        // A click on a header cell changes nothing; a click elsewhere moves
        // the current cell; a drag selects a block, clamped to the grid.
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, grid->CellRect(2, 0).center());
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, grid->CellRect(0, 4).center());
        QCOMPARE(QPoint(grid->Col(), grid->Row()), QPoint(1, 1));
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, grid->CellRect(2, 5).center());
        QCOMPARE(QPoint(grid->Col(), grid->Row()), QPoint(2, 5));

        SendMouse(grid, QEvent::MouseButtonPress, grid->CellRect(1, 3).center(), Qt::LeftButton);
        SendMouse(grid, QEvent::MouseMove, grid->CellRect(3, 4).center(), Qt::LeftButton);
        QCOMPARE(grid->Selection(), QRect(QPoint(1, 3), QPoint(3, 4)));
        // Outside the grid the drag is clamped: left of it gives column 1 and below it row 10, so
        // from the pressed cell (1, 3) the block runs down to (1, 10).
        SendMouse(grid, QEvent::MouseMove, {-50, 600}, Qt::LeftButton);
        QCOMPARE(grid->Selection(), QRect(QPoint(1, 3), QPoint(1, 10)));
        // Point (2, −10) lies above the grid in column 0, which clamps to the cell (1, 1); the
        // block then runs from row 1 down to the pressed row 3.
        SendMouse(grid, QEvent::MouseMove, {2, -10}, Qt::LeftButton);
        QCOMPARE(grid->Selection(), QRect(QPoint(1, 1), QPoint(1, 3)));
        SendMouse(grid, QEvent::MouseButtonRelease, {2, -10}, Qt::NoButton);
        // After release, moving with no button held leaves the block alone; the current cell stays
        // at (1, 1), the cell the drag last reached, not the pressed cell (1, 3).
        SendMouse(grid, QEvent::MouseMove, grid->CellRect(3, 9).center(), Qt::NoButton);
        QCOMPARE(grid->Selection(), QRect(QPoint(1, 1), QPoint(1, 3)));
        QCOMPARE(QPoint(grid->Col(), grid->Row()), QPoint(1, 1));
    }

    // BRINDLEX_SCREENSHOTS=<dir> keeps a picture of the window to look at.
    void screenshot() {
        // Skipped unless the environment names a directory; it then fills the table with the
        // largest score, a long name and a two-by-two selection before saving the picture there.
        const QString directory = qEnvironmentVariable("BRINDLEX_SCREENSHOTS");
        if (directory.isEmpty()) {
            QSKIP("BRINDLEX_SCREENSHOTS not set");
        }
        FTable->InsertHighScore(1, "Ann-Kathrin Zoë M\xC3\xBCller", 4294967295u, 123456);
        FTable->InsertHighScore(3, std::string(MaxNameLength, 'W'), 98765432, 4321);
        TForm3 form(*FTable);
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(form.strngrdHS, Qt::Key_Down);
        QTest::keyClick(form.strngrdHS, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(form.strngrdHS, Qt::Key_Down, Qt::ShiftModifier);
        QVERIFY(form.grab().save(directory + "/highscores.png"));
    }
};

// QTEST_MAIN creates the QApplication the widgets need, then runs each test slot with init before
// it and cleanup after it.
QTEST_MAIN(TestHighScoresWindow)
#include "HighScoresTest.moc"

// The floor of figure 6: a bare Qt 6 window of the game's client size, with
// nothing of the game in it but one word of text, since any window that
// says something starts the desktop's fonts as the game does. Started in turn
// with the game in the same run, it shows what the game itself adds to a Qt
// program's start-up and memory on whatever machine the bench runs on.
#include "tests/lib/geometry/WellGeometry.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Brindlex"));
    window.setWindowTitle(QStringLiteral("Brindlex floor"));
    window.setFixedSize(wellgeometry::ClientWidth, wellgeometry::ClientHeight);
    window.show();
    return application.exec();
}

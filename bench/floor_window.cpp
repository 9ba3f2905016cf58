// The floor of figure 6: a bare Qt 6 window of the game's client size, with
// nothing of the game in it. Started in turn with the game in the same run,
// it shows what the game itself adds to a Qt program's start-up and memory on
// whatever machine the bench runs on.
#include "tests/lib/geometry/WellGeometry.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Brindlex floor"));
    window.setFixedSize(wellgeometry::ClientWidth, wellgeometry::ClientHeight);
    window.show();
    return application.exec();
}

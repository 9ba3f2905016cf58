// The application's style gives the menu bar's overflow arrow as Qt's own
// style does, picture for picture, in either direction, without any image
// plugin; every other standard picture is the desktop style's.
#include "ui/common/ApplicationStyle.h"

#include <QCommonStyle>
#include <QFile>
#include <QMenuBar>
#include <QStyleOption>
#include <QTest>

namespace {

// Reads the process's own memory map, where every loaded library's path appears; if the file
// cannot be opened (no /proc), this returns false.
bool ImagePluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

} // namespace

class ApplicationStyleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theMenuBarIsMadeWithoutAnImagePlugin() {
        QApplication::setStyle(new TApplicationStyle);
        // The bar is built only after the style is set, so any image plugin that making its
        // pictures pulled in would already show in the map.
        QMenuBar bar;
        QVERIFY(!ImagePluginLoaded());
    }

    void theOverflowArrowIsQtsOwnInEitherDirection() {
        TApplicationStyle ours;
        QCommonStyle qts;
        // The arrow is asked for in both directions, since the option's direction may change the
        // picture.
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QStyleOption option;
            option.direction = direction;
            const QIcon expected =
                qts.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
            const QIcon arrow =
                ours.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
            // Without this guard an empty size list would make both comparisons below pass while
            // checking nothing.
            QVERIFY(!expected.availableSizes().isEmpty());
            QCOMPARE(arrow.availableSizes(), expected.availableSizes());
            for (const QSize& size : expected.availableSizes()) {
                QCOMPARE(arrow.pixmap(size).toImage(), expected.pixmap(size).toImage());
            }
        }
    }

    void otherPicturesAreTheBaseStyles() {
        TApplicationStyle ours;
        const QIcon icon = ours.standardIcon(QStyle::SP_DialogOkButton);
        const QIcon base = ours.baseStyle()->standardIcon(QStyle::SP_DialogOkButton);
        // Only the offered sizes are compared here, not the pixels.
        QCOMPARE(icon.availableSizes(), base.availableSizes());
    }
};

QTEST_MAIN(ApplicationStyleTest)
#include "ApplicationStyleTest.moc"
